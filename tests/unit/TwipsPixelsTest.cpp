#include <gtest/gtest.h>

#include "placement/PlaceablePixels.h"
#include "placement/TwipsPixels.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace {

using tests::PrintTo;

// At every DPI a scale offers (100 % to 300 % in steps of 25 %), a place of twips that lies exactly
// half-way between two pixels: it goes down to the lower pixel, on either side of 0, and a hundredth
// of a twip either way decides it.
struct HalfPixel {
    const char* Name;
    int dpi;
    float twips;  // at pixel + 0.5
    int pixel;
};

const HalfPixel HalfPixels[] = {
    {"Dpi96", 96, 7.5f, 0}, {"Dpi120", 120, 6, 0},     {"Dpi144", 144, 5, 0},
    {"Dpi168", 168, 30, 3}, {"Dpi192", 192, 3.75f, 0}, {"Dpi216", 216, 10, 1},
    {"Dpi240", 240, 3, 0},  {"Dpi264", 264, 30, 5},    {"Dpi288", 288, 2.5f, 0},
};

class TwipsPixelsTest : public testing::TestWithParam<HalfPixel> {};

TEST_P(TwipsPixelsTest, AnEdgeHalfWayBetweenTwoPixelsGoesDown)
{
    const HalfPixel& c = GetParam();
    EXPECT_EQ(placement::TwipsToPixels(c.twips, c.dpi), c.pixel);
    EXPECT_EQ(placement::TwipsToPixels(c.twips - 0.01, c.dpi), c.pixel);
    EXPECT_EQ(placement::TwipsToPixels(c.twips + 0.01, c.dpi), c.pixel + 1);
    EXPECT_EQ(placement::TwipsToPixels(-c.twips, c.dpi), -c.pixel - 1);
    EXPECT_EQ(placement::TwipsToPixels(-c.twips + 0.01, c.dpi), -c.pixel);
    EXPECT_EQ(placement::TwipsToPixels(-c.twips - 0.01, c.dpi), -c.pixel - 1);
}

// A place saved from a window on a pixel reopens on that very pixel, for every pixel that a window
// system can place.
TEST_P(TwipsPixelsTest, EveryPlaceablePixelComesBackThroughItsTwips)
{
    const int dpi = GetParam().dpi;
    int wrong = 0;
    for (auto pixel = static_cast<int>(placement::LowestPixel); pixel <= placement::HighestPixel; ++pixel) {
        const float twips = placement::PixelsToTwips(pixel, dpi);
        if (placement::TwipsToPixels(twips, dpi) != pixel && ++wrong <= 3)
            ADD_FAILURE() << "pixel " << pixel << " reads back as " << placement::TwipsToPixels(twips, dpi) << " from "
                          << twips << " twips";
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, TwipsPixelsTest, testing::ValuesIn(HalfPixels), tests::CaseName());

// The client area, 3180 x 2505 twips, as Windows sizes it at each DPI: the half pixel of 2505
// twips at 144 and 240 DPI goes down.
struct ClientArea {
    const char* Name;
    int dpi, width, height;
};

const ClientArea ClientAreas[] = {
    {"Dpi96", 96, 212, 167},   {"Dpi120", 120, 265, 209}, {"Dpi144", 144, 318, 250},
    {"Dpi168", 168, 371, 292}, {"Dpi192", 192, 424, 334}, {"Dpi216", 216, 477, 376},
    {"Dpi240", 240, 530, 417}, {"Dpi264", 264, 583, 459}, {"Dpi288", 288, 636, 501},
};

class ClientAreaTest : public testing::TestWithParam<ClientArea> {};

TEST_P(ClientAreaTest, TheClientAreaIsWindowsOwnAtEveryDpi)
{
    EXPECT_EQ(placement::TwipsToPixels(3180, GetParam().dpi), GetParam().width);
    EXPECT_EQ(placement::TwipsToPixels(2505, GetParam().dpi), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Scales, ClientAreaTest, testing::ValuesIn(ClientAreas), tests::CaseName());

}  // namespace
