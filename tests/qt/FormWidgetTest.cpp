#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/WindowDescription.h"
#include "frontend/qt/FormWidget.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/TestFiles.h"

using namespace std::chrono;

namespace {

// The program's files in a test directory, and its window on them.
struct Program {
    explicit Program(year_month_day today = 2009y / April / 8) : clock(today)
    {
        files.Write("nittei.txt", "first\r\nsecond\r\nthird\r\n");
        files.Write("ichi.txt", "1500 \r\n3000 \r\n");
    }

    tests::TestDirectory files;
    tests::FixedDirectory directory{files.Path()};
    tests::FixedClock clock;
    qtui::FormWidget window{clock, directory};

    QLabel* Label(const char* name) { return window.findChild<QLabel*>(name); }
    QListWidget* List() { return window.findChild<QListWidget*>("List1"); }
    QStringList Rows()
    {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        return rows;
    }
};

// Dismisses the message box that comes up, keeping its text; gives up after a few seconds.
class MessageBoxCatcher {
public:
    MessageBoxCatcher()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
                timer_.stop();
            } else if (++ticks_ > 250) {
                timer_.stop();
            }
        });
        timer_.start();
    }

    QString text;

private:
    QTimer timer_;
    int ticks_ = 0;
};

}  // namespace

class FormWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsBuiltFromItsDescription();
    void controlsAreWhereTheDescriptionPutsThem_data();
    void controlsAreWhereTheDescriptionPutsThem();
    void fontsAreAFixedWidthJapaneseFace();
    void linesShowAboveTheLabels_data();
    void linesShowAboveTheLabels();
    void loadShowsTodayAndTheRestOfTheSeason();
    void doubleClickOnTheBlankEndOfTheTodayLineRefreshes();
    void otherClicksDoNothing();
    void closeWritesThePlaceOnce();
    void aFailedRefreshIsReportedAndWritesNothingMore();
    void aPlaceBroughtWithinReachIsWrittenBackUntilTheWindowMoves();
    void aPlaceOutsideWhatTheWindowSystemCanPlaceIsRefused_data();
    void aPlaceOutsideWhatTheWindowSystemCanPlaceIsRefused();
};

void FormWidgetTest::windowIsBuiltFromItsDescription()
{
    Program program;
    QCOMPARE(program.window.windowTitle(), QStringLiteral("Today's Brimsel 2009"));
    QCOMPARE(program.window.size(), QSize(212, 167));
    QCOMPARE(program.window.palette().color(QPalette::Window), QColor(192, 255, 192));
    QVERIFY(!program.window.windowIcon().availableSizes().isEmpty());
    QCOMPARE(program.Label("Label2")->text(), QStringLiteral("Today Game"));
    QCOMPARE(program.Label("Label1(1)")->text(), QStringLiteral("Schedule"));
    QCOMPARE(program.List()->count(), 0);
}

void FormWidgetTest::controlsAreWhereTheDescriptionPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(16, 8, 137, 17) << QColor(64, 0, 0) << QColor(192, 255, 192);
    QTest::newRow("Label2") << "Label2" << QRect(8, 24, 201, 17) << QColor(128, 64, 0) << QColor(192, 255, 192);
    QTest::newRow("Label1(1)") << "Label1(1)" << QRect(16, 48, 49, 17) << QColor(128, 0, 0) << QColor(192, 255, 192);
    QTest::newRow("List1") << "List1" << QRect(8, 64, 197, 92) << QColor(128, 0, 0) << QColor(192, 255, 255);
}

void FormWidgetTest::controlsAreWhereTheDescriptionPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    Program program;
    QWidget* control = program.window.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    const bool isList = name == "List1";
    QCOMPARE(control->palette().color(isList ? QPalette::Text : QPalette::WindowText), text);
    QCOMPARE(control->palette().color(isList ? QPalette::Base : QPalette::Window), background);
}

void FormWidgetTest::fontsAreAFixedWidthJapaneseFace()
{
    Program program;
    for (const char* name : {"Label1(0)", "Label2", "Label1(1)"}) {
        const QFontInfo font(program.Label(name)->font());
        const QFontMetricsF metrics(program.Label(name)->font());
        QVERIFY2(metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W'), qPrintable(font.family()));
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("ゴ")), 2 * metrics.horizontalAdvance('W'));
        QVERIFY2(font.family().contains("Gothic") || font.family().contains(QStringLiteral("ゴシック")),
                 qPrintable(font.family()));
    }
    QCOMPARE(QFontInfo(program.Label("Label2")->font()).pixelSize(), 12);
    QCOMPARE(QFontInfo(program.Label("Label2")->font()).weight(), int(QFont::Bold));
    QCOMPARE(QFontInfo(program.List()->font()).pixelSize(), 11);
}

// Pixels of the drawn window, where the stacking order shows.
void FormWidgetTest::linesShowAboveTheLabels_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("black");
    QTest::newRow("Line1 across Label1(0)") << QPoint(100, 13) << true;
    QTest::newRow("Line1 at its right end") << QPoint(207, 13) << true;
    QTest::newRow("Line2") << QPoint(8, 13) << true;
    QTest::newRow("gap before Today") << QPoint(14, 13) << false;
    QTest::newRow("gap after Today") << QPoint(47, 13) << false;
    QTest::newRow("Line3") << QPoint(5, 30) << true;
    QTest::newRow("Line4 across Label2") << QPoint(100, 40) << true;
    QTest::newRow("Line5 across Label2") << QPoint(208, 30) << true;
    QTest::newRow("Line8") << QPoint(10, 53) << true;
    QTest::newRow("gap after Schedule") << QPoint(64, 53) << false;
    QTest::newRow("Line6") << QPoint(120, 53) << true;
    QTest::newRow("Line7 beside the list") << QPoint(208, 70) << true;
    QTest::newRow("Line9 beside the list") << QPoint(5, 70) << true;
    QTest::newRow("no line below the sides") << QPoint(5, 100) << false;
}

void FormWidgetTest::linesShowAboveTheLabels()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, black);
    Program program;
    const QImage image = program.window.grab().toImage();
    const QColor seen = image.pixelColor(pixel);
    QCOMPARE(seen == QColor(Qt::black), black);
    if (!black)
        QCOMPARE(seen, QColor(192, 255, 192));
}

void FormWidgetTest::loadShowsTodayAndTheRestOfTheSeason()
{
    Program program;
    QVERIFY(program.window.Load());
    QCOMPARE(program.Label("Label1(0)")->text(), QStringLiteral("Today"));
    QCOMPARE(program.Label("Label2")->text(), QStringLiteral("second"));
    QCOMPARE(program.Rows(), QStringList({"second", "third"}));
    QCOMPARE(program.List()->currentRow(), 0);
    QCOMPARE(program.window.pos(), QPoint(200, 100));
    QCOMPARE(program.window.Place().Top, 1500.0f);
    QCOMPARE(program.window.Place().Left, 3000.0f);
}

void FormWidgetTest::doubleClickOnTheBlankEndOfTheTodayLineRefreshes()
{
    Program program;
    QVERIFY(program.window.Load());
    program.window.show();
    program.files.Write("nittei.txt", "new first\r\nnew second\r\n");
    program.List()->setCurrentRow(1);
    QTest::mouseDClick(program.Label("Label2"), Qt::LeftButton, {}, QPoint(195, 8));
    QCOMPARE(program.files.Read("ichi.txt"), tests::PositionFile(1500, 3000));
    QCOMPARE(program.window.pos(), QPoint(200, 100));
    QCOMPARE(program.Label("Label2")->text(), QStringLiteral("new second"));
    QCOMPARE(program.Rows(), QStringList({"new second"}));
    QCOMPARE(program.List()->currentRow(), 0);
}

void FormWidgetTest::otherClicksDoNothing()
{
    Program program;
    QVERIFY(program.window.Load());
    program.window.show();
    QTest::mouseClick(program.Label("Label2"), Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseDClick(program.Label("Label2"), Qt::RightButton, {}, QPoint(20, 8));
    QTest::mouseDClick(program.Label("Label1(0)"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(program.Label("Label1(1)"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(&program.window, Qt::LeftButton, {}, QPoint(100, 160));
    QTest::mouseDClick(program.List()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QCOMPARE(program.files.Read("ichi.txt"), std::string("1500 \r\n3000 \r\n"));
    QCOMPARE(program.Label("Label2")->text(), QStringLiteral("second"));
}

void FormWidgetTest::closeWritesThePlaceOnce()
{
    Program program;
    QVERIFY(program.window.Load());
    program.window.show();
    program.window.move(30, 45);
    QVERIFY(program.window.close());
    QCOMPARE(program.files.Read("ichi.txt"), tests::PositionFile(675, 450));
    QVERIFY(!program.window.HasFailed());
}

void FormWidgetTest::aFailedRefreshIsReportedAndWritesNothingMore()
{
    Program program;
    QVERIFY(program.window.Load());
    program.window.show();
    std::filesystem::remove(program.files.Path() / "nittei.txt");
    MessageBoxCatcher catcher;
    QTest::mouseDClick(program.Label("Label2"), Qt::LeftButton, {}, QPoint(20, 8));
    QVERIFY2(catcher.text.startsWith("File not found\n"), qPrintable(catcher.text));
    QVERIFY(catcher.text.contains("nittei.txt"));
    QVERIFY(program.window.HasFailed());
    QCOMPARE(program.Label("Label2")->text(), QStringLiteral("second"));

    program.window.move(30, 45);
    program.window.close();
    QCOMPARE(program.files.Read("ichi.txt"), tests::PositionFile(1500, 3000));
}

// A place on a monitor that is gone: the window shows on the screen there is, and the place read
// stays in the file for the monitor's return until the window moves.
void FormWidgetTest::aPlaceBroughtWithinReachIsWrittenBackUntilTheWindowMoves()
{
    const std::string farAway = tests::PositionFile(150000, 150000);
    Program program;
    program.files.Write("ichi.txt", farAway);
    QVERIFY(program.window.Load());
    program.window.show();
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(program.window.pos()));
    QTest::mouseDClick(program.Label("Label2"), Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(program.files.Read("ichi.txt"), farAway);
    QVERIFY(program.window.close());
    QCOMPARE(program.files.Read("ichi.txt"), farAway);

    Program moved;
    moved.files.Write("ichi.txt", farAway);
    QVERIFY(moved.window.Load());
    moved.window.show();
    moved.window.move(30, 45);
    QVERIFY(moved.window.close());
    QCOMPARE(moved.files.Read("ichi.txt"), tests::PositionFile(675, 450));
}

// The window system carries places as 16-bit pixels; the Windows build refuses the same ones.
void FormWidgetTest::aPlaceOutsideWhatTheWindowSystemCanPlaceIsRefused_data()
{
    QTest::addColumn<float>("twips");
    QTest::addColumn<bool>("placeable");
    QTest::newRow("Highest") << 32767 * 15.0f << true;
    QTest::newRow("BeyondTheHighest") << 32768 * 15.0f << false;
    QTest::newRow("Lowest") << -32768 * 15.0f << true;
    QTest::newRow("BeyondTheLowest") << -32769 * 15.0f << false;
    QTest::newRow("Infinite") << std::numeric_limits<float>::infinity() << false;
    QTest::newRow("NotANumber") << std::numeric_limits<float>::quiet_NaN() << false;
    QTest::newRow("Huge") << 1e30f << false;
}

void FormWidgetTest::aPlaceOutsideWhatTheWindowSystemCanPlaceIsRefused()
{
    QFETCH(float, twips);
    QFETCH(bool, placeable);
    Program program;
    const QPoint before = program.window.pos();
    QCOMPARE(program.window.SetTop(twips), placeable);
    QCOMPARE(program.window.SetLeft(twips), placeable);
    if (!placeable)
        QCOMPARE(program.window.pos(), before);
}

QTEST_MAIN(FormWidgetTest)
#include "FormWidgetTest.moc"
