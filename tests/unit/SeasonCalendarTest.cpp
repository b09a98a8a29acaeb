#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "FakeHost.h"
#include "platform/SystemClock.h"
#include "schedule/SeasonCalendar.h"

using namespace std::chrono;

namespace {

struct CalendarCase {
    year_month_day today;
    float dayIndex;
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

INSTANTIATE_TEST_SUITE_P(Dates, SeasonCalendarTest,
                         testing::Values(CalendarCase{2009y / April / 6, 0, 1},
                                         CalendarCase{2009y / April / 7, 0, 0},
                                         CalendarCase{2009y / April / 8, 1, 0},
                                         CalendarCase{2009y / July / 1, 85, 0},
                                         CalendarCase{2009y / October / 5, 181, 0},
                                         CalendarCase{2009y / October / 6, 182, 0},
                                         CalendarCase{2009y / October / 7, 182, 1},
                                         CalendarCase{2009y / December / 31, 182, 1},
                                         CalendarCase{2009y / January / 1, 0, 1},
                                         CalendarCase{2010y / April / 7, 182, 1},
                                         CalendarCase{2008y / April / 7, 0, 1},
                                         CalendarCase{1970y / January / 1, 0, 1},
                                         CalendarCase{2100y / February / 28, 182, 1}));

// The day turns at local midnight, not at midnight in UTC.
TEST(LocalDate, TurnsAtLocalMidnight)
{
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    const std::time_t lastSecondOfApril6InTokyo = 1239030000 - 1;  // 2009-04-06 14:59:59 UTC
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo), 2009y / April / 6);
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo + 1), 2009y / April / 7);
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo + 86399), 2009y / April / 7);

    setenv("TZ", "America/Los_Angeles", 1);
    tzset();
    EXPECT_EQ(platform::LocalDate(lastSecondOfApril6InTokyo + 1), 2009y / April / 6);
    unsetenv("TZ");
    tzset();
}

}  // namespace
