// The Windows save's waits for other programs and copies, which together end at the save's one
// deadline: the pause before each attempt, a lock that another copy holds for a moment at the new
// temporary file, and one that it keeps; and a read-only file, which no wait helps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "placement/SavePosition.h"
#include "platform/ErrorMessage.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"
#include "textfile/win32/SaveWaits.h"

namespace {

using tests::PrintTo;

struct PauseCase {
    const char* Name;
    ULONGLONG now;
    DWORD expected;
};

const PauseCase PauseCases[] = {
    {"LongBefore", 1'000, 20},
    {"AsLongBeforeAsThePause", 9'980, 20},
    {"LessThanAPauseBefore", 9'993, 7},
    {"AtTheDeadline", 10'000, 0},
    {"PastIt", 12'000, 0},
};

class SavePauseTest : public testing::TestWithParam<PauseCase> {};

// The deadline at 10 s, a pause of 20 ms.
TEST_P(SavePauseTest, PausesNoLongerThanTheDeadlineLeavesAndStopsThere)
{
    const textfile::SaveDeadline deadline{10'000};
    EXPECT_EQ(textfile::PauseBeforeRetry(GetParam().now, deadline, 20), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Moments, SavePauseTest, testing::ValuesIn(PauseCases), tests::CaseName());

// A file in the test's directory, open twice: the second handle's locks meet the first's.
class LockedFile {
public:
    explicit LockedFile(const tests::TestDirectory& files)
    {
        files.Write("held.tmp", "");
        const std::wstring name = (files.Path() / "held.tmp").wstring();
        for (HANDLE& handle : handles_)
            handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~LockedFile()
    {
        for (HANDLE handle : handles_)
            CloseHandle(handle);
    }
    HANDLE Holder() const { return handles_[0]; }
    HANDLE Saver() const { return handles_[1]; }

private:
    HANDLE handles_[2];
};

TEST(SaveWaitsTest, TheNewFilesLockWaitsForAnotherCopysBriefLock)
{
    tests::TestDirectory files;
    const LockedFile file(files);
    ASSERT_TRUE(textfile::LockWholeFile(file.Holder(), 0)) << "a checker's shared lock";
    // Released after a few of the lock's attempts, as a copy that checks for leftovers does.
    std::thread checker([&] {
        Sleep(120);
        OVERLAPPED start{};
        UnlockFileEx(file.Holder(), 0, MAXDWORD, MAXDWORD, &start);
    });
    const bool locked = textfile::LockWaiting(file.Saver(), textfile::StartSave());
    checker.join();
    EXPECT_TRUE(locked);
}

TEST(SaveWaitsTest, ALockKeptPastTheDeadlineIsGivenUpAtTheDeadline)
{
    tests::TestDirectory files;
    const LockedFile file(files);
    ASSERT_TRUE(textfile::LockWholeFile(file.Holder(), LOCKFILE_EXCLUSIVE_LOCK));
    const textfile::SaveDeadline deadline{GetTickCount64() + 300};
    EXPECT_FALSE(textfile::LockWaiting(file.Saver(), deadline));
    EXPECT_GE(GetTickCount64(), deadline.Milliseconds) << "given up before the deadline";
}

TEST(SaveWaitsTest, AReadOnlyFileIsReportedAsSuchWithItsRemedy)
{
    tests::TestDirectory files;
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    const std::wstring name = (files.Path() / "ichi.txt").wstring();
    ASSERT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY));
    tests::RecordingWindow window;
    const auto save = [&] { placement::SavePosition(window, tests::FixedDirectory(files.Path())); };
    const platform::BilingualText remedy = platform::NoteText(platform::ErrorNote::FileNotWritable);
    EXPECT_THAT(save,
                tests::Raises(testing::AllOf(
                    tests::IsError(platform::ErrorKind::ReadOnlyFile, tests::FilePathOf(files.Path() / "ichi.txt")),
                    testing::Property("Detail", &platform::ProgramError::Detail, remedy))));
    SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(960, 480));
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
}

}  // namespace
