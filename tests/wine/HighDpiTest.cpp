// The Windows build at 144 DPI, a desktop scaled to 150 %: the window keeps its size in twips, so
// at 10 twips to a pixel its client area, controls, fonts and lines are half as large again as at
// 96 DPI, and the place it saves stays in twips.
#include <gtest/gtest.h>

#include "tests/e2e/CodeStrip.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/Session.h"
#include "tests/e2e/WindowReading.h"
#include "tests/e2e/WineLauncher.h"

namespace e2e {
namespace {

constexpr int TwipsPerPixel = 10;

int Pixel(int twips)
{
    return twips / TwipsPerPixel;
}

class HighDpiTest : public ::testing::Test {
protected:
    HighDpiTest() : launcher_(BRIMSEL_E2E_WINDOWS_PROGRAM, BRIMSEL_WINE_HIGH_DPI_PREFIX), session_(launcher_) {}

    void TearDown() override
    {
        if (HasFailure())
            session_.KeepEvidence("HighDpiTest");
    }

    // A grab of the client area once the list shows.
    Image Look(WindowId window)
    {
        Image image;
        const bool painted = session_.Screen().WaitUntil(
            [&] {
                image = session_.Screen().Grab(window);
                return image.Width() == Pixel(3180) && image.At(Pixel(120) + 230, Pixel(960) + 60) == layout::ListBackground;
            },
            Session::Timeout);
        if (!painted)
            throw std::runtime_error("expected the window to show its list within 15 s");
        return image;
    }

    WineLauncher launcher_;
    Session session_;
};

struct Line {
    const char* Name;
    int FromX, FromY, ToX, ToY;
};

const Line Lines[] = {
    {"Line1", 720, 200, 3120, 200},   {"Line2", 200, 200, 80, 200},   {"Line3", 80, 600, 80, 200},
    {"Line4", 80, 600, 3120, 600},    {"Line5", 3120, 200, 3120, 600}, {"Line6", 1000, 800, 3120, 800},
    {"Line7", 3120, 800, 3120, 1080}, {"Line8", 240, 800, 80, 800},   {"Line9", 80, 1080, 80, 800},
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
    for (const Line& line : Lines)
        for (int x = Pixel(std::min(line.FromX, line.ToX)); x <= Pixel(std::max(line.FromX, line.ToX)); ++x)
            for (int y = Pixel(std::min(line.FromY, line.ToY)); y <= Pixel(std::max(line.FromY, line.ToY)); ++y)
                ASSERT_EQ(client.At(x, y), layout::LineColour) << line.Name << " at (" << x << ", " << y << ")";
    EXPECT_EQ(client.At(Pixel(200) + 2, Pixel(200)), layout::Background) << "the gap in the today frame's top edge";
    EXPECT_EQ(client.At(1500 / TwipsPerPixel, Pixel(700)), layout::Background) << "between the two frames";

    // The today line in its 9-point bold font: a code strip's blocks are 18 pixels high at 144 DPI
    // (12 at 96 DPI), less the font's own margins.
    const Rect todayLine{Pixel(120), Pixel(360), 290, Pixel(600) - Pixel(360)};
    EXPECT_EQ(ReadCodeStrip(client, todayLine), 24);
    int inkRows = 0;
    for (int y = todayLine.Y; y < todayLine.Y + todayLine.Height; ++y)
        inkRows += HasInk(client, {todayLine.X, y, todayLine.Width, 1}) ? 1 : 0;
    EXPECT_GE(inkRows, 14) << "expected the today line's font scaled to 144 DPI";

    // A refresh: the place goes out in twips and comes back unchanged.
    const Rect before = session_.Screen().ClientGeometry(window);
    session_.Screen().DoubleClick(window, Pixel(3000), Pixel(480));
    ASSERT_TRUE(session_.Screen().WaitUntil([&] { return session_.Writes().Replacements("ichi.txt") == 1; },
                                            Session::Timeout))
        << "expected the double-click to rewrite ichi.txt";
    EXPECT_EQ(session_.Files().Read("ichi.txt"), PositionFile(1500, 3000));
    EXPECT_EQ(session_.Screen().ClientGeometry(window), before) << "expected the window to stay where it was";

    session_.Screen().Close(window);
    EXPECT_EQ(session_.WaitForExit(), 0);
    EXPECT_EQ(session_.Files().Read("ichi.txt"), PositionFile(1500, 3000));
}

}  // namespace
}  // namespace e2e
