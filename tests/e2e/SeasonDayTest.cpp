#include <gtest/gtest.h>

#include "tests/e2e/CodeStrip.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

constexpr int SeasonOver = -1;  // the row "終了"

// What the today line and the list show on a given local date, with a schedule of code strips.
struct SeasonDay {
    const char* Name;
    LocalTime Time;
    int Entries;
    std::optional<int> Today;  // nothing: the out-of-season notice
    std::vector<int> Rows;     // the rows that show, from the top, or the first of them
    bool Scrolls;              // more rows than show
};

const SeasonDay SeasonDays[] = {
    {"DayBeforeTheSeason", {"2009-04-06 12:00:00", "UTC"}, 183, std::nullopt, {0, 1, 2, 3, 4}, true},
    {"FirstDay", {"2009-04-07 00:00:00", "UTC"}, 183, 0, {0, 1, 2, 3, 4}, true},
    {"Day181", {"2009-10-05 23:59:00", "UTC"}, 183, 181, {181, 182}, false},
    {"Day182Of183Entries", {"2009-10-06 12:00:00", "UTC"}, 183, 182, {SeasonOver}, false},
    {"Day182Of186Entries", {"2009-10-06 12:00:00", "UTC"}, 186, 182, {SeasonOver, 183, 184, 185}, false},
    {"DayAfterTheSeason", {"2009-10-07 00:00:00", "UTC"}, 183, std::nullopt, {SeasonOver}, false},
    // Local midnight decides, not universal time: in Japan the season has begun while it is still
    // 2009-04-06 in UTC; in California its last day lasts while it is 2009-10-07 in UTC. The zones
    // are in the POSIX form, which needs no time zone database.
    {"FirstMinuteInJapan", {"2009-04-07 00:00:30", "JST-9"}, 183, 0, {0, 1, 2, 3, 4}, true},
    {"LastMinuteInCalifornia", {"2009-10-06 23:59:30", "PST8PDT,M3.2.0,M11.1.0"}, 183, 182, {SeasonOver}, false},
};

class SeasonDayTest : public ProgramTest, public ::testing::WithParamInterface<SeasonDay> {
protected:
    // The window on the season's first day with `text` as that day's entry: how the program draws
    // that text in the today line and in the list's first row.
    Image Showing(const std::string& text)
    {
        Files().Write("nittei.txt", text + "\r\n");
        Files().Write("ichi.txt", PositionFile(1500, 3000));
        Program().Start({layout::SeasonStart, {}, {}});
        const WindowId window = MainWindow();
        const Image look = Look(window);
        CloseAndExpectExit(window);
        return look;
    }
};

TEST_P(SeasonDayTest, TodayLineAndListShowTheDaysEntries)
{
    const SeasonDay& day = GetParam();
    const bool needsNotice = !day.Today;
    const bool needsMark = !day.Rows.empty() && day.Rows.front() == SeasonOver;
    const Image notice = needsNotice ? Showing(OutOfSeasonNotice) : Image();
    const Image mark = needsMark ? Showing(SeasonOverMark) : Image();

    StartWith(day.Entries, day.Time);
    const Image client = Look(MainWindow());

    if (day.Today) {
        EXPECT_EQ(ReadTodayLine(client), *day.Today) << "expected the today line to show entry " << *day.Today;
    } else {
        ExpectSameLook(client.Crop(TodayLineText()), notice.Crop(TodayLineText()),
                       "the today line to show the out-of-season notice");
    }

    const auto rows = ReadListRows(client);
    ASSERT_GE(rows.size(), day.Rows.size()) << "the list shows " << Describe(rows);
    if (!day.Scrolls) {
        EXPECT_EQ(rows.size(), day.Rows.size()) << "the list shows " << Describe(rows);
    }
    for (std::size_t row = 0; row < day.Rows.size(); ++row) {
        if (day.Rows[row] == SeasonOver)
            // The selection's colours follow the window's activation, which may come before or
            // after a grab, and shift the antialiased edges of the ink by a pixel or two.
            ExpectSameLook(InkOf(client, rows[row].Band), InkOf(mark, rows[row].Band),
                           "row " + std::to_string(row) + " to read the season's end mark", 8);
        else
            EXPECT_EQ(rows[row].Code, day.Rows[row]) << "row " << row << "; the list shows " << Describe(rows);
        EXPECT_EQ(rows[row].Selected, row == 0) << "row " << row << "; the list shows " << Describe(rows);
    }
    EXPECT_EQ(ListScrolls(client), day.Scrolls);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeasonDayTest, testing::ValuesIn(SeasonDays), tests::CaseName());

}  // namespace
}  // namespace e2e
