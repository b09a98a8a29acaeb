// A thousand refreshes in a row, as a user who keeps double-clicking the today line: each one
// rewrites the position file with the window's place, the list shows one load's rows and no more,
// and the program's peak memory stays where it was after the first refreshes.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramProcess.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"

namespace e2e {
namespace {

constexpr int Refreshes = 1000;
// Refreshes before the peak memory is taken as the base: the first ones fill caches for good.
constexpr int WarmUp = 50;
// Growth of the peak that is still flat, in KiB: what the allocator may keep of one load's texts.
constexpr long FlatKiB = 1024;

class RefreshSoakTest : public ProgramTest {};

TEST_F(RefreshSoakTest, AThousandRefreshesKeepTheFileTheListAndTheMemory)
{
    StartWith(183, layout::May1, 1500, 3000);
    const WindowId window = MainWindow();
    const Image firstLoad = Look(window);
    // The list draws its selected row one way while it holds the keyboard focus and another while
    // not, and the window may get the focus only at the first click: the first refresh is checked
    // against the first load row by row and beside the list, and is the look of every refresh after.
    Image reference;
    const auto program = FindProgramProcess(Files().ProgramDirectory());
    if (!program)
        GTEST_SKIP() << "the launcher runs the program where its process cannot be found by its executable";

    long peakAfterWarmUp = 0;
    for (int refresh = 1; refresh <= Refreshes; ++refresh) {
        // Another row first, so that what each round waits for is what the refresh itself brings
        // back: the first row selected.
        Screen().PressKey("Down");
        Image moved;
        ASSERT_TRUE(
            Screen().WaitUntil([&] { return SelectedRow(moved = Screen().Grab(window)) == 1; }, Session::Timeout))
            << "refresh " << refresh << ": expected the Down key to select the second row; the list shows "
            << Describe(ReadListRows(moved));
        Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
        ASSERT_TRUE(Screen().WaitUntil([&] { return Program().Writes().Replacements("ichi.txt") >= refresh; },
                                       Session::Timeout))
            << "refresh " << refresh << ": expected ichi.txt to be rewritten within 15 s";
        ASSERT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000)) << "refresh " << refresh;
        // The same rows, the first selected and the scroll bar's thumb as long: one load's rows.
        Image now;
        if (refresh == 1) {
            Screen().WaitUntil(
                [&] {
                    now = Screen().Grab(window);
                    return WithoutTheList(now) == WithoutTheList(firstLoad) &&
                           Describe(ReadListRows(now)) == Describe(ReadListRows(firstLoad));
                },
                Session::Timeout);
            ExpectSameLook(WithoutTheList(now), WithoutTheList(firstLoad),
                           "the window beside the list to show the first load's display after the first refresh");
            EXPECT_EQ(Describe(ReadListRows(now)), Describe(ReadListRows(firstLoad)))
                << "expected the list to show the first load's rows after the first refresh";
            reference = now;
        } else {
            Screen().WaitUntil([&] { return (now = Screen().Grab(window)) == reference; }, Session::Timeout);
            ExpectSameLook(now, reference,
                           "the window to show the first refresh's display after refresh " + std::to_string(refresh));
        }
        if (HasFailure())
            return;
        if (refresh == WarmUp)
            peakAfterWarmUp = PeakMemoryKiB(*program).value_or(0);
    }
    const long peakAtTheEnd = PeakMemoryKiB(*program).value_or(0);
    std::printf("peak memory after %d refreshes: %ld KiB, after %d: %ld KiB\n", WarmUp, peakAfterWarmUp, Refreshes,
                peakAtTheEnd);
    EXPECT_GT(peakAfterWarmUp, 0) << "the program's peak memory could not be read";
    EXPECT_GE(peakAtTheEnd, peakAfterWarmUp) << "the program's peak memory could not be read at the end";
    EXPECT_LE(peakAtTheEnd, peakAfterWarmUp + FlatKiB) << "expected the peak memory to stay flat";
    EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), Refreshes) << "expected one write a refresh";
    CloseAndExpectExit(window);
}

}  // namespace
}  // namespace e2e
