#include <gtest/gtest.h>

#include "tests/e2e/CodeStrip.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/WindowReading.h"

namespace e2e {
namespace {

const LocalTime May1{"2009-05-01 12:00:00", "UTC"};

// A line in twips as the layout gives it; every pixel between its ends must be the line colour.
struct Line {
    const char* Name;
    int FromX, FromY, ToX, ToY;
};

const Line Lines[] = {
    {"Line1", 720, 200, 3120, 200},   {"Line2", 200, 200, 80, 200},   {"Line3", 80, 600, 80, 200},
    {"Line4", 80, 600, 3120, 600},    {"Line5", 3120, 200, 3120, 600}, {"Line6", 1000, 800, 3120, 800},
    {"Line7", 3120, 800, 3120, 1080}, {"Line8", 240, 800, 80, 800},   {"Line9", 80, 1080, 80, 800},
};

int Pixel(int twips)
{
    return (twips + layout::TwipsPerPixel / 2) / layout::TwipsPerPixel;
}

class NormalStartTest : public ProgramTest {};

TEST_F(NormalStartTest, ShowsAtTheSavedPlaceWithTodaysEntryAndTheRestOfTheSeason)
{
    StartWith(183, May1, 1500, 3000);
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

TEST_F(NormalStartTest, ColoursAndFrameLinesStandWhereTheLayoutPutsThem)
{
    StartWith(183, May1);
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

    for (const Line& line : Lines) {
        const int x0 = Pixel(std::min(line.FromX, line.ToX)), x1 = Pixel(std::max(line.FromX, line.ToX));
        const int y0 = Pixel(std::min(line.FromY, line.ToY)), y1 = Pixel(std::max(line.FromY, line.ToY));
        int gaps = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                gaps += client.At(x, y) == layout::LineColour ? 0 : 1;
        EXPECT_EQ(gaps, 0) << line.Name << " from (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1
                           << "): expected every pixel " << Describe(layout::LineColour) << "; " << gaps
                           << " are not";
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
