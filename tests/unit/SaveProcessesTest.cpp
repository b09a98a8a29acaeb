// Saves of the Windows build in processes of their own, as copies of the program make them: two
// copies that save into one folder at the same moment, and saves ended by TerminateProcess at one
// moment after another. Every save goes through whole, with no false error, and what the killed
// saves left is gone after the next one. The processes are this test program, started again with
// BRIMSEL_SAVE_CHILD naming what to do.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "placement/SavePosition.h"
#include "platform/ProgramError.h"

namespace {

constexpr const wchar_t* ChildVariable = L"BRIMSEL_SAVE_CHILD";
constexpr const char* OldPosition = "960\r\n480\r\n";

std::wstring ThisProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

// A copy of this test program that runs only `test`, with BRIMSEL_SAVE_CHILD set to `job`.
class Copy {
public:
    Copy(const std::string& test, const std::wstring& job)
    {
        SetEnvironmentVariableW(ChildVariable, job.c_str());
        std::wstring command =
            L"\"" + ThisProgram() + L"\" --gtest_brief=1 --gtest_filter=" + std::wstring(test.begin(), test.end());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &process_);
        SetEnvironmentVariableW(ChildVariable, nullptr);
    }
    ~Copy()
    {
        if (!started_)
            return;
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    bool Started() const { return started_; }
    DWORD WaitForExit()
    {
        WaitForSingleObject(process_.hProcess, 30000);
        DWORD status = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }
    void Kill()
    {
        TerminateProcess(process_.hProcess, 9);
        WaitForSingleObject(process_.hProcess, INFINITE);
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

// The job of a copy: "<directory>|<top>|<event>", where the copy waits for the event and then
// saves once, or with no event saves again and again until it is ended.
struct Job {
    std::wstring directory;
    float top = 0;
    std::wstring event;
};

std::optional<Job> ThisCopysJob()
{
    wchar_t value[1024];
    const DWORD length = GetEnvironmentVariableW(ChildVariable, value, 1024);
    if (length == 0 || length >= 1024)
        return std::nullopt;
    const std::wstring text(value, length);
    const std::size_t first = text.find(L'|');
    const std::size_t second = text.find(L'|', first + 1);
    return Job{text.substr(0, first), std::stof(text.substr(first + 1, second - first - 1)), text.substr(second + 1)};
}

void SaveAs(const Job& job)
{
    tests::RecordingWindow window;
    window.top = job.top;
    window.left = 15;
    placement::SavePosition(window, tests::FixedDirectory(std::filesystem::path(job.directory)));
}

// What a copy runs; skipped where the test program runs as itself.
TEST(SaveCopy, SavesAsItsJobSays)
{
    const std::optional<Job> job = ThisCopysJob();
    if (!job)
        GTEST_SKIP() << "runs only in a copy started by the tests below";
    if (job->event.empty()) {
        // Ended by the test long before this, or by this bound where the test is gone.
        const ULONGLONG end = GetTickCount64() + 20000;
        while (GetTickCount64() < end)
            SaveAs(*job);
        return;
    }
    const HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, job->event.c_str());
    ASSERT_NE(go, nullptr);
    WaitForSingleObject(go, 30000);
    CloseHandle(go);
    EXPECT_NO_THROW(SaveAs(*job));
}

TEST(SaveProcesses, TwoCopiesSavingAtOnceBothSucceedWhole)
{
    if (ThisCopysJob())
        GTEST_SKIP() << "a copy runs only its job";
    tests::TestDirectory files;
    files.Write("ichi.txt", OldPosition);
    const std::wstring directory = files.Path().wstring();
    for (int round = 0; round < 25; ++round) {
        const std::wstring event = L"BrimselSaveTogether-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                   std::to_wstring(round);
        const HANDLE go = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
        ASSERT_NE(go, nullptr);
        Copy first("SaveCopy.*", directory + L"|1500|" + event);
        Copy second("SaveCopy.*", directory + L"|-45|" + event);
        ASSERT_TRUE(first.Started() && second.Started());
        // Both copies are up and waiting once they have loaded; the event lets them go at once.
        Sleep(200);
        SetEvent(go);
        EXPECT_EQ(first.WaitForExit(), 0u) << "round " << round;
        EXPECT_EQ(second.WaitForExit(), 0u) << "round " << round;
        CloseHandle(go);
        const std::string saved = files.Read("ichi.txt");
        ASSERT_TRUE(saved == "1500\r\n15\r\n" || saved == "-45\r\n15\r\n") << "round " << round << ": " << saved;
        ASSERT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{}) << "round " << round;
    }
}

TEST(SaveProcesses, KilledSavesLeaveNothingAfterTheNextSave)
{
    if (ThisCopysJob())
        GTEST_SKIP() << "a copy runs only its job";
    tests::TestDirectory files;
    files.Write("ichi.txt", OldPosition);
    for (int attempt = 0; attempt < 10; ++attempt) {
        Copy saver("SaveCopy.*", files.Path().wstring() + L"|600|");
        ASSERT_TRUE(saver.Started());
        Sleep(static_cast<DWORD>(150 + attempt * 7));
        saver.Kill();
        const std::string saved = files.Read("ichi.txt");
        EXPECT_TRUE(saved == OldPosition || saved == "600\r\n15\r\n") << "attempt " << attempt << ": " << saved;
    }
    tests::RecordingWindow window;
    window.top = 30;
    window.left = 45;
    placement::SavePosition(window, tests::FixedDirectory(files.Path()));
    EXPECT_EQ(files.Read("ichi.txt"), "30\r\n45\r\n");
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
}

}  // namespace

namespace {

// A save in progress holds its temporary file locked, whichever copy or build makes it: the next
// save leaves it and removes only the file that no one holds.
TEST(SaveProcesses, ASaveLeavesTheLockedFileOfAnotherAndRemovesTheLeftover)
{
    if (ThisCopysJob())
        GTEST_SKIP() << "a copy runs only its job";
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

    EXPECT_EQ(files.Read("ichi.txt"), "30\r\n45\r\n");
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{"ichi.txt.2.0.tmp"});
}

}  // namespace
