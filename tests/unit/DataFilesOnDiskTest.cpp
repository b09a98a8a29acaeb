// The two data files in a directory whose name is not ASCII, where the platforms differ: Windows
// names files in UTF-16, Linux in bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "placement/ReadPosition.h"
#include "placement/SavePosition.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"

namespace {

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A program directory named in Japanese, as on the users' desktops: 今日の予定.
std::filesystem::path JapaneseDirectory(const tests::TestDirectory& base)
{
    const std::filesystem::path directory = base.Path() / std::filesystem::path(u8"\u4eca\u65e5\u306e\u4e88\u5b9a");
    std::filesystem::create_directory(directory);
    return directory;
}

TEST(DataFilesOnDisk, ReadAndWrittenInADirectoryNamedInJapanese)
{
    const tests::TestDirectory base;
    const std::filesystem::path directory = JapaneseDirectory(base);
    // 4/7(火) and 4/8(水) in code page 932.
    const std::string schedule = "4/7(\x89\xce)\r\n4/8(\x90\x85)\r\n";
    WriteBytes(directory / "nittei.txt", schedule);
    WriteBytes(directory / "ichi.txt", tests::PositionFile(960, 480));

    schedule::ScheduleEntries entries;
    EXPECT_EQ(schedule::ReadSchedule(tests::FilePathOf(directory), entries), 2.0f);
    EXPECT_EQ(entries.At(1), "4/8(水)");

    tests::RecordingWindow window;
    window.top = 600;
    window.left = -150;
    placement::SavePosition(window, tests::FixedDirectory(directory));
    const placement::SavedPosition position = placement::ReadPosition(tests::FilePathOf(directory));
    EXPECT_EQ(position.SavedTop, 600.0f);
    EXPECT_EQ(position.SavedLeft, -150.0f);
}

TEST(DataFilesOnDisk, AnErrorNamesAJapanesePathAsItIs)
{
    const tests::TestDirectory base;
    const std::filesystem::path directory = JapaneseDirectory(base);
    // The directory's name in UTF-8, as the path names it.
    EXPECT_THAT([&] { placement::ReadPosition(tests::FilePathOf(directory)); },
                tests::Raises(testing::AllOf(tests::IsError(platform::ErrorKind::FileNotFound),
                                             tests::SaysInEnglish(tests::PathText(directory / "ichi.txt")),
                                             tests::SaysInEnglish("\xe4\xba\x88\xe5\xae\x9a"))));
}

}  // namespace
