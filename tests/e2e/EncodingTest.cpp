// A schedule as today's editors save it shows the very window that the same schedule in code page
// 932 shows, and characters that code page 932 lacks show alike from UTF-8 and UTF-16.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/EncodedSeasons.h"

namespace e2e {
namespace {

// The client area without the list's selected row, whose colours follow whether the window is the
// active one, which the window manager decides in its own time; the row shows the today line's
// entry, which is compared all the same.
Image WithoutTheSelectedRow(const Image& client)
{
    Image rest = client;
    const int farRight = layout::List.X + layout::List.Width - 30;
    for (int y = layout::List.Y; y < layout::List.Y + layout::List.Height; ++y) {
        if (client.At(farRight, y) == layout::ListBackground)
            continue;
        for (int x = layout::List.X; x < layout::List.X + layout::List.Width; ++x)
            rest.Set(x, y, {});
    }
    return rest;
}

class EncodingTest : public ProgramTest {
protected:
    // The window on the season's first day with `schedule` as the schedule file.
    Image Showing(const std::string& schedule)
    {
        Files().Write("nittei.txt", schedule);
        Files().Write("ichi.txt", PositionFile(1500, 3000));
        Program().Start({layout::SeasonStart, {}, {}});
        const WindowId window = MainWindow();
        const Image look = WithoutTheSelectedRow(Look(window));
        CloseAndExpectExit(window);
        return look;
    }
};

TEST_F(EncodingTest, TheSameSeasonInEveryEncodingShowsTheSameWindow)
{
    const std::vector<tests::EncodedSeason> seasons = tests::EncodedSeasons();
    const Image inCodePage932 = Showing(seasons.front().bytes);
    for (const tests::EncodedSeason& season : seasons) {
        SCOPED_TRACE(season.Name);
        ExpectSameLook(Showing(season.bytes), inCodePage932, std::string("the season as in code page 932"));
    }
}

TEST_F(EncodingTest, CharactersBeyondCodePage932ShowAlikeFromEveryUnicodeEncoding)
{
    const Image inUtf8 = Showing("⚾,𠮷,①\r\n");
    ExpectSameLook(Showing(tests::Utf16WithMark(u"⚾,𠮷,①\r\n", true)), inUtf8, "the characters as in UTF-8");
    ExpectSameLook(Showing("\xEF\xBB\xBF⚾,𠮷,\x87\x40\r\n"), Showing("⚾,𠮷,\uFFFD@\r\n"),
                   "a byte that is no UTF-8 as the replacement character");
    EXPECT_NE(Showing("⚾\r\n").Crop(TodayLineText()), Showing("\r\n").Crop(TodayLineText()))
        << "the today line shows nothing of ⚾";
}

}  // namespace
}  // namespace e2e
