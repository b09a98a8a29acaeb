// The error stream as the user's surroundings leave it: a pipe that nobody reads any more, no
// window system to start or one that goes away, a terminal whose encoding is not UTF-8. The
// program's line follows the locale, and nothing of it keeps the box from showing or brings a core
// dump.

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

namespace fs = std::filesystem;

class ErrorStreamTest : public ProgramTest {
protected:
    void SetUp() override
    {
        if (ProgramLauncher().Name() != "native")
            GTEST_SKIP() << "the error stream of the Linux build";
    }

    std::string ErrorStream() { return FileBytes(Files().WorkDirectory() / "program.log"); }
};

// The error stream a pipe whose reader has gone before the program starts.
const std::vector<std::string> ReaderGone = {"/bin/bash", "-c", "exec 2> >(exit 0); wait $!; exec \"$@\"", "bash"};
// No error stream at all (`2>&-`): the program's first connection would take its number.
const std::vector<std::string> NoErrorStream = {"/bin/bash", "-c", "exec 2>&-; exec \"$@\"", "bash"};

enum class Outcome { FailingStart, FailingSave, FailingRefresh, NormalRun };

struct ClosedStreamCase {
    const char* Name;
    const std::vector<std::string>& Prefix;
    Outcome Run;
    Environment Settings;
};

const ClosedStreamCase ClosedStreamCases[] = {
    {"FailingStart", ReaderGone, Outcome::FailingStart, {}},
    {"FailingSave", ReaderGone, Outcome::FailingSave, {}},
    // Qt warns of the missing folder on the error stream.
    {"NoRuntimeDirectory", ReaderGone, Outcome::NormalRun, {{"XDG_RUNTIME_DIR", ""}}},
    // Without the library that moves the tests' clock, which takes the free number first; the
    // day does not matter here.
    {"NoStreamFailingRefresh", NoErrorStream, Outcome::FailingRefresh, {{"LD_PRELOAD", ""}}},
    {"NoStreamNoRuntimeDirectory", NoErrorStream, Outcome::NormalRun, {{"LD_PRELOAD", ""}, {"XDG_RUNTIME_DIR", ""}}},
};

class ClosedErrorStreamTest : public ErrorStreamTest, public ::testing::WithParamInterface<ClosedStreamCase> {};

TEST_P(ClosedErrorStreamTest, CostsOnlyTheLine)
{
    const ClosedStreamCase& c = GetParam();
    Files().Write("nittei.txt", CodedSchedule(183));
    if (c.Run != Outcome::FailingStart)
        Files().Write("ichi.txt", PositionFile(1500, 3000));
    Program().Start({layout::May1, c.Prefix, c.Settings});

    if (c.Run == Outcome::FailingStart) {
        Program().Dismiss(ExpectMessageBoxNaming("File not found", "ichi.txt"));
        EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
        return;
    }
    const WindowId window = MainWindow();
    if (c.Run == Outcome::NormalRun) {
        CloseAndExpectExit(window);
        return;
    }
    if (c.Run == Outcome::FailingRefresh) {
        Files().Remove("nittei.txt");
        Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
        Program().Dismiss(ExpectMessageBoxNaming("File not found", "nittei.txt"));
        EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
        return;
    }
    fs::remove(Files().ProgramDirectory() / "ichi.txt");
    fs::create_directory(Files().ProgramDirectory() / "ichi.txt");
    Screen().Close(window);
    Program().Dismiss(ExpectMessageBoxNaming("Not a regular file", "ichi.txt"));
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedErrorStreamTest, testing::ValuesIn(ClosedStreamCases), tests::CaseName());

struct NoWindowSystemCase {
    const char* Name;
    Environment Settings;
    const char* Line;  // how the error stream's one line begins
};

const NoWindowSystemCase NoWindowSystemCases[] = {
    {"NoDisplay",
     {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}},
     "The window system cannot be reached. Window system: xcb, DISPLAY=\n"},
    {"NoDisplayInJapanese",
     {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}, {"LANG", "ja_JP.UTF-8"}},
     "ウィンドウ システムに接続できません。 ウィンドウ システム: xcb, DISPLAY=\n"},
    {"NoSuchPlatform",
     {{"QT_QPA_PLATFORM", "nonesuch"}},
     "The window system cannot be reached. Window system: nonesuch, DISPLAY="},
};

class NoWindowSystemTest : public ErrorStreamTest, public ::testing::WithParamInterface<NoWindowSystemCase> {};

TEST_P(NoWindowSystemTest, OneLineAndStatusOneWithoutACoreDump)
{
    const NoWindowSystemCase& c = GetParam();
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(1500, 3000));
    const auto before = Files().Snapshot();
    Program().Start({layout::May1, {}, c.Settings});

    // An abort would read 134.
    EXPECT_EQ(Program().WaitForExit(), 1);
    const std::string stream = ErrorStream();
    EXPECT_EQ(stream.rfind(c.Line, 0), 0u) << "the error stream says:\n" << stream;
    EXPECT_EQ(stream.find('\n'), stream.size() - 1) << "expected one line; the error stream says:\n" << stream;
    EXPECT_EQ(Files().Snapshot(), before) << "expected the files beside the program to stay as they were";
}

INSTANTIATE_TEST_SUITE_P(Cases, NoWindowSystemTest, testing::ValuesIn(NoWindowSystemCases), tests::CaseName());

// The X server going away under the program, as at the end of a session whose server goes first:
// the place that the window system reported last is saved, and the program's one line says why it
// ends.
// After a failure, which the box shows, nothing is written.
// What came before the server went: nothing, a close that failed, a refresh that failed, the
// close itself, after which the program ends as ever, or a directory put at ichi.txt, so that the
// save at the loss fails.
enum class FailureBefore { None, Close, Refresh, NoneButTheProgramClosed, NoneButTheSaveWillFail };

struct WindowSystemLossCase {
    const char* Name;
    FailureBefore Failure;
};

const WindowSystemLossCase WindowSystemLossCases[] = {
    {"WhileTheWindowShows", FailureBefore::None},
    {"AfterAFailedClose", FailureBefore::Close},
    {"AfterAFailedRefresh", FailureBefore::Refresh},
    {"AfterTheClose", FailureBefore::NoneButTheProgramClosed},
    {"WithASaveThatFails", FailureBefore::NoneButTheSaveWillFail},
};

class WindowSystemLossTest : public ErrorStreamTest, public ::testing::WithParamInterface<WindowSystemLossCase> {};

TEST_P(WindowSystemLossTest, SavesTheLastPlaceReportedUnlessAFailureCameFirst)
{
    const std::string lost = "The connection to the window system broke\n";
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(1500, 3000));
    Program().Start({layout::May1, {}, {}});
    const WindowId window = MainWindow();
    ASSERT_TRUE(Screen().Move(window, 333, 222, Session::Timeout)) << "the window manager did not move the window";
    // The program saves the place that it was told last: it must have been told of the move.
    ASSERT_TRUE(Screen().Answers(window, Session::Timeout)) << "the program did not answer a ping";
    if (GetParam().Failure == FailureBefore::Close) {
        fs::remove(Files().ProgramDirectory() / "ichi.txt");
        fs::create_directory(Files().ProgramDirectory() / "ichi.txt");
        Screen().Close(window);
        ExpectMessageBoxNaming("Not a regular file", "ichi.txt");
    } else if (GetParam().Failure == FailureBefore::Refresh) {
        Files().Remove("nittei.txt");
        Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
        ExpectMessageBoxNaming("File not found", "nittei.txt");
    }
    if (GetParam().Failure == FailureBefore::NoneButTheProgramClosed) {
        CloseAndExpectExit(window);
        EXPECT_EQ(ErrorStream().find(lost), std::string::npos) << "the error stream says:\n" << ErrorStream();
        return;
    }
    if (GetParam().Failure == FailureBefore::NoneButTheSaveWillFail) {
        fs::remove(Files().ProgramDirectory() / "ichi.txt");
        fs::create_directory(Files().ProgramDirectory() / "ichi.txt");
    }
    const auto before = Files().Snapshot();

    Program().EndDisplay();
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 once the X server has gone";
    const std::string stream = ErrorStream();
    if (GetParam().Failure == FailureBefore::NoneButTheSaveWillFail) {
        const std::string line = stream.substr(stream.rfind('\n', stream.size() - 2) + 1);
        EXPECT_EQ(stream.rfind("The connection to the window system broke. Not a regular file. File: ", 0), 0u)
            << "expected the loss and the failed save on one line, and nothing before; the error stream says:\n"
            << stream;
        EXPECT_EQ(line, stream) << "expected one line; the error stream says:\n" << stream;
        EXPECT_EQ(line.substr(line.size() - 9), "ichi.txt\n") << "the error stream says:\n" << stream;
    } else if (GetParam().Failure != FailureBefore::None) {
        EXPECT_EQ(Files().Snapshot(), before) << "expected nothing written after the failure";
        EXPECT_EQ(stream.find(lost), std::string::npos) << "the error stream says:\n" << stream;
    } else {
        EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(222 * 15, 333 * 15))
            << "expected the place that the window manager reported last";
        // Not Qt's or Xlib's English lines first.
        EXPECT_EQ(stream, lost) << "expected the program's line that says why, alone; the error stream says:\n"
                                << stream;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowSystemLossTest, testing::ValuesIn(WindowSystemLossCases), tests::CaseName());

std::string InEucJp(const std::string& utf8)
{
    const iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &at, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        throw std::runtime_error("no EUC-JP for the expected text");
    out.resize(out.size() - outLeft);
    return out;
}

// A terminal in EUC-JP shows the line in EUC-JP; the box is right as in any locale. The program's
// folder may have a name in the locale's encoding, which is no UTF-8: each of its bytes that cannot
// be shown becomes a mark of its own, and the rest of the path stays whole.
struct LocaleEncodingCase {
    const char* Name;
    const char* Folder;  // the program's folder's name; nothing: as installed
    const char* Path;    // how the line ends, from the folder's name on
};

// "日本語" in EUC-JP: the pair of bytes DC B8 reads as one character of UTF-8, and the last byte
// would begin a character of three.
const LocaleEncodingCase LocaleEncodingCases[] = {
    {"InTheInstalledFolder", nullptr, "program/ichi.txt"},
    {"InAFolderNamedInEucJp", "\xC6\xFC\xCB\xDC\xB8\xEC", "\?\?\?\?\?/ichi.txt"},
};

class LocaleEncodingTest : public ErrorStreamTest, public ::testing::WithParamInterface<LocaleEncodingCase> {};

TEST_P(LocaleEncodingTest, TheLineIsInTheLocalesEncoding)
{
    const LocaleEncodingCase& c = GetParam();
    const fs::path locales = Files().WorkDirectory() / "locales";
    fs::create_directories(locales);
    ChildProcess localedef({"localedef", "-i", "ja_JP", "-f", "EUC-JP", (locales / "ja_JP.EUC-JP").string()},
                           {{{"PATH", "/usr/bin:/bin"}}, {}, Files().WorkDirectory() / "localedef.log", -1});
    ASSERT_EQ(localedef.WaitForExit(Session::Timeout), 0) << "localedef did not compile ja_JP.EUC-JP";
    Files().Write("nittei.txt", CodedSchedule(183));
    if (c.Folder) {
        // The program asks the system where it stands, which names the folder, not the link.
        fs::rename(Files().ProgramDirectory(), Files().Root() / c.Folder);
        fs::create_directory_symlink(c.Folder, Files().ProgramDirectory());
    }
    Program().Start({layout::May1, {}, {{"LANG", "ja_JP.EUC-JP"}, {"LOCPATH", locales.string()}}});

    Program().Dismiss(ExpectMessageBoxNaming("ファイルが見つかりません。", "ichi.txt"));
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
    // Qt may say before it that it uses UTF-8 for itself: the program's line is the last.
    const std::string stream = ErrorStream();
    const std::string line = stream.substr(stream.rfind('\n', stream.size() - 2) + 1);
    const std::string begins = InEucJp("ファイルが見つかりません。 ファイル: ") + Files().Root().string() + '/';
    EXPECT_EQ(line.rfind(begins, 0), 0u) << "the error stream says:\n" << stream;
    EXPECT_EQ(line.substr(std::min(begins.size(), line.size())), std::string(c.Path) + '\n')
        << "the error stream says:\n"
        << stream;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocaleEncodingTest, testing::ValuesIn(LocaleEncodingCases), tests::CaseName());

}  // namespace
}  // namespace e2e
