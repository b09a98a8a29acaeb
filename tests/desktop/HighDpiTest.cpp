#include <QImage>
#include <QtTest>
#include <cmath>

#include "frontend/qt/DeviceScale.h"
#include "frontend/qt/FormWidget.h"
#include "tests/desktop/ProgramFixture.h"
#include "tests/support/FakeHost.h"

using namespace std::chrono;

// The window at the scale factor that QT_SCALE_FACTOR sets for the run: the client area, the frame
// lines and the text all grow by it, laid out by the program itself on device pixels (Qt's own
// scaling is off), so that the lines stay one pixel wide.
class HighDpiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ClientAreaScales();
    void LinesScale();
    void TextScales();

private:
    double factor_ = 1;
    QImage image_;
};

namespace {

// The run's QT_SCALE_FACTOR, which the program takes over from Qt as it starts.
QString RequestedFactor;

bool IsLine(QRgb pixel)
{
    return qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64;
}

// The today line's colour, RGB(128, 64, 0), give or take the font's smoothing.
bool IsTodayText(QRgb pixel)
{
    return qRed(pixel) < 192 && qGreen(pixel) < 160 && qBlue(pixel) < 96 && qRed(pixel) > qGreen(pixel);
}

}  // namespace

void HighDpiTest::initTestCase()
{
    bool ok = false;
    factor_ = RequestedFactor.toDouble(&ok);
    QVERIFY(ok);

    const tests::FixedClock clock(2009y / October / 7);
    const desktoptests::ProgramFolder folder("4/7\r\n");
    qtui::FormWidget window(clock, folder);
    QVERIFY(window.Load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), 1.0);
    const QPixmap grabbed = window.grab();
    image_ = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

void HighDpiTest::ClientAreaScales()
{
    // 3180 by 2505 twips: 212 by 167 pixels, scaled, a half pixel going down (250 at 1.5).
    QCOMPARE(image_.width(), static_cast<int>(std::ceil(212 * factor_ - 0.5)));
    QCOMPARE(image_.height(), static_cast<int>(std::ceil(167 * factor_ - 0.5)));
}

void HighDpiTest::LinesScale()
{
    // The today frame's bottom edge, y 600 twips, and its left edge, x 80 twips, where they show
    // in device pixels: one pixel wide at every scale, on the pixel that the twips give.
    const auto pixel = [this](double twips) { return static_cast<int>(std::ceil(twips / 15 * factor_ - 0.5)); };
    for (const int x : {pixel(300), pixel(2250)}) {
        QString column;
        for (int y = pixel(600) - 2; y <= pixel(600) + 2; ++y)
            column += IsLine(image_.pixel(x, y)) ? u'#' : u'.';
        QCOMPARE(column, QStringLiteral("..#.."));
    }
    QString row;
    for (int x = pixel(80) - 2; x <= pixel(80) + 2; ++x)
        row += IsLine(image_.pixel(x, pixel(450))) ? u'#' : u'.';
    QCOMPARE(row, QStringLiteral("..#.."));
}

void HighDpiTest::TextScales()
{
    // The today line's 12-pixel font; its glyphs stand at least 70 % of that high, scaled.
    int firstRow = -1, lastRow = -1;
    for (int y = static_cast<int>(24 * factor_); y < static_cast<int>(40 * factor_); ++y)
        for (int x = static_cast<int>(8 * factor_); x < static_cast<int>(100 * factor_); ++x)
            if (IsTodayText(image_.pixel(x, y))) {
                if (firstRow < 0)
                    firstRow = y;
                lastRow = y;
                break;
            }
    QVERIFY(firstRow >= 0);
    const int inkHeight = lastRow - firstRow + 1;
    QVERIFY2(inkHeight >= 12 * 0.7 * factor_, qPrintable(QString::number(inkHeight)));
}

int main(int argc, char** argv)
{
    RequestedFactor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    qtui::TakeOverScaling();
    QApplication application(argc, argv);
    qtui::ScaleApplication(application);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HighDpiTest.moc"
