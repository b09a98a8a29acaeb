#include "frontend/qt/DeviceScale.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QScreen>
#include <cmath>

#include "placement/TwipsPixels.h"

namespace qtui {

namespace {

bool taken = false;
double takenFactor = 1;

// The style's sizes (scroll bars, icons, margins) in device pixels, as Qt's own scaling gives them.
class ScaledStyle : public QProxyStyle {
public:
    explicit ScaledStyle(double factor) : factor_(factor) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return static_cast<int>(std::lround(QProxyStyle::pixelMetric(metric, option, widget) * factor_));
    }

private:
    double factor_;
};

}  // namespace

void TakeOverScaling()
{
    // A Wayland compositor scales a window's buffer as a whole and tells no device pixel of the
    // screen: there Qt's own scaling stays, which draws at the output's scale.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("wayland")))
        return;
    taken = true;
    bool valid = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    // Qt, too, ignores a factor that is no positive number.
    takenFactor = valid && factor > 0 ? factor : 1;
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

int DeviceDpi()
{
    // Where Qt scales, the layout is in its logical pixels, 96 to the inch.
    if (!taken)
        return placement::NormalDpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double logical = screen ? screen->logicalDotsPerInch() : placement::NormalDpi;
    return static_cast<int>(std::lround(logical * takenFactor));
}

void ScaleApplication(QApplication& application)
{
    const double toDevice = static_cast<double>(DeviceDpi()) / placement::NormalDpi;
    if (toDevice == 1)
        return;
    // A font in points follows the logical DPI already; only the factor is left.
    if (takenFactor != 1) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * takenFactor);
        QApplication::setFont(font);
    }
    application.setStyle(new ScaledStyle(toDevice));
}

}  // namespace qtui
