#include <gtest/gtest.h>

#include "tests/e2e/CodeStrip.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"

namespace e2e {
namespace {

using layout::Pixel;

class NormalStartTest : public ProgramTest {};

TEST_F(NormalStartTest, ShowsAtTheSavedPlaceWithTodaysEntryAndTheRestOfTheSeason)
{
    StartWith(183, layout::May1, 1500, 3000);
    const WindowId window = MainWindow();
    const Image client = Look(window);

    EXPECT_EQ(Screen().PlacesShown(window), (std::vector<std::pair<int, int>>{{200, 100}}))
        << "expected the frame to show at (200, 100) only, the place of ichi.txt (top 1500, left 3000 twips)";
    EXPECT_EQ(client.Width(), layout::ClientWidth);
    EXPECT_EQ(client.Height(), layout::ClientHeight);

    EXPECT_EQ(ReadTodayLine(client), 24) << "expected the today line to show entry 24 on 2009-05-01";
    const auto rows = ReadListRows(client);
    ASSERT_GE(rows.size(), 5u) << "expected the list to show entries 24 and on; it shows " << Describe(rows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].Code, 24 + static_cast<int>(row)) << "row " << row << "; the list shows " << Describe(rows);
        EXPECT_EQ(rows[row].Selected, row == 0) << "row " << row << "; the list shows " << Describe(rows);
    }
    EXPECT_TRUE(ListScrolls(client)) << "expected a scroll bar for the 159 rows";
}

// A full-width character is as wide as the font's size: 12 pixels in the today line's 9 points,
// 11 in the list's 8.25, at 96 dots per inch; a rasterizer may round the advance up by a pixel, and
// a bold face made from a regular one adds one. A code strip's cells measure it.
TEST_F(NormalStartTest, TheTodayLineAndTheListDrawInTheirFontSizes)
{
    StartWith(183, layout::May1);
    const Image client = Look(MainWindow());
    const auto rows = ReadListRows(client);
    ASSERT_GE(rows.size(), 2u) << "the list shows " << Describe(rows);
    const auto todayLine = CodeStripPitch(client, TodayLineText());
    const auto listRow = CodeStripPitch(client, rows[1].Band);
    ASSERT_TRUE(todayLine && listRow) << "expected code strips in the today line and the list's second row";
    EXPECT_GE(*todayLine, 12);
    EXPECT_LE(*todayLine, 13);
    EXPECT_GE(*listRow, 11);
    EXPECT_LE(*listRow, 12);
    EXPECT_LT(*listRow, *todayLine) << "expected the list's font smaller than the today line's";
}

TEST_F(NormalStartTest, ColoursAndFrameLinesStandWhereTheLayoutPutsThem)
{
    StartWith(183, layout::May1);
    const Image client = Look(MainWindow());

    struct Sample {
        const char* Where;
        int X, Y;
        Rgb Colour;
    };
    const Sample samples[] = {
        {"background, top left corner", 1, 1, layout::Background},
        {"background, right of the frames", 210, 30, layout::Background},
        {"background, below the list", 100, 162, layout::Background},
        {"background, between the frames", 100, 47, layout::Background},
        {"inside the today frame, right of the text", 195, 28, layout::Background},
        {"list background, right of the rows' text", 160, 120, layout::ListBackground},
    };
    for (const Sample& sample : samples)
        EXPECT_EQ(client.At(sample.X, sample.Y), sample.Colour)
            << sample.Where << " at (" << sample.X << ", " << sample.Y << "): expected " << Describe(sample.Colour)
            << ", saw " << Describe(client.At(sample.X, sample.Y));

    EXPECT_EQ(InkColour(client, TodayLineText()), layout::TodayLineText) << "the today line's text colour";
    const auto rows = ReadListRows(client);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(InkColour(client, rows[1].Band), layout::ListText) << "the text colour of the list's second row";

    for (const layout::Line& line : layout::Lines) {
        const int x0 = Pixel(std::min(line.FromX, line.ToX)), x1 = Pixel(std::max(line.FromX, line.ToX));
        const int y0 = Pixel(std::min(line.FromY, line.ToY)), y1 = Pixel(std::max(line.FromY, line.ToY));
        int gaps = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                gaps += client.At(x, y) == layout::LineColour ? 0 : 1;
        EXPECT_EQ(gaps, 0) << line.Name << " from (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1
                           << "): expected every pixel " << Describe(layout::LineColour) << "; " << gaps << " are not";
    }

    // The top edges are open where the headings stand.
    struct Gap {
        const char* Heading;
        int FromX, ToX, Y;  // twips
    };
    for (const Gap& gap : {Gap{"Today", 200, 720, 200}, Gap{"Schedule", 240, 1000, 800}}) {
        int linePixels = 0;
        for (int x = Pixel(gap.FromX) + 1; x < Pixel(gap.ToX); ++x)
            linePixels += client.At(x, Pixel(gap.Y)) == layout::LineColour ? 1 : 0;
        EXPECT_EQ(linePixels, 0) << "expected the top edge open where \"" << gap.Heading << "\" stands, x "
                                 << Pixel(gap.FromX) << " to " << Pixel(gap.ToX) << " at y " << Pixel(gap.Y);
        EXPECT_TRUE(HasInk(client, {Pixel(gap.FromX) + 2, Pixel(gap.Y) - 6, Pixel(gap.ToX) - Pixel(gap.FromX) - 4, 12}))
            << "expected the heading \"" << gap.Heading << "\" in the gap";
    }
    // The schedule frame's sides stop beside the top of the list: no line below y 1080.
    for (const int x : {Pixel(80), Pixel(3120)})
        for (int y = Pixel(1080) + 2; y < layout::ClientHeight; ++y)
            ASSERT_NE(client.At(x, y), layout::LineColour)
                << "a line below the schedule frame's side at (" << x << ", " << y << ")";
}

}  // namespace
}  // namespace e2e
