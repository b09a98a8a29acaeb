// Where the Windows build's window is saved and reopens: the place it stands at on the desktop, in
// one scale for every monitor, whatever state the window is in when it closes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <windows.h>

#include "OwnWindow.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/PositionBytes.h"

namespace winetests {
namespace {

using tests::PrintTo;

POINT TopLeft(HWND window)
{
    RECT outer;
    GetWindowRect(window, &outer);
    return {outer.left, outer.top};
}

void MoveTo(HWND window, int x, int y)
{
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    HandleMessages();
}

struct StateEnd {
    const char* Name;
    int ShowCommand;    // the state the window is in when it ends
    bool EndOfSession;  // the session ends in that state, and a close follows
};

const StateEnd StateEnds[] = {
    {"MinimizedClose", SW_MINIMIZE, false},
    {"MinimizedEndOfSession", SW_MINIMIZE, true},
    {"MaximizedClose", SW_MAXIMIZE, false},
};

class StateEndTest : public ShownWindowTest<::testing::TestWithParam<StateEnd>> {};

// Minimized, the window stands far off every screen; maximized (by a key or another program) where
// the user did not put it: what is saved is the place it is restored to.
TEST_P(StateEndTest, SavesThePlaceItIsRestoredToOnceAndTheNextStartOpensThere)
{
    const HWND window = Window();
    MoveTo(window, 300, 200);
    ShowWindow(window, GetParam().ShowCommand);
    const auto inState = [&] { return GetParam().ShowCommand == SW_MINIMIZE ? IsIconic(window) : IsZoomed(window); };
    // Wine asks the X server for a visible window's new state and takes it up when the server answers.
    for (int wait = 0; wait < 200 && !inState(); ++wait) {
        HandleMessages();
        Sleep(10);
    }
    ASSERT_TRUE(inState());

    if (GetParam().EndOfSession) {
        SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        EXPECT_EQ(Directory().Read("ichi.txt"), tests::PositionFile(3000, 4500)) << "the end of the session";
        // What a second save would overwrite.
        Directory().Write("ichi.txt", tests::PositionFile(15, 30));
        SendMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(Directory().Read("ichi.txt"), tests::PositionFile(15, 30)) << "expected no second save at the close";
        Directory().Write("ichi.txt", tests::PositionFile(3000, 4500));
    } else {
        SendMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(Directory().Read("ichi.txt"), tests::PositionFile(3000, 4500)) << "top 200, left 300 pixels in twips";
    }
    EXPECT_FALSE(IsWindow(window)) << "expected the close to go ahead";

    Restart();
    ASSERT_TRUE(Form().Load());
    const POINT place = TopLeft(Window());
    EXPECT_EQ(place.x, 300);
    EXPECT_EQ(place.y, 200);
}

INSTANTIATE_TEST_SUITE_P(Ends, StateEndTest, testing::ValuesIn(StateEnds), tests::CaseName());

struct StartState {
    const char* Name;
    int ShowCommand;  // as a shortcut or the command that starts the program asks
    bool Minimized;   // as the window then stands; else normal
};

// The window has no maximize box and one size: a maximized start shows it normal.
const StartState StartStates[] = {
    {"Normal", SW_SHOWNORMAL, false},
    {"Maximized", SW_SHOWMAXIMIZED, false},
    {"Minimized", SW_SHOWMINNOACTIVE, true},
};

class StartStateTest : public ::testing::TestWithParam<StartState> {};

TEST_P(StartStateTest, TheWindowOpensAtItsPlaceAndTheCloseKeepsIt)
{
    WindowOnFiles files(May1, tests::PositionFile(3000, 4500));
    ASSERT_TRUE(files.Form().Load());
    files.Form().Show(GetParam().ShowCommand);
    HandleMessages();
    const HWND window = files.Window();
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(IsIconic(window) != FALSE, GetParam().Minimized);
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    EXPECT_EQ(placement.rcNormalPosition.left, 300);
    EXPECT_EQ(placement.rcNormalPosition.top, 200);

    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(files.Files().Read("ichi.txt"), tests::PositionFile(3000, 4500));
}

INSTANTIATE_TEST_SUITE_P(Starts, StartStateTest, testing::ValuesIn(StartStates), tests::CaseName());

struct Reach {
    const char* Name;
    std::string Position;  // ichi.txt
    // Where the window's outer rectangle of `size` stands on a screen whose only work area is `work`.
    POINT (*Expected)(const RECT& work, SIZE size);
};

// One monitor under Wine, whatever its size: the place of a monitor that is gone, of a larger
// screen or of another computer is moved whole onto it, and stays in the file until the window
// moves, so that the window returns to that monitor; a place that it shows is kept exactly.
const Reach Reaches[] = {
    {"FarBelowAndRight", tests::PositionFile(100000, 100000),
     [](const RECT& work, SIZE size) {
         return POINT{work.right - size.cx, work.bottom - size.cy};
     }},
    {"FarAboveAndLeft", tests::PositionFile(-50000, -50000),
     [](const RECT& work, SIZE) {
         return POINT{work.left, work.top};
     }},
    {"OnAMonitorRightOfThisOne", tests::PositionFile(4500, 22200),
     [](const RECT& work, SIZE size) {
         return POINT{work.right - size.cx, 300};
     }},
    {"Shown", tests::PositionFile(4500, 6000),
     [](const RECT&, SIZE) {
         return POINT{400, 300};
     }},
};

class ReachTest : public ShownWindowTest<::testing::TestWithParam<Reach>> {
protected:
    std::string Position() const override { return GetParam().Position; }
};

TEST_P(ReachTest, TheWindowShowsWhereAUserCanGrabItAndSavesThePlaceReadUntilItMoves)
{
    const Reach& reach = GetParam();
    EXPECT_EQ(Directory().Read("ichi.txt"), reach.Position) << "expected no save at the load";
    const HWND window = Window();
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor));
    RECT outer;
    GetWindowRect(window, &outer);
    const POINT expected = reach.Expected(monitor.rcWork, {outer.right - outer.left, outer.bottom - outer.top});
    EXPECT_EQ(outer.left, expected.x);
    EXPECT_EQ(outer.top, expected.y);
    EXPECT_TRUE(IsWindowVisible(window));

    // On the today line, at 96 DPI.
    SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(200, 32));
    EXPECT_EQ(Directory().Read("ichi.txt"), reach.Position) << "a refresh writes back the place read";
    EXPECT_EQ(TopLeft(window).x, expected.x) << "and the window stays";
    EXPECT_EQ(TopLeft(window).y, expected.y);

    MoveTo(window, expected.x + 1, expected.y);
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Directory().Read("ichi.txt"), tests::PositionFile(expected.y * 15, (expected.x + 1) * 15))
        << "once moved, the window's place";
}

INSTANTIATE_TEST_SUITE_P(Reaches, ReachTest, testing::ValuesIn(Reaches), tests::CaseName());

using WindowPlaceTest = ShownWindowTest<>;

// 1000 twips is 66.7 pixels: the window stands on pixel 67, which would read back as 1005.
TEST_F(WindowPlaceTest, APlaceThatIsNoWholePixelIsKeptExactlyAcrossACloseWithoutAMove)
{
    ASSERT_NO_FATAL_FAILURE(ShowAnew(tests::PositionFile(1000, 1000)));
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Directory().Read("ichi.txt"), tests::PositionFile(1000, 1000));
}

// In a prefix whose screen is two monitors wide (wine.window.wide-screen): a place on the right
// half, where a second monitor stands, is kept exactly.
class WideScreenTest : public ShownWindowTest<> {
protected:
    std::string Position() const override { return tests::PositionFile(4500, 22200); }
};

TEST_F(WideScreenTest, APlaceOnTheSecondMonitorIsKeptExactly)
{
    const POINT place = TopLeft(Window());
    EXPECT_EQ(place.x, 1480);
    EXPECT_EQ(place.y, 300);
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Directory().Read("ichi.txt"), tests::PositionFile(4500, 22200));
}

TEST_F(WindowPlaceTest, AMonitorOfAnotherScaleChangesTheClientAreaAndNotTheSavedPlace)
{
    const HWND window = Window();
    RECT outer, client;
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;

    ChangeDpi(window, 144, {outer.left, outer.top, outer.left + width * 3 / 2, outer.top + height * 3 / 2});
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 318);
    EXPECT_EQ(client.bottom, 250);
    EXPECT_EQ(TopLeft(window).x, outer.left) << "expected the place that Windows suggests";
    EXPECT_EQ(TopLeft(window).y, outer.top);

    ChangeDpi(window, 96, outer);
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Directory().Read("ichi.txt"), DefaultPosition) << "expected the place as it was read";
}

TEST_F(WindowPlaceTest, APlaceOnAMonitorOfAnotherScaleIsSavedInTheDesktopsScale)
{
    const HWND window = Window();
    RECT outer;
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;

    ChangeDpi(window, 144, {400, 300, 400 + width * 3 / 2, 300 + height * 3 / 2});
    EXPECT_EQ(TopLeft(window).x, 400) << "expected the place that Windows suggests";
    EXPECT_EQ(TopLeft(window).y, 300);
    SendMessageW(window, WM_CLOSE, 0, 0);
    // The test's desktop has 96 dots per inch on every monitor: 15 twips a pixel.
    EXPECT_EQ(Directory().Read("ichi.txt"), tests::PositionFile(4500, 6000));
}

// What Windows does when a move takes the window onto a monitor of another DPI: it sends the
// change from within the move, with a rectangle of its own. While armed, this thread's hook sends
// the main window such a change after its next move.
struct DpiChangeOnMove {
    HWND Window = nullptr;
    UINT Dpi = 96;
    RECT Suggested = {};
};
DpiChangeOnMove armed;

LRESULT CALLBACK ChangeDpiAfterAMove(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && armed.Window && call->hwnd == armed.Window && call->message == WM_WINDOWPOSCHANGED) {
        const DpiChangeOnMove change = armed;
        armed = {};
        RECT suggested = change.Suggested;
        SendMessageW(change.Window, WM_DPICHANGED, MAKEWPARAM(change.Dpi, change.Dpi),
                     reinterpret_cast<LPARAM>(&suggested));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct MoveAcrossMonitors {
    const char* Name;
    bool ByTheProgram;  // the load's place; else a move of the user's
    POINT Expected;     // where the window stands afterwards
};

// Windows suggests 700,500; the program asked for 400,300.
const MoveAcrossMonitors MovesAcrossMonitors[] = {
    {"ByTheProgram", true, {400, 300}},
    {"ByTheUser", false, {700, 500}},
};

class MoveAcrossMonitorsTest : public ShownWindowTest<::testing::TestWithParam<MoveAcrossMonitors>> {};

TEST_P(MoveAcrossMonitorsTest, TheProgramsPlaceKeepsItsTopLeftAndTheUsersTakesWindowsSuggestion)
{
    const HWND window = Window();
    RECT outer;
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, ChangeDpiAfterAMove, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    armed = {window, 144, {700, 500, 700 + width * 3 / 2, 500 + height * 3 / 2}};
    if (GetParam().ByTheProgram)
        EXPECT_TRUE(Form().SetTop(4500) && Form().SetLeft(6000));
    else
        MoveTo(window, 400, 300);
    HandleMessages();
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(armed.Window, nullptr) << "expected the move to change the DPI";

    EXPECT_EQ(TopLeft(window).x, GetParam().Expected.x);
    EXPECT_EQ(TopLeft(window).y, GetParam().Expected.y);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 318);
    EXPECT_EQ(client.bottom, 250);
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveAcrossMonitorsTest, testing::ValuesIn(MovesAcrossMonitors), tests::CaseName());

struct Edge {
    const char* Name;
    float Twips;
    bool Placeable;
};

// The window system carries places as 16-bit pixels; the Linux build refuses the same ones.
const Edge Edges[] = {
    {"Highest", 32767 * 15.0f, true},
    {"BeyondTheHighest", 32768 * 15.0f, false},
    {"Lowest", -32768 * 15.0f, true},
    {"BeyondTheLowest", -32769 * 15.0f, false},
    {"Infinite", std::numeric_limits<float>::infinity(), false},
};

class PlaceEdgeTest : public ::testing::TestWithParam<Edge> {};

TEST_P(PlaceEdgeTest, APlaceBeyondSixteenBitPixelsIsRefused)
{
    WindowOnFiles files(May1);
    const Edge& edge = GetParam();
    EXPECT_EQ(files.Form().SetTop(edge.Twips), edge.Placeable);
    EXPECT_EQ(files.Form().SetLeft(edge.Twips), edge.Placeable);
}

INSTANTIATE_TEST_SUITE_P(Edges, PlaceEdgeTest, testing::ValuesIn(Edges), tests::CaseName());

}  // namespace
}  // namespace winetests
