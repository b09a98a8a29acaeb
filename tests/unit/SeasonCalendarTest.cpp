/*
 * Checks the two steps from a moment in time to a day of the season: a moment becomes a date in
 * the local time zone, and a date becomes a day index with a flag for dates outside the season.
 * The index is checked over a table of dates, each handed to ComputeDayIndex through a fixed
 * clock. The local date is checked on either side of a midnight, with TZ set for the whole process
 * and taken out again at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/SystemClock.h"
#include "schedule/SeasonCalendar.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/FakeHost.h"

using namespace std::chrono;

namespace {

using tests::PrintTo;

struct CalendarCase {
    const char* Name;
    year_month_day today;
    // Days since April 7, 2009, held within 0 to 182. July 1 gives 24 + 31 + 30 = 85.
    float dayIndex;
    // 1 outside the season. It alone tells October 7 from October 6, since both have index 182.
    int outOfSeason;
};

class SeasonCalendarTest : public testing::TestWithParam<CalendarCase> {};

TEST_P(SeasonCalendarTest, GivesTheDayOfTheSeasonAndClampsOutsideIt)
{
    const CalendarCase& c = GetParam();
    const schedule::SeasonDay day = schedule::ComputeDayIndex(tests::FixedClock(c.today));
    EXPECT_EQ(day.DayIndex, c.dayIndex);
    EXPECT_EQ(day.OutOfSeason, c.outOfSeason);
}

const CalendarCase CalendarCases[] = {
    {"TheDayBeforeTheSeason", 2009y / April / 6, 0, 1},
    {"TheFirstDay", 2009y / April / 7, 0, 0},
    {"TheSecondDay", 2009y / April / 8, 1, 0},
    {"July1", 2009y / July / 1, 85, 0},
    {"TheDayBeforeTheLast", 2009y / October / 5, 181, 0},
    {"TheLastDay", 2009y / October / 6, 182, 0},
    {"TheDayAfterTheLast", 2009y / October / 7, 182, 1},
    {"TheYearsLastDay", 2009y / December / 31, 182, 1},
    {"TheYearsFirstDay", 2009y / January / 1, 0, 1},
    {"TheSeasonsFirstDayAYearLater", 2010y / April / 7, 182, 1},
    {"TheSeasonsFirstDayAYearBefore", 2008y / April / 7, 0, 1},
    {"TheEpoch", 1970y / January / 1, 0, 1},
    {"ADayOf2100", 2100y / February / 28, 182, 1},
};

INSTANTIATE_TEST_SUITE_P(Dates, SeasonCalendarTest, testing::ValuesIn(CalendarCases), tests::CaseName());

// Time zones in the POSIX form, which both C libraries the program runs on understand.
void SetTimeZone(const char* zone)
{
#ifdef _WIN32
    _putenv_s("TZ", zone ? zone : "");
    _tzset();
#else
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    // The C library may still hold the zone it read before, so it has to read TZ again.
    tzset();
#endif
}

// The day turns at local midnight, not at midnight in UTC.
TEST(LocalDate, TurnsAtLocalMidnight)
{
    // POSIX counts the offset westward, so -9 is nine hours ahead of UTC.
    SetTimeZone("JST-9");
    const std::time_t lastSecondOfApril6InTokyo = 1239030000 - 1;  // 2009-04-06 14:59:59 UTC
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo), 2009y / April / 6);
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo + 1), 2009y / April / 7);
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo + 86399), 2009y / April / 7);

    // The moment that began April 7 in Tokyo, 15:00 UTC, is 07:00 on April 6 here.
    SetTimeZone("PST8");
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo + 1), 2009y / April / 6);
    // Later tests in this process must not inherit this zone.
    SetTimeZone(nullptr);
}

}  // namespace
