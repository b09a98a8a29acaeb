// Where the window goes when the DPI of its monitor changes: Wine never sends the change on its own,
// so the decision is tested apart from the message.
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

}  // namespace
}  // namespace winetests
