#include <gtest/gtest.h>

#include <string>

#include "TestFiles.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"

namespace {

std::string Lines(int count, const std::string& prefix = "day ")
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += prefix + std::to_string(i) + "\r\n";
    return bytes;
}

class ReadScheduleTest : public testing::Test {
protected:
    float Read(const std::string& bytes)
    {
        directory.Write("nittei.txt", bytes);
        return schedule::ReadSchedule(tests::FilePathOf(directory.Path()), entries);
    }

    tests::TestDirectory directory;
    schedule::ScheduleEntries entries;
};

TEST_F(ReadScheduleTest, StoresOneEntryPerFieldInOrder)
{
    EXPECT_EQ(Read(Lines(183)), 183);
    EXPECT_EQ(entries.At(0), "day 0");
    EXPECT_EQ(entries.At(182), "day 182");
    EXPECT_EQ(entries.At(183), "");
}

TEST_F(ReadScheduleTest, HoldsAsManyEntriesAsItHasRoomFor)
{
    EXPECT_EQ(Read(Lines(366)), 366);
    EXPECT_EQ(entries.At(365), "day 365");
}

TEST_F(ReadScheduleTest, StopsAtTheFieldBeyondItsRoom)
{
    try {
        Read(Lines(367));
        FAIL() << "367 fields were read";
    } catch (const platform::ProgramError& error) {
        EXPECT_EQ(error.Kind(), platform::ErrorKind::TooManyEntries);
        EXPECT_EQ(error.File(), tests::FilePathOf(directory.Path() / "nittei.txt"));
    }
    EXPECT_EQ(entries.At(365), "day 365");
}

// Nothing clears the entries: a shorter or empty file leaves the higher ones as they were.
TEST_F(ReadScheduleTest, LeavesTheEntriesThatAShorterFileDoesNotReach)
{
    Read(Lines(183, "old "));
    EXPECT_EQ(Read(Lines(100, "new ")), 100);
    EXPECT_EQ(entries.At(99), "new 99");
    EXPECT_EQ(entries.At(100), "old 100");
    EXPECT_EQ(entries.At(182), "old 182");

    EXPECT_EQ(Read(""), 0);
    EXPECT_EQ(entries.At(0), "new 0");
}

TEST_F(ReadScheduleTest, AMissingFileIsNotFound)
{
    try {
        schedule::ReadSchedule(tests::FilePathOf(directory.Path()), entries);
        FAIL() << "a missing file was read";
    } catch (const platform::ProgramError& error) {
        EXPECT_EQ(error.Kind(), platform::ErrorKind::FileNotFound);
        EXPECT_NE(std::string(error.what()).find((directory.Path() / "nittei.txt").string()),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(ReadScheduleTest, ADirectoryInPlaceOfTheFileIsNoFile)
{
    std::filesystem::create_directory(directory.Path() / "nittei.txt");
    try {
        schedule::ReadSchedule(tests::FilePathOf(directory.Path()), entries);
        FAIL() << "a directory was read";
    } catch (const platform::ProgramError& error) {
        EXPECT_EQ(error.Kind(), platform::ErrorKind::NotAFile);
    }
}

}  // namespace
