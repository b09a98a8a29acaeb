/*
 * Checks that an edge set in twips comes back exactly, 1507 and not the 1500 computed from pixel
 * 100, as long as the pixel is the one it was set with.
 */
#include "app/RememberedEdge.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(RememberedEdge, APlaceReadsBackAsSetWhileTheWindowStandsOnItsPixel)
{
    app::RememberedEdge edge;
    EXPECT_EQ(edge.Twips(100, 1500), 1500) << "nothing set: the pixel's twips";
    EXPECT_EQ(edge.Applied(), std::nullopt);
    edge.Set(1507, 100);
    EXPECT_EQ(edge.Twips(100, 1500), 1507) << "on the pixel the place gave";
    EXPECT_EQ(edge.Twips(101, 1515), 1515) << "moved since";
    // Asking about another pixel does not forget the place set.
    EXPECT_EQ(edge.Applied(), 1507);
    edge.Set(1520, 101);
    EXPECT_EQ(edge.Twips(101, 1515), 1520) << "the last place set";
    EXPECT_EQ(edge.Twips(100, 1500), 1500) << "the place before is forgotten";
}

}  // namespace
