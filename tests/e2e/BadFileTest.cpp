// Bad data files as a user meets them. Either the window shows what the files hold, at the place
// they give, and a close then writes that place; or a box names the error and the file, the window
// never shows, and the program ends with status 1 with both files as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/CodeStrip.h"
#include "tests/e2e/OrdinaryUser.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/BadBytes.h"
#include "tests/support/NumberedLines.h"

namespace e2e {
namespace {

std::string Joined(const std::vector<std::string>& fields, const std::string& lineEnd)
{
    std::string text;
    for (const std::string& field : fields)
        text += field + lineEnd;
    return text;
}

// `count` full-width blanks (U+3000), which draw no ink.
std::string FullWidthBlanks(int count)
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(count) * 2);
    for (int i = 0; i < count; ++i)
        bytes += "\x81\x40";
    return bytes;
}

using Maker = std::function<void(Sandbox&, const char* file)>;

Maker Bytes(std::string bytes)
{
    return [bytes = std::move(bytes)](Sandbox& files, const char* file) { files.Write(file, bytes); };
}

void Directory(Sandbox& files, const char* file)
{
    files.Remove(file);
    std::filesystem::create_directory(files.ProgramDirectory() / file);
}

void DanglingLink(Sandbox& files, const char* file)
{
    files.Remove(file);
    std::filesystem::create_symlink(files.ProgramDirectory() / "gone.txt", files.ProgramDirectory() / file);
}

void Unreadable(Sandbox& files, const char* file)
{
    std::filesystem::permissions(files.ProgramDirectory() / file, std::filesystem::perms::none);
}

struct BadFile {
    const char* Name;
    const char* File;  // the file that is bad; the other one is good
    Maker Make;
    // What shows: the box's error, or else the window at `Place` (the frame's top-left corner) with
    // the code strips of its today line and then of its first rows (nothing: another text).
    const char* Error = nullptr;
    std::pair<int, int> Place = {200, 100};
    std::vector<std::optional<int>> Codes = {};
    const char* SavedAtClose = "1500\r\n3000\r\n";
};

void PrintTo(const BadFile& c, std::ostream* out)
{
    *out << c.Name;
}

const std::string TodayAndTwo = CodeStrip(0) + "\r\n" + CodeStrip(1) + "\r\n" + CodeStrip(2) + "\r\n";

const BadFile BadFiles[] = {
    {"ScheduleOfBinaryGarbage", "nittei.txt", Bytes(tests::BinaryGarbage())},
    {"ScheduleWithNulBytes", "nittei.txt",
     Bytes(CodeStrip(0) + "\r\n" + std::string("\0\0", 2) + "\r\n" + CodeStrip(2) + "\r\n"), nullptr, {200, 100},
     {0, 0}},
    // A lead byte without its second byte shows as a replacement character and takes no line end.
    {"ScheduleOfInvalidCp932", "nittei.txt",
     Bytes(CodeStrip(0) + "\r\n\x82\r\n\xff\xfe\x80\r\n" + CodeStrip(3) + "\r\n"), nullptr, {200, 100},
     {0, 0, std::nullopt, std::nullopt, 3}},
    {"ScheduleWithLoneCrs", "nittei.txt", Bytes(Joined({CodeStrip(0), CodeStrip(1), CodeStrip(2)}, "\r")),
     nullptr, {200, 100}, {0, 0, 1, 2}},
    {"ScheduleWithLoneLfs", "nittei.txt", Bytes(Joined({CodeStrip(0), CodeStrip(1), CodeStrip(2)}, "\n")),
     nullptr, {200, 100}, {0, 0, 1, 2}},
    {"ScheduleWithAMissingClosingQuote", "nittei.txt", Bytes("\"" + TodayAndTwo), nullptr, {200, 100},
     {0, 0, 1, 2}},
    // Ten megabytes on one line, of a code strip and blanks that draw no ink.
    {"ScheduleOfATenMegabyteLine", "nittei.txt",
     Bytes(CodeStrip(0) + FullWidthBlanks(5 * 1024 * 1024) + "\r\n" + CodeStrip(1) + "\r\n"), nullptr, {200, 100},
     {0, 0, 1}},
    {"ScheduleOfAHundredThousandLines", "nittei.txt", Bytes(tests::NumberedLines(100000)), "Too many entries"},
    {"ScheduleIsADirectory", "nittei.txt", Directory, "Not a regular file"},
    {"ScheduleIsADanglingLink", "nittei.txt", DanglingLink, "File not found"},
    {"ScheduleIsUnreadable", "nittei.txt", Unreadable, "Permission denied"},
    {"PositionOfBinaryGarbage", "ichi.txt", Bytes(tests::BinaryGarbage()), nullptr, {0, 0}, {}, "0\r\n0\r\n"},
    {"PositionAbc", "ichi.txt", Bytes("abc\r\nabc\r\n"), nullptr, {0, 0}, {}, "0\r\n0\r\n"},
    {"PositionNan", "ichi.txt", Bytes("nan\r\nnan\r\n"), nullptr, {0, 0}, {}, "0\r\n0\r\n"},
    {"PositionMinusInf", "ichi.txt", Bytes("-inf\r\n-inf\r\n"), nullptr, {0, 0}, {}, "0\r\n0\r\n"},
    {"PositionWithBlanksAround", "ichi.txt", Bytes("  1500  \r\n  3000  \r\n")},
    {"PositionWithAComma", "ichi.txt", Bytes("1500,3000\r\n")},
    {"PositionWithAThirdLine", "ichi.txt", Bytes("1500\r\n3000\r\n4500\r\n")},
    {"Position1e30", "ichi.txt", Bytes("1e30\r\n3000\r\n"), "The window system refuses this position"},
    {"PositionIsADirectory", "ichi.txt", Directory, "Not a regular file"},
    {"PositionIsADanglingLink", "ichi.txt", DanglingLink, "File not found"},
    {"PositionIsUnreadable", "ichi.txt", Unreadable, "Permission denied"},
};

class BadFileTest : public ProgramTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, ShowsWhatTheFilesHoldOrABoxNamesTheError)
{
    const BadFile& c = GetParam();
    Files().Write("nittei.txt", TodayAndTwo);
    Files().Write("ichi.txt", PositionFile(1500, 3000));
    // Permission bits stop no root: run the program as a user whom they stop.
    const StartOptions options = AsOrdinaryUser(Files(), layout::SeasonStart);
    c.Make(Files(), c.File);
    const auto before = Files().Snapshot();
    Program().Start(options);

    if (c.Error) {
        const WindowId box = Program().WaitForMessageBox();
        const std::string text = Program().MessageBoxText(box);
        EXPECT_NE(text.find(std::string("\n") + c.Error), std::string::npos)
            << "expected the box to name the error \"" << c.Error << "\"; it says:\n" << text;
        EXPECT_NE(text.find((Files().ProgramDirectory() / c.File).string()), std::string::npos)
            << "expected the box to name the file " << c.File << "; it says:\n" << text;
        EXPECT_FALSE(Program().FindMainWindow()) << "expected no main window beside the box";
        Program().Dismiss(box);
        EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
        EXPECT_EQ(Files().Snapshot(), before) << "expected the files beside the program to stay as they were";
        return;
    }

    const WindowId window = Program().WaitForMainWindow();
    // Any text may cover the list, so the window has painted once its today line shows ink.
    Image client;
    ASSERT_TRUE(Screen().WaitUntil(
        [&] {
            client = Screen().Grab(window);
            return client.Width() == layout::ClientWidth && client.At(1, 1) == layout::Background &&
                   HasInk(client, TodayLineText());
        },
        Session::Timeout))
        << "expected the window to paint its today line within 15 s";
    EXPECT_EQ(Screen().PlacesShown(window), (std::vector<std::pair<int, int>>{c.Place}))
        << "expected the frame to show at (" << c.Place.first << ", " << c.Place.second << ") only";
    if (!c.Codes.empty()) {
        EXPECT_EQ(ReadTodayLine(client), c.Codes.front()) << "the today line";
        std::vector<std::optional<int>> shown;
        for (const ListRow& row : ReadListRows(client))
            shown.push_back(row.Code);
        shown.resize(std::min(shown.size(), c.Codes.size() - 1));
        EXPECT_EQ(shown, std::vector<std::optional<int>>(c.Codes.begin() + 1, c.Codes.end())) << "the first rows";
    }
    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("nittei.txt"), before.at("nittei.txt")) << "expected the schedule to stay as it was";
    EXPECT_EQ(Files().Read("ichi.txt"), c.SavedAtClose) << "expected the close to write the window's place";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest, ::testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace e2e
