#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <string>

#include "NumberedLines.h"
#include "TestFiles.h"
#include "WaitForChild.h"
#include "placement/ReadPosition.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"

// Clang says whether the address sanitizer is on through __has_feature, GCC through a macro.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIMSEL_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef BRIMSEL_ADDRESS_SANITIZER
#define BRIMSEL_ADDRESS_SANITIZER 0
#endif

namespace {

// Bytes that this process has read from files so far, or nothing where the system does not say.
std::optional<long long> BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return std::nullopt;
}

// A long file costs no more than a short one: the readers stop at what they need.
TEST(ReadLength, AHundredThousandLinesAreNotReadToTheirEnd)
{
    tests::TestDirectory files;
    const std::string bytes = tests::NumberedLines(100000);
    files.Write("nittei.txt", bytes);
    files.Write("ichi.txt", bytes);
    const auto before = BytesRead();
    if (!before)
        GTEST_SKIP() << "the system does not count the bytes that a process reads";

    schedule::ScheduleEntries entries;
    EXPECT_THROW(schedule::ReadSchedule(tests::FilePathOf(files.Path()), entries), platform::ProgramError);
    const placement::SavedPosition position = placement::ReadPosition(tests::FilePathOf(files.Path()));
    EXPECT_EQ(position.SavedLeft, 1);

    const long long read = *BytesRead() - *before;
    EXPECT_LT(read, 64 * 1024) << "of a file of " << bytes.size() << " bytes, read twice";
}

}  // namespace

// Out of memory while a file is read, here in a number field of 64 MiB under a limit of the
// address space: the error names the file and says so in plain words.
TEST(ReadLength, RunningOutOfMemoryNamesTheFile)
{
#if defined(__SANITIZE_ADDRESS__) || BRIMSEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
    tests::TestDirectory files;
    files.Write("ichi.txt", std::string(64 * 1024 * 1024, '9') + "\r\n480\r\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + 16 * 1024 * 1024;
        const rlimit space{limit, limit};
        setrlimit(RLIMIT_AS, &space);
        try {
            placement::ReadPosition(tests::FilePathOf(files.Path()));
            _exit(2);
        } catch (const platform::ProgramError& error) {
            const std::string text = error.what();
            const bool named = text.rfind("Out of memory\n", 0) == 0 &&
                               text.find(tests::PathText(files.Path() / "ichi.txt")) != std::string::npos;
            _exit(error.Kind() == platform::ErrorKind::OutOfMemory && named ? 0 : 3);
        } catch (...) {
            _exit(4);
        }
    }
    const int status = tests::WaitForChild(child);
    EXPECT_TRUE(WIFEXITED(status)) << "the child ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: it read the file; 3: another error; 4: not the program's error";
#endif
}
