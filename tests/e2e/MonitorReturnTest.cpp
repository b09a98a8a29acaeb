// A window left on the desk's second monitor: a laptop taken from the desk shows it whole on its
// one screen, and back at the desk, with two monitors that both builds see as monitors of their
// own, it opens where it was left; a move there is saved as always.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WestonMonitors.h"
#include "tests/e2e/WindowReading.h"

namespace e2e {
namespace {

constexpr int MonitorWidth = 1280, MonitorHeight = 1024;
constexpr DisplaySetup Desk{MonitorWidth, MonitorHeight, 2};

// The frame's place on the second monitor, 200 px right of its left edge and 100 px down, in
// pixels and in twips.
constexpr int LeftX = MonitorWidth + 200, TopY = 100;
constexpr int Left = LeftX * layout::TwipsPerPixel, Top = TopY * layout::TwipsPerPixel;

// The laptop away from the desk: its own screen alone, the size of one of the desk's monitors.
class AwayFromTheDeskTest : public ProgramTest {
protected:
    AwayFromTheDeskTest() : ProgramTest(DisplaySetup{MonitorWidth, MonitorHeight}) {}
};

// Until the window moves, each save writes back the place that was read, so that the window
// returns to the second monitor at the desk (AtTheDeskTest starts from that file).
TEST_F(AwayFromTheDeskTest, TheWindowShowsWholeAndADoubleClickAndACloseWriteBackThePlaceRead)
{
    StartWith(183, layout::May1, Top, Left);
    const WindowId window = MainWindow();
    Rect frame;
    EXPECT_TRUE(Screen().WaitUntil(
        [&] {
            frame = Screen().FrameGeometry(window);
            return frame.X >= 0 && frame.Y >= 0 && frame.X + frame.Width <= MonitorWidth &&
                   frame.Y + frame.Height <= MonitorHeight;
        },
        Session::Timeout))
        << "expected the whole frame on the " << MonitorWidth << " x " << MonitorHeight << " screen, not at "
        << Describe(frame);

    Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    EXPECT_TRUE(Screen().WaitUntil([&] { return Program().Writes().Replacements("ichi.txt") == 1; }, Session::Timeout))
        << "expected the double-click to write ichi.txt";
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(Top, Left))
        << "expected the double-click to write back the place read";
    ASSERT_TRUE(Screen().Answers(window, Session::Timeout)) << "the program did not answer a ping after the reload";
    EXPECT_EQ(Screen().FrameGeometry(window), frame) << "expected the reload to leave the window where it stood";

    CloseAndExpectExit(window);
    EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), 2) << "expected the close to write ichi.txt once more";
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(Top, Left)) << "expected the close to write back the place read";
}

TEST_F(AwayFromTheDeskTest, OnceTheWindowIsMovedTheCloseSavesWhereItStands)
{
    StartWith(183, layout::May1, Top, Left);
    const WindowId window = MainWindow();
    const int x = 640, y = 480;
    ASSERT_TRUE(Screen().Move(window, x, y, Session::Timeout)) << "the window manager did not move the window";
    ASSERT_TRUE(Screen().Answers(window, Session::Timeout)) << "the program did not answer a ping after the move";
    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(y * layout::TwipsPerPixel, x * layout::TwipsPerPixel))
        << "expected the place (" << x << ", " << y << ") in twips, top edge first";
}

// The desk: two monitors side by side, the laptop's screen on the left.
class AtTheDeskTest : public ProgramTest {
protected:
    AtTheDeskTest() : ProgramTest(Desk) {}

    // Starts on the second monitor and expects the window to open there, where it was left.
    WindowId StartOnTheSecondMonitor()
    {
        EXPECT_EQ(MonitorCount(Program().Display().Name()), 2) << "expected the X server to show two monitors";
        StartWith(183, layout::May1, Top, Left);
        const WindowId window = MainWindow();
        EXPECT_EQ(Screen().PlacesShown(window), (std::vector<std::pair<int, int>>{{LeftX, TopY}}))
            << "expected the window to show at (" << LeftX << ", " << TopY << ") on the second monitor only";
        return window;
    }
};

TEST_F(AtTheDeskTest, TheWindowOpensOnTheSecondMonitorWhereItWasLeftAndACloseKeepsThePlace)
{
    CloseAndExpectExit(StartOnTheSecondMonitor());
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(Top, Left));
}

TEST_F(AtTheDeskTest, AMoveOnTheSecondMonitorAndACloseSaveTheNewPlace)
{
    const WindowId window = StartOnTheSecondMonitor();
    const int x = MonitorWidth + 640, y = 480;
    ASSERT_TRUE(Screen().Move(window, x, y, Session::Timeout)) << "the window manager did not move the window";
    ASSERT_TRUE(Screen().Answers(window, Session::Timeout)) << "the program did not answer a ping after the move";
    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(y * layout::TwipsPerPixel, x * layout::TwipsPerPixel))
        << "expected the place (" << x << ", " << y << ") in twips, top edge first";
}

// The window manager moves a window whose monitor is unplugged under it (openbox keeps a strip of
// it on the monitor that is left); a close then saves where the window stands, as after any move.
TEST_F(AtTheDeskTest, AMonitorUnpluggedUnderTheWindowLeavesItWhereTheWindowManagerMovedIt)
{
    const WindowId window = StartOnTheSecondMonitor();
    Program().Display().RemoveLastMonitor();
    Rect frame;
    ASSERT_TRUE(
        Screen().WaitUntil([&] { return (frame = Screen().FrameGeometry(window)).X < MonitorWidth; }, Session::Timeout))
        << "expected the window manager to move the window onto the monitor that is left; it stands at "
        << Describe(frame);
    ASSERT_TRUE(Screen().Answers(window, Session::Timeout)) << "the program did not answer a ping after the move";
    frame = Screen().FrameGeometry(window);
    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(frame.Y * layout::TwipsPerPixel, frame.X * layout::TwipsPerPixel))
        << "expected the place where the window stood at the close";
}

}  // namespace
}  // namespace e2e
