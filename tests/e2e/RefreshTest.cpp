#include <gtest/gtest.h>

#include <vector>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"

namespace e2e {
namespace {

class RefreshTest : public ProgramTest {
protected:
    // Starts with the place written by hand, both values on one line: the program's own rewrite
    // of the same place differs in its bytes.
    WindowId StartAt(const LocalTime& time, int entries)
    {
        Files().Write("nittei.txt", CodedSchedule(entries));
        Files().Write("ichi.txt", " 1500 , 3000\r\n");
        Program().Start({time, {}, {}});
        return MainWindow();
    }

    void SelectRow(WindowId window, int row)
    {
        // A reload may still be painting its rows: wait until the row shows.
        std::vector<ListRow> rows;
        Screen().WaitUntil([&] { return (rows = ReadListRows(Look(window))).size() > static_cast<std::size_t>(row); },
                           Session::Timeout);
        ASSERT_GT(rows.size(), static_cast<std::size_t>(row)) << "the list shows " << Describe(rows);
        Screen().Click(window, 60, rows[row].Band.Y + rows[row].Band.Height / 2);
        Image client;
        ASSERT_TRUE(
            Screen().WaitUntil([&] { return SelectedRow(client = Screen().Grab(window)) == row; }, Session::Timeout))
            << "expected row " << row << " to be selected after a click on it; the list shows "
            << Describe(ReadListRows(client));
        Screen().PauseBetweenClicks();
    }

    // Waits until the program has replaced ichi.txt `count` times in all.
    void ExpectPositionWrites(int count)
    {
        EXPECT_TRUE(
            Screen().WaitUntil([&] { return Program().Writes().Replacements("ichi.txt") >= count; }, Session::Timeout))
            << "expected ichi.txt to be written " << count << " time(s) within 15 s; it was written "
            << Program().Writes().Replacements("ichi.txt") << " time(s)";
        EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), count);
    }
};

// The whole display of a load on `day` with entries up to `last`: the today line, the list's rows
// from today's on with the first selected, and the window beside the list as `form` shows it.
bool ShowsTheLoad(const Image& client, int day, int last, const Image& form)
{
    const auto rows = ReadListRows(client);
    if (ReadTodayLine(client) != day || rows.empty() || SelectedRow(client) != 0 ||
        !(WithoutTheList(client) == WithoutTheList(form)))
        return false;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].Code != day + static_cast<int>(row) || day + static_cast<int>(row) > last)
            return false;
    return true;
}

TEST_F(RefreshTest, DoubleClickOnTheBlankEndRewritesThePlaceReloadsAndStays)
{
    const WindowId window = StartAt(layout::May1, 183);
    const Image firstLoad = Look(window);
    SelectRow(window, 2);

    Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    ExpectPositionWrites(1);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000)) << "expected the window's place, rewritten";
    // The today line, the labels and the lines as at the first load, the list from today's entry with
    // the first row selected again: all of it in one grab.
    Image client;
    EXPECT_TRUE(Screen().WaitUntil([&] { return ShowsTheLoad(client = Screen().Grab(window), 24, 182, firstLoad); },
                                   Session::Timeout))
        << "expected the reload's display; the today line reads " << ReadTodayLine(client).value_or(-1)
        << ", the list shows " << Describe(ReadListRows(client));
    ExpectSameLook(WithoutTheList(client), WithoutTheList(firstLoad),
                   "the window beside the list as at the first load");
    EXPECT_EQ(Screen().PlacesShown(window), (std::vector<std::pair<int, int>>{{200, 100}}))
        << "expected the window never to leave (200, 100)";
    CloseAndExpectExit(window);
}

TEST_F(RefreshTest, DoubleClickAfterAMoveSavesTheNewPlaceAndStaysThere)
{
    const WindowId window = StartAt(layout::May1, 183);
    ASSERT_TRUE(Screen().Move(window, 320, 240, Session::Timeout)) << "the window manager did not move the window";

    Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    ExpectPositionWrites(1);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(240 * 15, 320 * 15))
        << "expected the new place, top 240 and left 320 pixels, in twips";
    // A click that the program handles after the reload: once it shows, the reload is over.
    SelectRow(window, 1);
    EXPECT_EQ(Screen().PlacesShown(window), (std::vector<std::pair<int, int>>{{200, 100}, {320, 240}}))
        << "expected the window to stay where it was moved";
    CloseAndExpectExit(window);
}

TEST_F(RefreshTest, ARefreshAfterTheScheduleGotShorterShowsOnlyTheNewRows)
{
    const WindowId window = StartAt(layout::Day181, 183);
    const Image firstLoad = Look(window);
    ASSERT_EQ(Describe(ReadListRows(firstLoad)), "181* 182");
    Files().Write("nittei.txt", CodedSchedule(182));

    Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    ExpectPositionWrites(1);
    Image client;
    EXPECT_TRUE(Screen().WaitUntil([&] { return ShowsTheLoad(client = Screen().Grab(window), 181, 181, firstLoad); },
                                   Session::Timeout))
        << "expected only entry 181 left in the list; it shows " << Describe(ReadListRows(client));
    EXPECT_EQ(Describe(ReadListRows(client)), "181*") << "expected the earlier load's row 182 gone";
    CloseAndExpectExit(window);
}

TEST_F(RefreshTest, TwoDoubleClicksInQuickSuccessionAreTwoWholeRefreshes)
{
    const WindowId window = StartAt(layout::Day181, 183);
    Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    ExpectPositionWrites(2);
    SelectRow(window, 1);

    // Rows that piled up from both refreshes would never go: wait for the two rows of one load.
    Image client;
    std::vector<ListRow> rows;
    Screen().WaitUntil([&] { return (rows = ReadListRows(client = Screen().Grab(window))).size() == 2; },
                       Session::Timeout);
    ASSERT_EQ(rows.size(), 2u) << "expected the two rows of day 181, once; the list shows " << Describe(rows);
    EXPECT_EQ(rows[0].Code, 181);
    EXPECT_EQ(rows[1].Code, 182);
    EXPECT_FALSE(ListScrolls(client)) << "expected no more rows than the two";
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000));
    CloseAndExpectExit(window);
}

}  // namespace
}  // namespace e2e
