/*
 * Runs ShowSchedule on numbered entries and compares what it leaves in a recording window: the
 * heading, today's line, the rows and the selected row. Each case gives the day, the out-of-season
 * flag and the number of entries, and the entry at index i reads "e" and i, so a row that is off
 * by one shows at once. The window starts with content of its own, which the call has to replace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/ShowSchedule.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/RecordingWindow.h"

namespace {

using tests::PrintTo;

const std::string OutOfSeason = "期間外です。";
const std::string SeasonOver = "終了";

std::string Entry(int index)
{
    return std::string(1, 'e').append(std::to_string(index));
}

// Both ends are included: Entries(0, 182) gives 183 rows.
std::vector<std::string> Entries(int first, int last)
{
    std::vector<std::string> rows;
    for (int i = first; i <= last; ++i)
        rows.push_back(Entry(i));
    return rows;
}

std::vector<std::string> Prepend(std::string first, std::vector<std::string> rest)
{
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

struct ShowCase {
    const char* Name;
    float dayIndex;
    std::int16_t outOfSeason;
    float entryCount;
    // Empty where the season is on but the file has no entry for today, as on day 50 of a file
    // with 40.
    std::string todayLine;
    std::vector<std::string> rows;
};

class ShowScheduleTest : public testing::TestWithParam<ShowCase> {};

TEST_P(ShowScheduleTest, ShowsTodayAndTheDaysFromTodayOn)
{
    const ShowCase& c = GetParam();
    schedule::ScheduleEntries entries;
    for (int i = 0; i < static_cast<int>(c.entryCount); ++i)
        entries.Store(i, Entry(i));
    tests::RecordingWindow window;
    window.heading = "";
    // A row left from before must be gone afterwards, even where no new row takes its place.
    window.rows = {"row of an earlier load"};

    schedule::ShowSchedule({c.dayIndex, c.outOfSeason}, entries, c.entryCount, window);

    EXPECT_EQ(window.heading, "Today");
    EXPECT_EQ(window.todayLine, c.todayLine);
    EXPECT_EQ(window.rows, c.rows);
    // The first row is selected, and -1 stands for no selection when the list is empty.
    EXPECT_EQ(window.selected, c.rows.empty() ? -1 : 0);
}

// On index 182 the closing row takes the place of today's entry in the list, while today's line
// still shows "e182" if the season is on. Entries from 183 on follow that row. Before the season
// the list starts at entry 0, although today's line says that the date is outside it.
const ShowCase ShowCases[] = {
    {"BeforeTheSeason", 0, 1, 183, OutOfSeason, Entries(0, 182)},
    {"FirstDay", 0, 0, 183, "e0", Entries(0, 182)},
    {"DayBeforeTheLast", 181, 0, 183, "e181", Entries(181, 182)},
    {"LastDay", 182, 0, 183, "e182", {SeasonOver}},
    {"LastDayWithEntriesBeyond", 182, 0, 186, "e182", Prepend(SeasonOver, Entries(183, 185))},
    {"AfterTheSeason", 182, 1, 183, OutOfSeason, {SeasonOver}},
    {"AfterTheSeasonWithAnEmptyFile", 182, 1, 0, OutOfSeason, {SeasonOver}},
    {"LastDayWithAShortFile", 182, 0, 100, "", {SeasonOver}},
    {"FullCapacity", 0, 0, 366, "e0", Entries(0, 365)},
    {"NoEntryForTodayOrLater", 50, 0, 40, "", {}},
    {"EmptyFileInTheSeason", 0, 0, 0, "", {}},
};

INSTANTIATE_TEST_SUITE_P(Days, ShowScheduleTest, testing::ValuesIn(ShowCases), tests::CaseName());

}  // namespace
