// The two data files on the file system itself, where the platforms differ: names that are not
// ASCII, replacing a file that exists, and how a failure is classified.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "placement/ReadPosition.h"
#include "placement/SavePosition.h"
#include "platform/FormWindow.h"
#include "platform/PathText.h"
#include "platform/ProgramDirectory.h"
#include "platform/ProgramError.h"
#include "schedule/ReadSchedule.h"
#include "TestFiles.h"

namespace {

class PlacedWindow : public platform::FormWindow {
public:
    PlacedWindow(float top, float left) : top_(top), left_(left) {}
    void SetCaption(platform::ControlId, std::string_view) override {}
    void ClearList() override {}
    void SetListRow(std::int16_t, std::string_view) override {}
    void SelectListRow(std::int16_t) override {}
    float Top() const override { return top_; }
    float Left() const override { return left_; }
    bool SetTop(float) override { return true; }
    bool SetLeft(float) override { return true; }

private:
    float top_, left_;
};

class FixedDirectory : public platform::ProgramDirectory {
public:
    explicit FixedDirectory(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path Path() const override { return path_; }

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// A program directory named in Japanese, as on the users' desktops: 今日の予定.
std::filesystem::path JapaneseDirectory(const tests::TestDirectory& base)
{
    const std::filesystem::path directory =
        base.Path() / std::filesystem::path(u8"\u4eca\u65e5\u306e\u4e88\u5b9a");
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
    WriteBytes(directory / "ichi.txt", "960\r\n480\r\n");

    schedule::ScheduleEntries entries;
    EXPECT_EQ(schedule::ReadSchedule(directory, entries), 2.0f);
    EXPECT_EQ(entries.At(1), "4/8(\x90\x85)");

    placement::SavePosition(PlacedWindow(600, -150), FixedDirectory(directory));
    const placement::SavedPosition position = placement::ReadPosition(directory);
    EXPECT_EQ(position.SavedTop, 600.0f);
    EXPECT_EQ(position.SavedLeft, -150.0f);
}

TEST(DataFilesOnDisk, SavingReplacesTheOldFileWholeAndLeavesNothingBeside)
{
    const tests::TestDirectory directory;
    directory.Write("ichi.txt", "1\r\n2\r\na third line that must go\r\n");

    placement::SavePosition(PlacedWindow(1500, 3000), FixedDirectory(directory.Path()));

    EXPECT_EQ(directory.Read("ichi.txt"), "1500\r\n3000\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
        EXPECT_EQ(entry.path().filename(), "ichi.txt");
}

struct FailureCase {
    const char* name;
    bool asDirectory;  // otherwise the file is missing
    platform::ErrorKind kind;
};

class DataFileFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(DataFileFailure, NamesTheErrorAndTheFile)
{
    const tests::TestDirectory base;
    const std::filesystem::path directory = JapaneseDirectory(base);
    if (GetParam().asDirectory) {
        for (const char* name : {"nittei.txt", "ichi.txt"})
            std::filesystem::create_directory(directory / name);
    }
    schedule::ScheduleEntries entries;
    const auto expectFailure = [&](auto read, const char* file) {
        try {
            read();
            ADD_FAILURE() << "no error for " << file;
        } catch (const platform::ProgramError& error) {
            EXPECT_EQ(error.Kind(), GetParam().kind) << error.what();
            EXPECT_EQ(error.File(), directory / file);
            const std::string text = error.what();
            EXPECT_EQ(text.substr(0, text.find('\n')), platform::ErrorName(GetParam().kind));
            EXPECT_NE(text.find(platform::PathText(directory / file)), std::string::npos) << text;
        }
    };
    expectFailure([&] { schedule::ReadSchedule(directory, entries); }, "nittei.txt");
    expectFailure([&] { placement::ReadPosition(directory); }, "ichi.txt");
}

INSTANTIATE_TEST_SUITE_P(, DataFileFailure,
                         testing::Values(FailureCase{"Missing", false, platform::ErrorKind::FileNotFound},
                                         FailureCase{"Directory", true, platform::ErrorKind::NotAFile}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
