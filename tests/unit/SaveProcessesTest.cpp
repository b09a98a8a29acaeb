// Saves of the Windows build in processes of their own, as copies of the program make them: two
// copies that save into one folder at the same moment, and saves ended by TerminateProcess at one
// moment after another. Every save goes through whole, with no false error, and what the killed
// saves left is gone after the next one. The processes are the helper program beside this one,
// brimsel-save-copy.exe.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "placement/SavePosition.h"
#include "platform/ProgramError.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/StartedProgram.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string OldPosition = tests::PositionFile(960, 480);

// The helper program that saves as a copy of the program does, built beside this test program.
std::wstring SaveCopyProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return std::filesystem::path(path).replace_filename(L"brimsel-save-copy.exe").wstring();
}

// A copy that saves the place (top, 15) into `directory`: once when `event` is set, or, with no
// event, again and again until it is ended.
tests::StartedProgram StartCopy(const std::wstring& directory, const std::wstring& top, const std::wstring& event = L"")
{
    std::wstring arguments = L"\"" + directory + L"\" " + top;
    if (!event.empty())
        arguments += L" " + event;
    return tests::StartedProgram(SaveCopyProgram(), arguments);
}

TEST(SaveProcesses, TwoCopiesSavingAtOnceBothSucceedWhole)
{
    tests::TestDirectory files;
    files.Write("ichi.txt", OldPosition);
    const std::wstring directory = files.Path().wstring();
    for (int round = 0; round < 25; ++round) {
        const std::wstring event =
            L"BrimselSaveTogether-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(round);
        const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
        ASSERT_NE(go, nullptr);
        tests::StartedProgram first = StartCopy(directory, L"1500", event);
        tests::StartedProgram second = StartCopy(directory, L"-45", event);
        // Both copies are up and waiting once they have loaded; the event lets them go at once.
        Sleep(200);
        SetEvent(go);
        EXPECT_EQ(first.WaitForExit(30000), 0u) << "round " << round;
        EXPECT_EQ(second.WaitForExit(30000), 0u) << "round " << round;
        CloseHandle(go);
        const std::string saved = files.Read("ichi.txt").value_or("(missing)");
        ASSERT_TRUE(saved == tests::PositionFile(1500, 15) || saved == tests::PositionFile(-45, 15))
            << "round " << round << ": " << saved;
        ASSERT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{}) << "round " << round;
    }
}

TEST(SaveProcesses, KilledSavesLeaveNothingAfterTheNextSave)
{
    tests::TestDirectory files;
    files.Write("ichi.txt", OldPosition);
    for (int attempt = 0; attempt < 10; ++attempt) {
        tests::StartedProgram saver = StartCopy(files.Path().wstring(), L"600");
        Sleep(static_cast<DWORD>(150 + attempt * 7));
        saver.Kill(9);
        const std::string saved = files.Read("ichi.txt").value_or("(missing)");
        EXPECT_TRUE(saved == OldPosition || saved == tests::PositionFile(600, 15))
            << "attempt " << attempt << ": " << saved;
    }
    tests::RecordingWindow window;
    window.top = 30;
    window.left = 45;
    placement::SavePosition(window, tests::FixedDirectory(files.Path()));
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(30, 45));
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
}

}  // namespace

namespace {

// A save in progress holds its temporary file locked, whichever copy or build makes it: the next
// save leaves it and removes only the file that no one holds.
TEST(SaveProcesses, ASaveLeavesTheLockedFileOfAnotherAndRemovesTheLeftover)
{
    tests::TestDirectory files;
    files.Write("ichi.txt", OldPosition);
    files.Write("ichi.txt.2.0.tmp", "9");
    files.Write("ichi.txt.2.1.tmp", "9");
    const HANDLE held = CreateFileW((files.Path() / "ichi.txt.2.0.tmp").c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    OVERLAPPED start{};
    ASSERT_TRUE(LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &start));

    tests::RecordingWindow window;
    window.top = 30;
    window.left = 45;
    placement::SavePosition(window, tests::FixedDirectory(files.Path()));
    CloseHandle(held);

    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(30, 45));
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{"ichi.txt.2.0.tmp"});
}

}  // namespace
