#include <gtest/gtest.h>

#include <optional>

#include "placement/PlaceToSave.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace {

using placement::AppliedPosition;
using placement::TwipsPlace;
using platform::PixelPlace;
using platform::WindowPlace;
using tests::PrintTo;

// Read 15000/30000 (pixel 1000/2000 at 15 twips a pixel), on a screen that ends before it.
const AppliedPosition OffScreen{15000, 30000, {1000, 2000}};
// Read 1507/3000, which stands on pixel 100/200.
const AppliedPosition OnScreen{1507, 3000, {100, 200}};

struct SaveCase {
    const char* Name;
    std::optional<AppliedPosition> applied;
    WindowPlace now;
    PixelPlace placed;  // by the program's own placing
    TwipsPlace expected;
};

const SaveCase SaveCases[] = {
    {"BroughtWithinReachUnmovedSince", OffScreen, {10740, 13200, {716, 880}}, {716, 880}, {15000, 30000}},
    {"BroughtWithinReachMovedSince", OffScreen, {10755, 13200, {717, 880}}, {716, 880}, {10755, 13200}},
    {"BroughtWithinReachMovedSidewaysOnly", OffScreen, {10740, 13215, {716, 881}}, {716, 880}, {10740, 13215}},
    // Twips that differ from the pixel's own still stand where the reach put the window.
    {"ComparedInPixelsNotTwips", OffScreen, {10741, 13199, {716, 880}}, {716, 880}, {15000, 30000}},
    // Where the place read needed no reach, the window's own twips stand.
    {"InReachAsReadUnmoved", OnScreen, {1500, 3000, {100, 200}}, {100, 200}, {1500, 3000}},
    {"InReachAsReadMovedSince", OnScreen, {3000, 4500, {200, 300}}, {100, 200}, {3000, 4500}},
    {"NoLoadYet", std::nullopt, {600, -150, {40, -10}}, {0, 0}, {600, -150}},
};

class PlaceToSaveTest : public testing::TestWithParam<SaveCase> {};

TEST_P(PlaceToSaveTest, WritesThePlaceReadWhileTheWindowStandsWhereTheReachPutIt)
{
    const SaveCase& c = GetParam();
    EXPECT_EQ(placement::PlaceToSave(c.applied, c.now, c.placed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceToSaveTest, testing::ValuesIn(SaveCases), tests::CaseName());

}  // namespace
