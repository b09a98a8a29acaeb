// The placer's decisions that Wine never leads to, tested apart from the message or the call:
// where the window goes when its monitor's DPI changes (Wine never sends the change on its own),
// and the command of the first show (real Windows replaces a first SW_SHOWNORMAL, SW_SHOW or
// SW_SHOWDEFAULT of the main window with the command that started the program, maximized among
// them; Wine does not).
#include <gtest/gtest.h>

#include <optional>
#include <windows.h>

#include "frontend/win32/WindowPlacer.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace winetests {
namespace {

using tests::PrintTo;

struct DpiChange {
    const char* Name;
    RECT Suggested;
    std::optional<POINT> Requested;  // the top-left the program asked for while it placed the window
    RECT Expected;
};

const DpiChange DpiChanges[] = {
    {"MovedByTheUser", {1900, 300, 2230, 562}, std::nullopt, {1900, 300, 2230, 562}},
    {"PlacedByTheProgramOntoAMonitorOfHigherDpi", {1900, 300, 2230, 562}, POINT{2000, 320}, {2000, 320, 2330, 582}},
    {"PlacedByTheProgramOntoAMonitorOfLowerDpi", {-700, 100, -480, 275}, POINT{-650, 80}, {-650, 80, -430, 255}},
    {"PlacedByTheProgramWhereWindowsSuggests", {40, 50, 260, 225}, POINT{40, 50}, {40, 50, 260, 225}},
};

class DpiChangeTest : public ::testing::TestWithParam<DpiChange> {};

TEST_P(DpiChangeTest, TheProgramsOwnPlaceKeepsItsTopLeftAndAMoveByTheUserTakesTheSuggestion)
{
    const DpiChange& change = GetParam();
    const RECT place = win32ui::DpiChangedRect(change.Suggested, change.Requested);
    EXPECT_EQ(place.left, change.Expected.left);
    EXPECT_EQ(place.top, change.Expected.top);
    EXPECT_EQ(place.right, change.Expected.right);
    EXPECT_EQ(place.bottom, change.Expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(Changes, DpiChangeTest, testing::ValuesIn(DpiChanges), tests::CaseName());

struct FirstShow {
    const char* Name;
    int Started;  // the command that the program was started with
    int Shown;    // the command of the first show
};

const FirstShow FirstShows[] = {
    // Normal through a command that Windows does not replace with the starter's.
    {"Normal", SW_SHOWNORMAL, SW_RESTORE},
    {"Show", SW_SHOW, SW_RESTORE},
    {"Default", SW_SHOWDEFAULT, SW_RESTORE},
    {"Maximized", SW_SHOWMAXIMIZED, SW_RESTORE},
    {"Restore", SW_RESTORE, SW_RESTORE},
    {"Minimized", SW_SHOWMINIMIZED, SW_SHOWMINIMIZED},
    {"MinimizedInactive", SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
    {"Minimize", SW_MINIMIZE, SW_MINIMIZE},
    {"NormalInactive", SW_SHOWNOACTIVATE, SW_SHOWNOACTIVATE},
    {"ShowInactive", SW_SHOWNA, SW_SHOWNA},
};

class FirstShowTest : public ::testing::TestWithParam<FirstShow> {};

TEST_P(FirstShowTest, TheWindowShowsNormalThroughACommandWindowsKeepsAndMinimizedStaysMinimized)
{
    EXPECT_EQ(win32ui::FirstShowCommand(GetParam().Started), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Shows, FirstShowTest, testing::ValuesIn(FirstShows), tests::CaseName());

}  // namespace
}  // namespace winetests
