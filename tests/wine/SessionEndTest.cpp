// The end of a Windows session as the program meets it from another process: the log-off, and the
// restart manager closing programs for an installer or an update while the session goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

#include "ProgramRun.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/PositionBytes.h"

namespace winetests {
namespace {

using tests::PrintTo;

// Longer than the program needs to save, far shorter than Windows waits before it ends a process
// that holds up the end of the session.
constexpr UINT Prompt = 5000;

// A schedule of two entries, and a place that the tests then move the window away from.
void WriteProgramFiles(const tests::TestDirectory& files)
{
    files.Write("nittei.txt", "a\r\nb\r\n");
    files.Write("ichi.txt", tests::PositionFile(3000, 4500));
}

struct SessionEnd {
    const char* Name;
    UINT How;        // the reason, as WM_QUERYENDSESSION and WM_ENDSESSION carry it in their LPARAM
    bool SaveFails;  // a directory stands at ichi.txt by the time the session ends
};

const SessionEnd SessionEnds[] = {
    {"LogOff", ENDSESSION_LOGOFF, false},
    {"RestartManager", ENDSESSION_CLOSEAPP, false},
    {"LogOffWithAFailingSave", ENDSESSION_LOGOFF, true},
    {"RestartManagerWithAFailingSave", ENDSESSION_CLOSEAPP, true},
};

class SessionEndTest : public ::testing::TestWithParam<SessionEnd> {};

TEST_P(SessionEndTest, ThePlaceIsSavedOnceWithoutABoxAndTheRestartManagerEndsTheProgram)
{
    const SessionEnd& end = GetParam();
    tests::TestDirectory files;
    WriteProgramFiles(files);
    ProgramRun program(files, SW_SHOWNORMAL);
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr) << program.ErrorOutput();
    SetWindowPos(window, nullptr, 150, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT outer;
    ASSERT_TRUE(GetWindowRect(window, &outer));
    ASSERT_EQ(outer.left, 150);
    if (end.SaveFails) {
        std::filesystem::remove(files.Path() / "ichi.txt");
        std::filesystem::create_directory(files.Path() / "ichi.txt");
    }

    DWORD_PTR answer = 0;
    ASSERT_NE(
        SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, static_cast<LPARAM>(end.How), SMTO_NORMAL, Prompt, &answer),
        0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "expected the program to let the session end";
    EXPECT_NE(
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, static_cast<LPARAM>(end.How), SMTO_NORMAL, Prompt, &answer), 0)
        << "expected the end of the session to return at once";
    EXPECT_FALSE(program.ShowsABox()) << "nobody can answer a box at the end of a session";

    if (end.SaveFails) {
        EXPECT_NE(program.ErrorOutput().find("ichi.txt"), std::string::npos)
            << "expected the failure on the error stream: " << program.ErrorOutput();
    } else {
        EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(1500, 2250)) << "top 100, left 150 pixels in twips";
        EXPECT_EQ(program.ErrorOutput(), "");
    }

    if (end.How & ENDSESSION_CLOSEAPP) {
        EXPECT_EQ(program.WaitForExit(Prompt), end.SaveFails ? 1u : 0u) << "expected the program to end itself";
        return;
    }
    // Windows would end the process now; a close that comes first saves nothing more.
    if (!end.SaveFails)
        files.Write("ichi.txt", tests::PositionFile(15, 30));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(Prompt), end.SaveFails ? 1u : 0u);
    if (!end.SaveFails) {
        EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(15, 30)) << "expected the place saved once";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, SessionEndTest, testing::ValuesIn(SessionEnds), tests::CaseName());

// A session end that the user cancels, before or after the program was told that the session
// ends: the program goes on, and its next close saves the place where the window then stands.
struct CancelledEnd {
    const char* Name;
    std::vector<std::pair<UINT, WPARAM>> Messages;  // the session's messages, in their order
};

const CancelledEnd CancelledEnds[] = {
    {"BeforeItsEnd", {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, FALSE}}},
    {"AfterItsEnd", {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}, {WM_ENDSESSION, FALSE}}},
    // Without a word, and another session end begins.
    {"AfterItsEndByTheNextOne", {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}, {WM_QUERYENDSESSION, 0}}},
};

class CancelledSessionEndTest : public ::testing::TestWithParam<CancelledEnd> {};

TEST_P(CancelledSessionEndTest, TheNextCloseSavesWhereTheWindowThenStands)
{
    tests::TestDirectory files;
    WriteProgramFiles(files);
    ProgramRun program(files, SW_SHOWNORMAL);
    const HWND window = program.Window();
    ASSERT_NE(window, nullptr) << program.ErrorOutput();
    DWORD_PTR answer = 0;
    for (const auto& [message, ending] : GetParam().Messages)
        ASSERT_NE(SendMessageTimeoutW(window, message, ending, static_cast<LPARAM>(ENDSESSION_LOGOFF), SMTO_NORMAL,
                                      Prompt, &answer),
                  0);

    SetWindowPos(window, nullptr, 150, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(Prompt), 0u);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(1500, 2250)) << "top 100, left 150 pixels in twips";
}

INSTANTIATE_TEST_SUITE_P(Ends, CancelledSessionEndTest, testing::ValuesIn(CancelledEnds), tests::CaseName());

}  // namespace
}  // namespace winetests
