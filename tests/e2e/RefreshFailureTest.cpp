#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/e2e/OrdinaryUser.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

// A refresh that fails: the box names the error and the file, the window keeps the display of the
// last load, the program ends with status 1, and ichi.txt holds what the failing step left.
struct RefreshFailure {
    const char* Name;
    bool ReadOnlyPosition;  // before the start: ichi.txt read-only
    bool RemoveSchedule;    // before the refresh: nittei.txt gone
    const char* Error;
    const char* File;
    bool PositionRewritten;  // the save before the reload went through
};

const RefreshFailure RefreshFailures[] = {
    {"ReadOnlyPositionFile", true, false, "The file is read-only", "ichi.txt", false},
    {"ScheduleFileRemoved", false, true, "File not found", "nittei.txt", true},
};

class RefreshFailureTest : public ProgramTest, public ::testing::WithParamInterface<RefreshFailure> {};

TEST_P(RefreshFailureTest, BoxNamesTheErrorAndTheDisplayStays)
{
    const RefreshFailure& failure = GetParam();
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", " 1500 , 3000\r\n");
    StartOptions options{layout::May1, {}, {}};
    if (failure.ReadOnlyPosition) {
        if (::geteuid() == 0 && !ProgramLauncher().RunsAsAnotherUser())
            GTEST_SKIP() << "root may write a read-only file, and " << ProgramLauncher().Name()
                         << " cannot run the program as another user";
        // As an ordinary user, who may not write a read-only file (root may).
        options = AsOrdinaryUser(Files(), layout::May1);
        Files().MakeReadOnly("ichi.txt");
    }
    Program().Start(options);
    const WindowId window = MainWindow();
    const Image before = Look(window);
    if (failure.RemoveSchedule)
        Files().Remove("nittei.txt");

    Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    const WindowId box = ExpectMessageBoxNaming(failure.Error, failure.File);
    EXPECT_EQ(Screen().TransientFor(box), window) << "expected the box to belong to the window that shows";

    // Out of the way of the window, to see all of it.
    ASSERT_TRUE(Screen().Move(box, 600, 450, Session::Timeout)) << "the window manager did not move the box";
    // The part that the box covered shows once the window has painted it again. The list's
    // selection takes the colours of an inactive window while the box is active: compare the rows.
    Image during;
    Screen().WaitUntil([&] { return WithoutTheList(during = Screen().Grab(window)) == WithoutTheList(before); },
                       Session::Timeout);
    ExpectSameLook(WithoutTheList(during), WithoutTheList(before), "the window to keep the display of the last load");
    EXPECT_EQ(ReadTodayLine(during), 24);
    const auto rowsBefore = ReadListRows(before), rowsDuring = ReadListRows(during);
    ASSERT_EQ(rowsDuring.size(), rowsBefore.size()) << "expected the list to keep its rows";
    for (std::size_t row = 0; row < rowsDuring.size(); ++row) {
        EXPECT_EQ(rowsDuring[row].Code, rowsBefore[row].Code) << "row " << row;
        EXPECT_EQ(rowsDuring[row].Selected, rowsBefore[row].Selected) << "row " << row;
    }

    Program().Dismiss(box);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
    if (failure.PositionRewritten) {
        EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), 1) << "expected the save before the reload";
        EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000)) << "expected the window's place";
    } else {
        EXPECT_EQ(Program().Writes().Replacements("ichi.txt"), 0) << "expected no write of ichi.txt";
        EXPECT_EQ(Files().Read("ichi.txt"), " 1500 , 3000\r\n") << "expected ichi.txt as it was";
    }
    EXPECT_EQ(Files().Snapshot().size(), failure.RemoveSchedule ? 2u : 3u)
        << "expected no file left beside the program but the program and its data";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefreshFailureTest, testing::ValuesIn(RefreshFailures), tests::CaseName());

}  // namespace
}  // namespace e2e
