#include <QImage>
#include <QtTest>
#include <cmath>

#include "frontend/qt/FormWidget.h"
#include "tests/desktop/ProgramFixture.h"
#include "tests/support/FakeHost.h"

using namespace std::chrono;

// The window at the scale factor that QT_SCALE_FACTOR sets for the run: the client area, the frame
// lines and the text all grow by it, drawn sharp in device pixels rather than blown up.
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
    factor_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(&ok);
    QVERIFY(ok);

    const tests::FixedClock clock(2009y / October / 7);
    const desktoptests::ProgramFolder folder("4/7\r\n");
    qtui::FormWidget window(clock, folder);
    QVERIFY(window.Load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), factor_);
    const QPixmap grabbed = window.grab();
    QCOMPARE(grabbed.devicePixelRatio(), factor_);
    image_ = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

void HighDpiTest::ClientAreaScales()
{
    // 3180 by 2505 twips: 212 by 167 pixels, in device pixels to within the rounding of a half.
    QVERIFY2(std::abs(image_.width() - 212 * factor_) <= 0.5, qPrintable(QString::number(image_.width())));
    QVERIFY2(std::abs(image_.height() - 167 * factor_) <= 0.5, qPrintable(QString::number(image_.height())));
}

void HighDpiTest::LinesScale()
{
    // The today frame's bottom edge, y 600 twips, and its left edge, x 80 twips, where they show
    // in device pixels; each at least as thick as one pixel scaled.
    const int edgeY = static_cast<int>(40 * factor_);
    const int edgeX = static_cast<int>(80 / 15.0 * factor_);
    const int minimum = static_cast<int>(std::floor(factor_));
    for (const int x : {static_cast<int>(20 * factor_), static_cast<int>(150 * factor_)}) {
        int thickness = 0;
        for (int y = edgeY - 2; y <= edgeY + 2; ++y)
            thickness += IsLine(image_.pixel(x, y));
        QVERIFY2(thickness >= minimum && thickness <= minimum + 1, qPrintable(QString::number(thickness)));
    }
    int thickness = 0;
    for (int x = edgeX - 2; x <= edgeX + 2; ++x)
        thickness += IsLine(image_.pixel(x, static_cast<int>(30 * factor_)));
    QVERIFY2(thickness >= minimum && thickness <= minimum + 1, qPrintable(QString::number(thickness)));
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

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
