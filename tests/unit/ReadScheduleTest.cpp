/*
 * Writes a schedule file, reads it into a set of entries and checks the count returned and the
 * entries stored. The fixture keeps one directory and one set of entries for the length of a test,
 * so a second Read shows what the first one left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"
#include "tests/support/NumberedLines.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/TestFiles.h"

namespace {

class ReadScheduleTest : public testing::Test {
protected:
    // Replaces the file on each call but passes the same entries again, so what an earlier call
    // stored is still there.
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
    EXPECT_EQ(Read(tests::NumberedLines(183, "day ")), 183);
    EXPECT_EQ(entries.At(0), "day 0");
    EXPECT_EQ(entries.At(182), "day 182");
    // Indexes start at 0, so 183 fields end at 182; an entry that was not stored reads as empty.
    EXPECT_EQ(entries.At(183), "");
}

TEST_F(ReadScheduleTest, HoldsAsManyEntriesAsItHasRoomFor)
{
    EXPECT_EQ(Read(tests::NumberedLines(366, "day ")), 366);
    EXPECT_EQ(entries.At(365), "day 365");
}

TEST_F(ReadScheduleTest, StopsAtTheFieldBeyondItsRoom)
{
    EXPECT_THAT([&] { Read(tests::NumberedLines(367, "day ")); },
                tests::Raises(tests::IsError(platform::ErrorKind::TooManyEntries,
                                             tests::FilePathOf(directory.Path() / "nittei.txt"))));
    // The error comes only at field 367: the 366 before it are already stored and stay.
    EXPECT_EQ(entries.At(365), "day 365");
}

// Nothing clears the entries: a shorter or empty file leaves the higher ones as they were.
TEST_F(ReadScheduleTest, LeavesTheEntriesThatAShorterFileDoesNotReach)
{
    Read(tests::NumberedLines(183, "old "));
    EXPECT_EQ(Read(tests::NumberedLines(100, "new ")), 100);
    EXPECT_EQ(entries.At(99), "new 99");
    EXPECT_EQ(entries.At(100), "old 100");
    EXPECT_EQ(entries.At(182), "old 182");

    EXPECT_EQ(Read(""), 0);
    // An empty file stores nothing, so the first entry is still that of the second read.
    EXPECT_EQ(entries.At(0), "new 0");
}

}  // namespace
