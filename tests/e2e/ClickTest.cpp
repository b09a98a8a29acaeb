#include <gtest/gtest.h>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

// A click or double-click that the program does not handle: nothing is written and nothing
// changes but the list's own selection.
struct Click {
    const char* Name;
    int X, Y;  // client pixels; for a list row, Y is the row's number
    bool OnListRow;
    bool Double;
};

const Click Clicks[] = {
    {"ClickOnTheTodayLinesText", 30, 32, false, false},
    {"ClickOnTheTodayLinesBlankEnd", layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y, false, false},
    {"ClickOnTheTodayHeading", 25, 12, false, false},
    {"DoubleClickOnTheTodayHeading", 25, 12, false, true},
    {"DoubleClickOnTheScheduleHeading", 40, 54, false, true},
    {"ClickOnTheBackground", 100, 162, false, false},
    {"DoubleClickOnTheBackground", 150, 47, false, true},
    {"ClickOnAListRow", 60, 2, true, false},
    {"DoubleClickOnAListRow", 60, 3, true, true},
};

class ClickTest : public ProgramTest, public ::testing::WithParamInterface<Click> {};

TEST_P(ClickTest, WritesNothingAndChangesNothingButTheListsSelection)
{
    const Click& click = GetParam();
    StartWith(183, layout::May1);
    const WindowId window = MainWindow();
    const Image before = Look(window);
    const auto rowsBefore = ReadListRows(before);
    ASSERT_GT(rowsBefore.size(), 3u);

    const int y = click.OnListRow ? rowsBefore[click.Y].Band.Y + rowsBefore[click.Y].Band.Height / 2 : click.Y;
    if (click.Double)
        Screen().DoubleClick(window, click.X, y);
    else
        Screen().Click(window, click.X, y);
    const int selected = click.OnListRow ? click.Y : 0;
    Image after;
    // For a click outside the list nothing shows when the program has handled it: the wait runs out.
    Screen().WaitUntil(
        [&] {
            after = Screen().Grab(window);
            const auto rows = ReadListRows(after);
            return click.OnListRow && rows.size() > static_cast<std::size_t>(selected) && rows[selected].Selected;
        },
        std::chrono::milliseconds(click.OnListRow ? Session::Timeout : std::chrono::milliseconds(1000)));

    ExpectSameLook(WithoutTheList(after), WithoutTheList(before), "nothing outside the list to change");
    const auto rowsAfter = ReadListRows(after);
    ASSERT_EQ(rowsAfter.size(), rowsBefore.size()) << "the list shows " << Describe(rowsAfter);
    for (std::size_t row = 0; row < rowsAfter.size(); ++row) {
        EXPECT_EQ(rowsAfter[row].Code, rowsBefore[row].Code)
            << "row " << row << "; the list shows " << Describe(rowsAfter);
        EXPECT_EQ(rowsAfter[row].Selected, static_cast<int>(row) == selected)
            << "row " << row << "; the list shows " << Describe(rowsAfter);
    }
    EXPECT_EQ(Screen().PlacesShown(window), (std::vector<std::pair<int, int>>{{200, 100}}));

    // The close is handled after the click: the one write is the close's.
    CloseAndExpectExit(window);
    EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), 1) << "expected the close's write of ichi.txt only";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickTest, testing::ValuesIn(Clicks), tests::CaseName());

}  // namespace
}  // namespace e2e
