#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "placement/ReadPosition.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/NumberedLines.h"
#include "tests/support/TestFiles.h"
#include "textfile/FieldScanner.h"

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

using tests::PrintTo;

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

// What a reading in a child process came to, as the child tells it by its exit status.
enum class Outcome { AsExpected, OtherValues, NoError, ProgramError, AnotherError, LimitLeftTooMuch };

// Runs `child` in a child process whose address space may grow by at most `room` bytes, and
// returns in words the outcome that it returns, or the error that ends it, or else how it ended.
template <typename Child>
std::string WithinMemory(rlim_t room, Child child)
{
    tests::ForkedChild limited([&] {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + room;
        const rlimit space{limit, limit};
        setrlimit(RLIMIT_AS, &space);
        Outcome outcome = Outcome::AnotherError;
        try {
            outcome = child();
        } catch (const platform::ProgramError&) {
            outcome = Outcome::ProgramError;
        } catch (...) {
        }
        return static_cast<int>(outcome);
    });
    const int status = limited.Wait();
    if (!WIFEXITED(status))
        return "a signal";
    switch (static_cast<Outcome>(WEXITSTATUS(status))) {
    case Outcome::AsExpected: return "as expected";
    case Outcome::OtherValues: return "other values";
    case Outcome::NoError: return "no error";
    case Outcome::ProgramError: return "the program's error";
    case Outcome::AnotherError: return "not the program's error";
    case Outcome::LimitLeftTooMuch: return "the limit left too much";
    }
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

// A number of 100 MB of digits, long runs of zeros before and after the digits that count, reads
// as its value in a few MiB.
TEST(ReadLength, ANumberOfAHundredMegabytesReadsInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__) || BRIMSEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
    tests::TestDirectory files;
    {
        const std::string zeros(50'000'000, '0');
        files.Write("ichi.txt", zeros + "1500." + zeros + "1\r\n-4.8" + zeros + "e2\r\n");
    }
    const std::string outcome = WithinMemory(16 * 1024 * 1024, [&files] {
        const placement::SavedPosition position = placement::ReadPosition(tests::FilePathOf(files.Path()));
        return position.SavedTop == 1500 && position.SavedLeft == -480 ? Outcome::AsExpected : Outcome::OtherValues;
    });
    EXPECT_EQ(outcome, "as expected");
#endif
}

// A field of 300 MiB in UTF-8 without a mark, whose decision reads all of it, and in UTF-16: each
// reads in a few MiB, its entry cut after a whole character.
struct LongFieldCase {
    const char* Name;
    std::string mark, character, lineEnd;
};

const LongFieldCase LongFieldCases[] = {
    {"Utf8", "", "表", "\r\nb\r\n"},
    {"Utf16", "\xFF\xFE", "\x68\x88", std::string("\r\0\n\0b\0\r\0\n\0", 10)},
};

class UnicodeFieldLengthTest : public testing::TestWithParam<LongFieldCase> {};

TEST_P(UnicodeFieldLengthTest, AFieldOfThreeHundredMebibytesInUnicodeReadsInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__) || BRIMSEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
    const LongFieldCase& c = GetParam();
    tests::TestDirectory files;
    {
        std::ofstream out(files.Path() / "nittei.txt", std::ios::binary);
        std::string piece;
        while (piece.size() < 1024 * 1024)
            piece += c.character;
        out << c.mark;
        for (std::size_t written = 0; written < 300u * 1024 * 1024; written += piece.size())
            out << piece;
        out << c.lineEnd;
    }
    const std::string outcome = WithinMemory(16 * 1024 * 1024, [&files] {
        schedule::ScheduleEntries entries;
        std::string kept;
        for (std::size_t i = 0; i < textfile::FieldScanner::KeptBytes / 3; ++i)
            kept += "表";
        const float count = schedule::ReadSchedule(tests::FilePathOf(files.Path()), entries);
        return count == 2 && entries.At(0) == kept && entries.At(1) == "b" ? Outcome::AsExpected : Outcome::OtherValues;
    });
    EXPECT_EQ(outcome, "as expected");
#endif
}

INSTANTIATE_TEST_SUITE_P(Encodings, UnicodeFieldLengthTest, testing::ValuesIn(LongFieldCases), tests::CaseName());

// Out of memory while a file is read, here a schedule of long entries with the memory of the
// process all but taken: the error names the file and says so in plain words.
TEST(ReadLength, RunningOutOfMemoryNamesTheFile)
{
#if defined(__SANITIZE_ADDRESS__) || BRIMSEL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#else
    tests::TestDirectory files;
    std::string schedule;
    for (int entry = 0; entry < schedule::ScheduleEntries::Capacity; ++entry)
        schedule += std::string(textfile::FieldScanner::KeptBytes, 'x') + "\r\n";
    files.Write("nittei.txt", schedule);
    constexpr rlim_t Room = 16 * 1024 * 1024;
    const std::string outcome = WithinMemory(Room, [&files] {
        // Takes what the limit leaves, free memory of the heap included, then gives back room for
        // the message but not for the entries.
        constexpr std::size_t Block = 4096;
        std::vector<void*> blocks;
        blocks.reserve(8 * Room / Block);
        while (true) {
            if (blocks.size() == blocks.capacity())
                return Outcome::LimitLeftTooMuch;
            void* block = std::malloc(Block);
            if (block == nullptr)
                break;
            blocks.push_back(block);
        }
        for (int i = 0; i < 16; ++i) {
            std::free(blocks.back());
            blocks.pop_back();
        }
        schedule::ScheduleEntries entries;
        try {
            schedule::ReadSchedule(tests::FilePathOf(files.Path()), entries);
            return Outcome::NoError;
        } catch (const platform::ProgramError& error) {
            const std::string text = error.what();
            const bool named = text.rfind("Out of memory\n", 0) == 0 &&
                               text.find(tests::PathText(files.Path() / "nittei.txt")) != std::string::npos;
            return error.Kind() == platform::ErrorKind::OutOfMemory && named ? Outcome::AsExpected
                                                                             : Outcome::ProgramError;
        }
    });
    EXPECT_EQ(outcome, "as expected");
#endif
}

}  // namespace
