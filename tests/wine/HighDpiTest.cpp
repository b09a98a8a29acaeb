// The Windows build at 144 DPI, a desktop scaled to 150 %: the window keeps its size in twips, so
// at 10 twips to a pixel its client area, controls, fonts and lines are half as large again as at
// 96 DPI, and the place it saves stays in twips.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/e2e/CodeStrip.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/Session.h"
#include "tests/e2e/WindowReading.h"
#include "tests/e2e/WineLauncher.h"

namespace e2e {
namespace {

constexpr int TwipsPerPixel = 10;

constexpr int Pixel(int twips)
{
    return twips / TwipsPerPixel;
}

class HighDpiTest : public ::testing::Test {
protected:
    HighDpiTest() : launcher_(BRIMSEL_E2E_WINDOWS_PROGRAM, BRIMSEL_WINE_HIGH_DPI_PREFIX, {}, {}), session_(launcher_) {}

    void TearDown() override
    {
        if (HasFailure())
            session_.KeepEvidence("HighDpiTest");
    }

    // A grab of the client area once the form and the list show: the list's background, the frames'
    // lines and the today line's entry.
    Image Look(WindowId window)
    {
        Image image;
        const bool painted = session_.Screen().WaitUntil(
            [&] {
                image = session_.Screen().Grab(window);
                return image.Width() == Pixel(3180) &&
                       image.At(Pixel(120) + 230, Pixel(960) + 60) == layout::ListBackground &&
                       image.At(Pixel(1500), Pixel(200)) == layout::LineColour &&
                       image.At(Pixel(1500), Pixel(600)) == layout::LineColour && ReadCodeStrip(image, TodayLine) == 24;
            },
            Session::Timeout);
        if (!painted)
            throw std::runtime_error("expected the window to show its frames, today line and list within 15 s");
        return image;
    }

    static constexpr Rect TodayLine{Pixel(120), Pixel(360), 290, Pixel(600) - Pixel(360)};
    // The list's first row, inside its border.
    static constexpr Rect FirstRow{Pixel(120) + 3, Pixel(960) + 3, 260, 15};

    WineLauncher launcher_;
    Session session_;
};

TEST_F(HighDpiTest, EverythingScalesAndThePlaceStaysInTwips)
{
    session_.Files().Write("nittei.txt", CodedSchedule(183));
    session_.Files().Write("ichi.txt", PositionFile(1500, 3000));
    session_.Start({{"2009-05-01 12:00:00", "UTC"}, {}, {}});
    const WindowId window = session_.WaitForMainWindow();
    const Image client = Look(window);

    EXPECT_EQ(client.Width(), 318);
    EXPECT_EQ(client.Height(), 250);
    for (const layout::Line& line : layout::Lines)
        for (int x = Pixel(std::min(line.FromX, line.ToX)); x <= Pixel(std::max(line.FromX, line.ToX)); ++x)
            for (int y = Pixel(std::min(line.FromY, line.ToY)); y <= Pixel(std::max(line.FromY, line.ToY)); ++y)
                ASSERT_EQ(client.At(x, y), layout::LineColour) << line.Name << " at (" << x << ", " << y << ")";
    EXPECT_EQ(client.At(Pixel(200) + 2, Pixel(200)), layout::Background) << "the gap in the today frame's top edge";
    EXPECT_EQ(client.At(1500 / TwipsPerPixel, Pixel(700)), layout::Background) << "between the two frames";

    // The today line in its 9-point bold font: a code strip's blocks are 18 pixels high at 144 DPI
    // (12 at 96 DPI), less the font's own margins.
    EXPECT_EQ(ReadCodeStrip(client, TodayLine), 24);
    int inkRows = 0;
    for (int y = TodayLine.Y; y < TodayLine.Y + TodayLine.Height; ++y)
        inkRows += HasInk(client, {TodayLine.X, y, TodayLine.Width, 1}) ? 1 : 0;
    EXPECT_GE(inkRows, 14) << "expected the today line's font scaled to 144 DPI";
    const auto todayPitch = CodeStripPitch(client, TodayLine);
    const auto listPitch = CodeStripPitch(client, FirstRow);
    // A full-width cell is the font's size, 18 pixels for 9 points and 17 for 8.25, or a pixel more
    // (the rasterizer's rounding, a bold made from a regular face).
    ASSERT_TRUE(todayPitch && listPitch) << "expected code strips in the today line and the list's first row";
    EXPECT_GE(*todayPitch, 18);
    EXPECT_LE(*todayPitch, 19);
    EXPECT_GE(*listPitch, 17);
    EXPECT_LE(*listPitch, 18);

    // A refresh: the place goes out in twips and comes back unchanged.
    const Rect before = session_.Screen().ClientGeometry(window);
    session_.Screen().DoubleClick(window, Pixel(3000), Pixel(480));
    ASSERT_TRUE(
        session_.Screen().WaitUntil([&] { return session_.Writes().Replacements("ichi.txt") == 1; }, Session::Timeout))
        << "expected the double-click to rewrite ichi.txt";
    EXPECT_EQ(session_.Files().Read("ichi.txt"), PositionFile(1500, 3000));
    EXPECT_EQ(session_.Screen().ClientGeometry(window), before) << "expected the window to stay where it was";

    session_.Screen().Close(window);
    EXPECT_EQ(session_.WaitForExit(), 0);
    EXPECT_EQ(session_.Files().Read("ichi.txt"), PositionFile(1500, 3000));
}

}  // namespace
}  // namespace e2e
