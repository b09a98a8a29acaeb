#include <gtest/gtest.h>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

// A start that cannot load: a box of its own names the error and the file, the main window never
// shows, the program ends with status 1 once the box is dismissed, and no file is created or changed.
struct StartFailure {
    const char* Name;
    std::optional<std::string> Schedule;  // nothing: no nittei.txt
    std::optional<std::string> Position;  // nothing: no ichi.txt
    const char* Error;
    const char* File;
};

std::string TooManyFields()
{
    // 367 fields on 183 lines: two to a line but the last, so the count is of fields, not lines.
    std::string text;
    for (int line = 0; line < 183; ++line)
        text += "a,b\r\n";
    return text + "c\r\n";
}

const StartFailure StartFailures[] = {
    {"NoPositionFile", CodedSchedule(183), std::nullopt, "File not found", "ichi.txt"},
    {"NoScheduleFile", std::nullopt, PositionFile(1500, 3000), "File not found", "nittei.txt"},
    {"ScheduleOf367Fields", TooManyFields(), PositionFile(1500, 3000), "Too many entries", "nittei.txt"},
    {"PositionFileOfOneLine", CodedSchedule(183), "1500\r\n", "Input past end of file", "ichi.txt"},
    {"EmptyPositionFile", CodedSchedule(183), "", "Input past end of file", "ichi.txt"},
    // 32768 pixels down: beyond the 16-bit places of the window systems, which would clamp it.
    {"PositionBeyondTheWindowSystem", CodedSchedule(183), PositionFile(491520, 3000),
     "The window system refuses this position", "ichi.txt"},
};

class StartFailureTest : public ProgramTest, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailureTest, BoxNamesTheErrorAndNothingElseShowsOrChanges)
{
    const StartFailure& failure = GetParam();
    if (failure.Schedule)
        Files().Write("nittei.txt", *failure.Schedule);
    if (failure.Position)
        Files().Write("ichi.txt", *failure.Position);
    const auto before = Files().Snapshot();
    Program().Start({layout::May1, {}, {}});

    const WindowId box = ExpectMessageBoxNaming(failure.Error, failure.File);
    EXPECT_FALSE(Program().FindMainWindow()) << "expected no main window beside the box";
    // A box transient for a window that never showed gets no taskbar entry and hides behind others.
    EXPECT_EQ(Screen().TransientFor(box), std::nullopt) << "expected the box to be a window of its own";

    Program().Dismiss(box);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
    EXPECT_EQ(Screen().WindowsEverShown(), 1) << "expected the box to be the only window that ever showed";
    EXPECT_EQ(Files().Snapshot(), before) << "expected the files beside the program to stay as they were";
    EXPECT_TRUE(Program().Writes().Created().empty()) << "expected no file to be created, not even for a moment";
}

INSTANTIATE_TEST_SUITE_P(Cases, StartFailureTest, testing::ValuesIn(StartFailures), tests::CaseName());

}  // namespace
}  // namespace e2e
