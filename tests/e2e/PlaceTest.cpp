// The place the window opens at and the place a close saves: a saved place that no screen shows
// comes within reach and stays in the file until the window moves, a place that is no whole pixel
// survives a close without a move, a move that the window manager told nobody of is saved, and a
// full-screen window saves where it stands when restored.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

struct OffScreenCase {
    const char* Name;
    int Top, Left;  // twips
};

const OffScreenCase OffScreenCases[] = {
    {"FarBelowAndRight", 100000, 100000},
    {"FarAboveAndLeft", -50000, -50000},
};

class OffScreenPlaceTest : public ProgramTest, public ::testing::WithParamInterface<OffScreenCase> {};

TEST_P(OffScreenPlaceTest, OpensWhollyOnTheScreenWithoutWritingThePositionFile)
{
    StartWith(183, layout::May1, GetParam().Top, GetParam().Left);
    const WindowId window = MainWindow();
    Rect frame;
    const bool onScreen = Screen().WaitUntil(
        [&] {
            frame = Screen().FrameGeometry(window);
            return frame.X >= 0 && frame.Y >= 0 && frame.X + frame.Width <= VirtualDisplay::Width &&
                   frame.Y + frame.Height <= VirtualDisplay::Height;
        },
        Session::Timeout);
    EXPECT_TRUE(onScreen) << "expected the whole frame on the " << VirtualDisplay::Width << " x "
                          << VirtualDisplay::Height << " screen, not at " << Describe(frame);
    EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), 0) << "the load wrote ichi.txt";
    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(GetParam().Top, GetParam().Left))
        << "expected the close of a window that has not moved to keep the place read for its monitor";
}

INSTANTIATE_TEST_SUITE_P(Cases, OffScreenPlaceTest, testing::ValuesIn(OffScreenCases), tests::CaseName());

class PlaceTest : public ProgramTest {};

TEST_F(PlaceTest, APlaceThatIsNoWholePixelIsKeptByACloseWithoutAMove)
{
    StartWith(183, layout::May1, 1000, 1000);
    CloseAndExpectExit(MainWindow());
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1000, 1000));
}

// A window manager may move its frame without telling the client (a synthetic ConfigureNotify),
// as one that is busy does for a while, and the client then knows only the place it had before.
TEST_F(PlaceTest, AMoveThatTheClientWasNotToldOfIsSaved)
{
    if (ProgramLauncher().Name() != "native")
        GTEST_SKIP() << "a Windows program asks Wine for its place, and Wine knows only the places that "
                        "ConfigureNotify events told it";
    StartWith(183, layout::May1, 1500, 3000);
    const WindowId window = MainWindow();
    Program().Display().PauseWindowManager();
    const bool moved = Screen().MoveFrameBehindClient(window, 420, 310, Session::Timeout);
    if (moved)
        CloseAndExpectExit(window);
    Program().Display().ResumeWindowManager();
    ASSERT_TRUE(moved) << "the frame did not move; it stands at " << Describe(Screen().FrameGeometry(window));
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(310 * 15, 420 * 15)) << "expected the place the frame stood at";
}

TEST_F(PlaceTest, AFullScreenWindowSavesItsNormalPlace)
{
    // The Windows build's maximized close is a row of the Wine window tests' StateEndTest.
    if (ProgramLauncher().Name() != "native")
        GTEST_SKIP() << "Wine shows a window manager's full screen of a fixed-size window to the program "
                        "as a plain move, which Windows never makes";
    StartWith(183, layout::May1, 1500, 3000);
    const WindowId window = MainWindow();
    const Rect normal = Screen().FrameGeometry(window);
    Screen().MakeFullScreen(window);
    if (!Screen().WaitUntil([&] { return Screen().FrameGeometry(window).X != normal.X; }, Session::Timeout))
        GTEST_SKIP() << "the window manager keeps the fixed-size window as it is";
    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000)) << "expected the place before the full screen";
}

}  // namespace
}  // namespace e2e
