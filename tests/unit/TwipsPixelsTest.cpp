#include <gtest/gtest.h>

#include <string>

#include "placement/TwipsPixels.h"

namespace {

// The client area, 3180 x 2505 twips, as Windows sizes it at each DPI from 100 % to 300 %: the
// half pixel of 2505 twips at 144 and 240 DPI goes down.
struct ClientAreaCase {
    int Dpi, Width, Height;
};

TEST(TwipsPixelsTest, GivesTheClientAreaOfEveryDpi)
{
    const ClientAreaCase cases[] = {{96, 212, 167},  {120, 265, 209}, {144, 318, 250}, {168, 371, 292}, {192, 424, 334},
                                    {216, 477, 376}, {240, 530, 417}, {264, 583, 459}, {288, 636, 501}};
    for (const ClientAreaCase& c : cases) {
        SCOPED_TRACE("DPI " + std::to_string(c.Dpi));
        EXPECT_EQ(placement::TwipsToPixels(3180, c.Dpi), c.Width);
        EXPECT_EQ(placement::TwipsToPixels(2505, c.Dpi), c.Height);
    }
}

TEST(TwipsPixelsTest, PutsEachEdgeOnItsOwnPixelAndAHalfPixelDown)
{
    // Line3 at x 80 twips: 6.67 pixels at 120 DPI is pixel 7, not the 6 of 5.33 logical pixels scaled.
    EXPECT_EQ(placement::TwipsToPixels(80, 120), 7);
    // Label2's bottom edge at 615 twips: 61.5 pixels at 150 %, as Windows rounds it.
    EXPECT_EQ(placement::TwipsToPixels(615, 144), 61);
    // A half pixel goes down on both sides of zero, so that a place and its mirror stay a pixel apart.
    EXPECT_EQ(placement::TwipsToPixels(7.5, 96), 0);
    EXPECT_EQ(placement::TwipsToPixels(-7.5, 96), -1);
    EXPECT_EQ(placement::TwipsToPixels(1515, 120), 126);
}

TEST(TwipsPixelsTest, TakesEveryPixelBackToItselfThroughTwips)
{
    for (int dpi = 96; dpi <= 288; dpi += 24) {
        for (int pixel = -2000; pixel <= 2000; ++pixel) {
            const float twips = placement::PixelsToTwips(pixel, dpi);
            ASSERT_EQ(placement::TwipsToPixels(twips, dpi), pixel) << "DPI " << dpi << ", " << twips << " twips";
        }
    }
}

}  // namespace
