#include <gtest/gtest.h>

#include <optional>

#include "placement/PlaceToSave.h"

namespace {

using placement::AppliedPosition;
using placement::TwipsPlace;
using platform::PixelPlace;
using platform::WindowPlace;

// Read 15000/30000 (pixel 1000/2000 at 15 twips a pixel), on a screen that ends before it.
const AppliedPosition OffScreen{15000, 30000, {1000, 2000}};
// Read 1507/3000, which stands on pixel 100/200.
const AppliedPosition OnScreen{1507, 3000, {100, 200}};

TEST(PlaceToSave, WritesThePlaceReadWhileTheWindowStandsWhereTheReachPutIt)
{
    struct Case {
        const char* name;
        std::optional<AppliedPosition> applied;
        WindowPlace now;
        TwipsPlace expected;
    };
    const Case cases[] = {
        {"brought within reach, unmoved since", OffScreen, {10740, 13200, {716, 880}, {716, 880}}, {15000, 30000}},
        {"brought within reach, moved since", OffScreen, {10755, 13200, {717, 880}, {716, 880}}, {10755, 13200}},
        {"brought within reach, moved sideways only",
         OffScreen,
         {10740, 13215, {716, 881}, {716, 880}},
         {10740, 13215}},
        // Twips that differ from the pixel's own still stand where the reach put the window.
        {"compared in pixels, not twips", OffScreen, {10741, 13199, {716, 880}, {716, 880}}, {15000, 30000}},
        // Where the place read needed no reach, the window's own twips stand.
        {"in reach as read, unmoved", OnScreen, {1500, 3000, {100, 200}, {100, 200}}, {1500, 3000}},
        {"in reach as read, moved since", OnScreen, {3000, 4500, {200, 300}, {100, 200}}, {3000, 4500}},
        {"no load yet", std::nullopt, {600, -150, {40, -10}, {0, 0}}, {600, -150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placement::PlaceToSave(c.applied, c.now), c.expected);
    }
}

}  // namespace
