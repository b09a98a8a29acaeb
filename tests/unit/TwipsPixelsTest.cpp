#include <gtest/gtest.h>

#include <string>

#include "placement/PlaceablePixels.h"
#include "placement/TwipsPixels.h"

namespace {

// At every DPI a scale offers (100 % to 300 % in steps of 25 %), a place of twips that lies exactly
// half-way between two pixels: it goes down to the lower pixel, on either side of 0, and a hundredth
// of a twip either way decides it.
struct HalfPixel {
    int dpi;
    float twips;  // at pixel + 0.5
    int pixel;
};

const HalfPixel HalfPixels[] = {
    {96, 7.5f, 0}, {120, 6, 0}, {144, 5, 0},  {168, 30, 3},   {192, 3.75f, 0},
    {216, 10, 1},  {240, 3, 0}, {264, 30, 5}, {288, 2.5f, 0},
};

TEST(TwipsPixels, AnEdgeHalfWayBetweenTwoPixelsGoesDown)
{
    for (const HalfPixel& c : HalfPixels) {
        SCOPED_TRACE(std::to_string(c.dpi) + " DPI, " + std::to_string(c.twips) + " twips");
        EXPECT_EQ(placement::TwipsToPixels(c.twips, c.dpi), c.pixel);
        EXPECT_EQ(placement::TwipsToPixels(c.twips - 0.01, c.dpi), c.pixel);
        EXPECT_EQ(placement::TwipsToPixels(c.twips + 0.01, c.dpi), c.pixel + 1);
        EXPECT_EQ(placement::TwipsToPixels(-c.twips, c.dpi), -c.pixel - 1);
        EXPECT_EQ(placement::TwipsToPixels(-c.twips + 0.01, c.dpi), -c.pixel);
        EXPECT_EQ(placement::TwipsToPixels(-c.twips - 0.01, c.dpi), -c.pixel - 1);
    }
}

// The client area, 3180 x 2505 twips, as Windows sizes it at each DPI: the half pixel of 2505
// twips at 144 and 240 DPI goes down.
struct ClientArea {
    int dpi, width, height;
};

const ClientArea ClientAreas[] = {
    {96, 212, 167},  {120, 265, 209}, {144, 318, 250}, {168, 371, 292}, {192, 424, 334},
    {216, 477, 376}, {240, 530, 417}, {264, 583, 459}, {288, 636, 501},
};

TEST(TwipsPixels, TheClientAreaIsWindowsOwnAtEveryDpi)
{
    for (const ClientArea& c : ClientAreas) {
        SCOPED_TRACE(std::to_string(c.dpi) + " DPI");
        EXPECT_EQ(placement::TwipsToPixels(3180, c.dpi), c.width);
        EXPECT_EQ(placement::TwipsToPixels(2505, c.dpi), c.height);
    }
}

// A place saved from a window on a pixel reopens on that very pixel, at every DPI and for every
// pixel that a window system can place.
TEST(TwipsPixels, EveryPlaceablePixelComesBackThroughItsTwips)
{
    for (const HalfPixel& c : HalfPixels) {
        int wrong = 0;
        for (auto pixel = static_cast<int>(placement::LowestPixel); pixel <= placement::HighestPixel; ++pixel) {
            const float twips = placement::PixelsToTwips(pixel, c.dpi);
            if (placement::TwipsToPixels(twips, c.dpi) != pixel && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << pixel << " at " << c.dpi << " DPI reads back as "
                              << placement::TwipsToPixels(twips, c.dpi) << " from " << twips << " twips";
        }
        EXPECT_EQ(wrong, 0) << c.dpi << " DPI";
    }
}

}  // namespace
