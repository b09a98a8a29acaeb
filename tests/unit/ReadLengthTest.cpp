#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "TestFiles.h"
#include "placement/ReadPosition.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"

namespace {

std::string Lines(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += std::to_string(i) + "\r\n";
    return bytes;
}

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
    const std::string bytes = Lines(100000);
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
