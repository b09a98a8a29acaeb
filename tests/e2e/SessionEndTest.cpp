// The end of a session on Linux: SIGTERM (systemd, a session manager), SIGHUP (a terminal that
// goes) or SIGINT (Ctrl+C). Nobody may be there to answer a box then: a save that fails says so on
// the error stream only and the program ends with status 1, also where a box of an earlier failure
// already waits. A signal that the program was started to ignore is ignored.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/OrdinaryUser.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramProcess.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

namespace fs = std::filesystem;

constexpr const char* OldPosition = " 1500 , 3000\r\n";

class SessionEndTest : public ProgramTest {
protected:
    void SetUp() override
    {
        if (ProgramLauncher().Name() != "native")
            GTEST_SKIP() << "signals end the Linux build's session; Windows ends it with its own messages";
    }

    std::string ErrorStream() { return FileBytes(Files().WorkDirectory() / "program.log"); }
};

struct SignalCase {
    const char* Name;
    int Signal;
};

const SignalCase SignalCases[] = {
    {"Sigterm", SIGTERM},
    {"Sighup", SIGHUP},
    {"Sigint", SIGINT},
};

class FailingSaveAtSessionEndTest : public SessionEndTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(FailingSaveAtSessionEndTest, NoBoxTheFailureOnTheErrorStreamAndStatus1)
{
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", OldPosition);
    // Permission bits stop no root: run the program as a user whom they stop.
    Program().Start(AsOrdinaryUser(Files(), layout::May1));
    MainWindow();
    Files().MakeReadOnly("ichi.txt");

    Program().SendSignal(GetParam().Signal);
    // A box would wait for an answer until the wait is up.
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected the program to end without a box, with status 1";
    const std::string stream = ErrorStream();
    const std::string file = "File: " + (Files().ProgramDirectory() / "ichi.txt").string();
    EXPECT_NE(stream.find(file), std::string::npos) << "expected the failure; the error stream says:\n" << stream;
    EXPECT_EQ(stream.find('\n'), stream.size() - 1) << "expected one line; the error stream says:\n" << stream;
    EXPECT_EQ(Files().Read("ichi.txt"), OldPosition) << "expected ichi.txt as it was";
    EXPECT_EQ(tests::TemporaryFiles(Files().ProgramDirectory()), std::vector<std::string>{})
        << "expected no temporary file left beside the program";
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingSaveAtSessionEndTest, testing::ValuesIn(SignalCases), tests::CaseName());

// The box of a failure that came first, which nobody answers: the session's end ends the program
// all the same, and writes nothing.
enum class EarlierFailure { Start, Close, Refresh };

struct BoxUpCase {
    const char* Name;
    EarlierFailure Failure;
};

const BoxUpCase BoxUpCases[] = {
    {"AtAFailedStart", EarlierFailure::Start},
    {"AtAFailedClose", EarlierFailure::Close},
    {"AtAFailedRefresh", EarlierFailure::Refresh},
};

class SessionEndWhileABoxWaitsTest : public SessionEndTest, public ::testing::WithParamInterface<BoxUpCase> {};

TEST_P(SessionEndWhileABoxWaitsTest, EndsWithStatus1AndWritesNothing)
{
    const EarlierFailure failure = GetParam().Failure;
    Files().Write("nittei.txt", CodedSchedule(183));
    if (failure != EarlierFailure::Start)
        Files().Write("ichi.txt", PositionFile(1500, 3000));
    Program().Start({layout::May1, {}, {}});
    if (failure == EarlierFailure::Start) {
        ExpectMessageBoxNaming("File not found", "ichi.txt");
    } else if (failure == EarlierFailure::Close) {
        const WindowId window = MainWindow();
        fs::remove(Files().ProgramDirectory() / "ichi.txt");
        fs::create_directory(Files().ProgramDirectory() / "ichi.txt");
        Screen().Close(window);
        ExpectMessageBoxNaming("Not a regular file", "ichi.txt");
    } else {
        const WindowId window = MainWindow();
        Files().Remove("nittei.txt");
        Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
        ExpectMessageBoxNaming("File not found", "nittei.txt");
    }
    const auto before = Files().Snapshot();

    Program().SendSignal(SIGTERM);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected the program to end with status 1 while its box waited";
    EXPECT_EQ(Files().Snapshot(), before) << "expected nothing written after the failure";
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionEndWhileABoxWaitsTest, testing::ValuesIn(BoxUpCases), tests::CaseName());

// Whether `signal` is ignored by `process`, as its status in /proc tells.
bool Ignores(pid_t process, int signal)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigIgn:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    throw std::runtime_error("no signal mask in the status of process " + std::to_string(process));
}

struct IgnoredCase {
    const char* Name;
    std::vector<std::string> Prefix;
    int Signal;
};

const IgnoredCase IgnoredCases[] = {
    {"HangupUnderNohup", {"nohup"}, SIGHUP},
    // A shell starts a background job with SIGINT ignored, where it has no job control.
    {"InterruptInABackgroundJob", {"/bin/bash", "-c", "trap '' INT; exec \"$@\"", "bash"}, SIGINT},
};

class InheritedIgnoreTest : public SessionEndTest, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(InheritedIgnoreTest, TheSignalStaysIgnoredAndTheWindowOpen)
{
    const IgnoredCase& c = GetParam();
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(1500, 3000));
    Program().Start({layout::May1, c.Prefix, {}});
    const WindowId window = MainWindow();
    const std::optional<pid_t> process = FindProgramProcess(Files().ProgramDirectory());
    ASSERT_TRUE(process) << "found no process of the program";
    EXPECT_TRUE(Ignores(*process, c.Signal)) << "expected the program to keep the signal ignored";

    Program().SendSignal(c.Signal);
    ASSERT_TRUE(Screen().Move(window, 400, 300, Session::Timeout)) << "the window manager did not move the window";
    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(300 * 15, 400 * 15))
        << "expected the place where the window was closed, after the signal";
}

INSTANTIATE_TEST_SUITE_P(Cases, InheritedIgnoreTest, testing::ValuesIn(IgnoredCases), tests::CaseName());

}  // namespace
}  // namespace e2e
