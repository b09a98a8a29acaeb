/*
 * Runs a table of window rectangles through ReachablePlace and compares each result with the
 * rectangle expected. A case joins a window, the work areas of the monitors and a dpi. Many cases
 * come in pairs one pixel apart, the first just enough to stay and the second just too little, so
 * a changed threshold fails on one side or the other. The work areas are shared constants that the
 * table copies while it is built, so they must stand above it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "placement/ReachablePlace.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

// GoogleTest finds a printer beside the type it prints: a rectangle that differs shows as its edges.
namespace placement {
// At(880, 724), for example, prints as (880,724)-(1280,1024).
void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << '(' << r.Left << ',' << r.Top << ")-(" << r.Right << ',' << r.Bottom << ')';
}
}  // namespace placement

namespace {

using placement::PixelRect;
using tests::PrintTo;
using Areas = std::vector<PixelRect>;

// A window of 400 x 300 pixels, frame included, with its top-left corner at `left`, `top`.
PixelRect At(long left, long top)
{
    // Right and Bottom lie one past the last pixel, so a width is Right minus Left. Flush with the
    // lower right corner of a 1280 x 1024 area, the window starts at 1280 - 400 = 880 and 1024 -
    // 300 = 724, the numbers many cases expect.
    return {left, top, left + 400, top + 300};
}

const Areas One{{0, 0, 1280, 1024}};
const Areas SideBySide{{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
// To the right of column 1280, rows 768 to 1023 belong to no monitor, so whether a window at row
// 900 stays depends on its columns.
const Areas DifferentHeights{{0, 0, 1280, 1024}, {1280, 0, 2560, 768}};
// The second monitor has negative coordinates and touches the first only along rows 0 to 511. A
// negative edge is thus not in itself out of reach.
const Areas LeftOfAndAbove{{0, 0, 1280, 1024}, {-1280, -512, 0, 512}};
const Areas TaskbarAtTheTop{{0, 30, 1280, 1024}};
const Areas TaskbarAtTheLeft{{60, 0, 1280, 1024}};

struct ReachCase {
    const char* Name;
    PixelRect window;
    // May be empty, and may hold empty rectangles: with no area at all the window keeps its place,
    // and an empty area beside a real one has no effect.
    Areas workAreas;
    // 96 is the base of the pixel thresholds; at 192 each of them doubles.
    unsigned dpi;
    PixelRect expected;
};

// At 96 dpi the 400-pixel window stays with 48 pixels of caption in view and 16 rows below its top
// edge. The caption's buttons, 138 pixels at the right end, do not count: at -214 the right edge
// is 186, and 186 - 138 = 48, just enough. At 192 dpi the same sum is 372 - 276 = 96. A window
// that fails moves until it is whole inside an area, or to the area's corner if it is larger.
const ReachCase Cases[] = {
    {"InsideIsKept", At(100, 100), One, 96, At(100, 100)},
    {"FarBeyondTheScreenComesWhole", At(6667, 6667), One, 96, At(880, 724)},
    {"FarBeforeTheScreenComesWhole", At(-3333, -3333), One, 96, At(0, 0)},
    {"TopEdgeSixteenRowsAboveTheBottomIsKept", At(100, 1008), One, 96, At(100, 1008)},
    {"TopEdgeBelowTheScreenComesUp", At(100, 1024), One, 96, At(100, 724)},
    {"TopEdgeAboveTheScreenComesDown", At(100, -1), One, 96, At(100, 0)},
    {"FortyEightPixelsAtTheRightAreKept", At(1232, 100), One, 96, At(1232, 100)},
    {"FortySevenPixelsAtTheRightMoveIn", At(1233, 100), One, 96, At(880, 100)},
    {"FortyEightPixelsBesideTheButtonsAtTheLeftAreKept", At(-214, 100), One, 96, At(-214, 100)},
    {"FortySevenPixelsBesideTheButtonsAtTheLeftMoveIn", At(-215, 100), One, 96, At(0, 100)},
    // 298 pixels wide: 160 of caption beside the buttons, of which a quarter is 40.
    {"ANarrowWindowNeedsAQuarterOfItsCaption", {1240, 100, 1538, 200}, One, 96, {1240, 100, 1538, 200}},
    {"ANarrowWindowWithLessMovesIn", {1241, 100, 1539, 200}, One, 96, {982, 100, 1280, 200}},
    {"TwiceTheDpiNeedsTwiceThePixels", {1184, 100, 1984, 700}, One, 192, {1184, 100, 1984, 700}},
    {"TwiceTheDpiWithLessMovesIn", {1185, 100, 1985, 700}, One, 192, {480, 100, 1280, 700}},
    {"LargerThanTheScreenStartsAtItsCorner", {-100, -100, 1900, 1400}, One, 96, {0, 0, 2000, 1500}},
    {"AcrossTwoMonitorsIsKept", At(1200, 100), SideBySide, 96, At(1200, 100)},
    {"OnTheSecondMonitorIsKept", At(1480, 300), SideBySide, 96, At(1480, 300)},
    {"BeyondTheSecondMonitorComesOntoIt", At(2600, 300), SideBySide, 96, At(2160, 300)},
    {"TheSecondMonitorGoneComesOntoTheFirst", At(1480, 300), One, 96, At(880, 300)},
    {"BelowTheShorterMonitorOverTheTallerIsKept", At(1100, 900), DifferentHeights, 96, At(1100, 900)},
    {"BelowTheShorterMonitorComesUpOntoIt", At(1500, 900), DifferentHeights, 96, At(1500, 468)},
    {"OnTheMonitorLeftAndAboveIsKept", At(-1000, -400), LeftOfAndAbove, 96, At(-1000, -400)},
    {"AboveTheMonitorLeftAndAboveComesDown", At(-1000, -700), LeftOfAndAbove, 96, At(-1000, -512)},
    {"TitleBarOnTheUpperMonitorIsKept", At(-200, -300), LeftOfAndAbove, 96, At(-200, -300)},
    {"AboveThePrimaryComesOntoIt", At(100, -300), LeftOfAndAbove, 96, At(100, 0)},
    {"UnderATaskbarAtTheTopComesBelowIt", At(100, 10), TaskbarAtTheTop, 96, At(100, 30)},
    {"JustBelowATaskbarAtTheTopIsKept", At(100, 30), TaskbarAtTheTop, 96, At(100, 30)},
    {"UnderATaskbarAtTheLeftComesBesideIt", At(-352, 100), TaskbarAtTheLeft, 96, At(60, 100)},
    {"NoWorkAreaKeepsThePlace", At(6667, -3333), {}, 96, At(6667, -3333)},
    {"AnEmptyWorkAreaIsPassedOver", At(6667, 6667), {{0, 0, 0, 0}, {0, 0, 1280, 1024}}, 96, At(880, 724)},
    // A grip the user can take: not the caption's buttons alone, not the frame's top rows alone.
    {"OnlyTheCaptionButtonsAtTheLeftMoveIn", At(-352, 100), One, 96, At(0, 100)},
    {"TheButtonsScaleWithTheDpi", {-428, 100, 372, 700}, One, 192, {-428, 100, 372, 700}},
    {"TheButtonsScaleWithTheDpiLessMovesIn", {-429, 100, 371, 700}, One, 192, {0, 100, 800, 700}},
    {"ANarrowWindowOfButtonsAloneInsideStays", {1100, 100, 1230, 200}, One, 96, {1100, 100, 1230, 200}},
    {"ANarrowWindowOfButtonsAloneBeyondComesWhole", {1200, 100, 1330, 200}, One, 96, {1150, 100, 1280, 200}},
    {"TopEdgeOnTheLastRowComesUp", At(100, 1023), One, 96, At(100, 724)},
    {"TopEdgeFifteenRowsAboveTheBottomComesUp", At(100, 1009), One, 96, At(100, 724)},
    {"TheRowsScaleWithTheDpi", {100, 992, 900, 1592}, One, 192, {100, 992, 900, 1592}},
    {"TheRowsScaleWithTheDpiLessComesUp", {100, 993, 900, 1593}, One, 192, {100, 424, 900, 1024}},
    // Above two monitors side by side, both at no distance: onto the one that the window overlaps
    // most, whichever the system lists first.
    {"AboveTwoMonitorsMostlyOverTheFirstComesOntoIt", At(1000, -100), SideBySide, 96, At(880, 0)},
    {"AboveTwoMonitorsMostlyOverTheSecondComesOntoIt", At(1200, -100), SideBySide, 96, At(1280, 0)},
};

class ReachablePlaceTest : public testing::TestWithParam<ReachCase> {};

// The cases fix both halves of the rule: a window that can be grasped comes back unchanged even
// when partly outside, and one that cannot moves along the axes that need it, as from (100, 1024)
// to (100, 724).
TEST_P(ReachablePlaceTest, KeepsAGraspableTitleBarAndOtherwiseMovesTheLeast)
{
    const ReachCase& c = GetParam();
    EXPECT_EQ(placement::ReachablePlace(c.window, c.workAreas, c.dpi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Places, ReachablePlaceTest, testing::ValuesIn(Cases), tests::CaseName());

}  // namespace
