// Bad data files as a user meets them. Either the window shows what the files hold, at the place
// they give, and a close then writes that place; or a box names the error and the file, the window
// never shows, and the program ends with status 1 with both files as they were.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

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
    std::string Error = {};
    std::pair<int, int> Place = {200, 100};
    std::vector<std::optional<int>> Codes = {};
    std::string SavedAtClose = PositionFile(1500, 3000);
};

const std::vector<std::string> Entries = {CodeStrip(0), CodeStrip(1), CodeStrip(2), CodeStrip(3)};

// What the box says of an error that a case of bad bytes ends in.
std::string BoxSays(platform::ErrorKind error)
{
    switch (error) {
    case platform::ErrorKind::TooManyEntries: return "Too many entries";
    case platform::ErrorKind::InputPastEnd: return "Input past end of file";
    default: return "(an error that no case here ends in)";
    }
}

// The window system carries places as 16-bit pixels; the places of these cases stand far inside
// that range or far beyond it.
bool Placeable(float twips)
{
    return std::isfinite(twips) && std::abs(twips) <= 32767 * 15.0f;
}

int Pixel(float twips)
{
    return static_cast<int>(std::lround(twips / 15));
}

// A case of bad bytes as a user meets it: the box, or the window where the position puts it, with
// the code strips of the fields as far as their look can be foretold, and the place that a close
// then writes.
BadFile AsSeen(const tests::BadBytes& c)
{
    BadFile seen{c.Name, c.file, Bytes(c.bytes)};
    if (c.error) {
        seen.Error = BoxSays(*c.error);
        return seen;
    }
    if (!Placeable(c.top) || !Placeable(c.left)) {
        seen.Error = "The window system refuses this position";
        return seen;
    }
    seen.Place = {Pixel(c.left), Pixel(c.top)};
    seen.SavedAtClose = PositionFile(static_cast<int>(c.top), static_cast<int>(c.left));
    for (const tests::ReadField& field : c.fields) {
        if (!field.entry && !field.otherText)
            break;
        seen.Codes.push_back(field.entry);
    }
    if (!seen.Codes.empty())
        seen.Codes.insert(seen.Codes.begin(), seen.Codes.front());
    return seen;
}

// The cases that end in a box, or else those whose window shows.
std::vector<BadFile> BadFiles(bool refused)
{
    std::vector<BadFile> cases;
    for (const tests::BadBytes& c : tests::BadDataFiles(Entries, 1500, 3000, 1500, 3000))
        cases.push_back(AsSeen(c));
    for (const char* file : {"nittei.txt", "ichi.txt"}) {
        const bool schedule = file == std::string("nittei.txt");
        cases.push_back(
            {schedule ? "ScheduleIsADirectory" : "PositionIsADirectory", file, Directory, "Not a regular file"});
        cases.push_back(
            {schedule ? "ScheduleIsADanglingLink" : "PositionIsADanglingLink", file, DanglingLink, "File not found"});
        cases.push_back(
            {schedule ? "ScheduleIsUnreadable" : "PositionIsUnreadable", file, Unreadable, "Permission denied"});
    }
    std::erase_if(cases, [&](const BadFile& c) { return c.Error.empty() == refused; });
    return cases;
}

class BadFileTest : public ProgramTest, public ::testing::WithParamInterface<BadFile> {
protected:
    // Starts the program with the case's bad file beside a good one; gives the files as they stood.
    auto StartWithTheBadFile()
    {
        Files().Write("nittei.txt", tests::GoodSchedule(Entries));
        Files().Write("ichi.txt", PositionFile(1500, 3000));
        // Permission bits stop no root: run the program as a user whom they stop.
        const StartOptions options = AsOrdinaryUser(Files(), layout::SeasonStart);
        GetParam().Make(Files(), GetParam().File);
        auto before = Files().Snapshot();
        Program().Start(options);
        return before;
    }
};

TEST_P(BadFileTest, ShowsWhatTheFilesHold)
{
    const BadFile& c = GetParam();
    const auto before = StartWithTheBadFile();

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

INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest, testing::ValuesIn(BadFiles(false)), tests::CaseName());

class BadFileRefusalTest : public BadFileTest {};

TEST_P(BadFileRefusalTest, ABoxNamesTheErrorAndTheFile)
{
    const BadFile& c = GetParam();
    const auto before = StartWithTheBadFile();

    const WindowId box = Program().WaitForMessageBox();
    const std::string text = Program().MessageBoxText(box);
    EXPECT_NE(text.find(std::string("\n") + c.Error), std::string::npos)
        << "expected the box to name the error \"" << c.Error << "\"; it says:\n"
        << text;
    EXPECT_NE(text.find((Files().ProgramDirectory() / c.File).string()), std::string::npos)
        << "expected the box to name the file " << c.File << "; it says:\n"
        << text;
    EXPECT_FALSE(Program().FindMainWindow()) << "expected no main window beside the box";
    Program().Dismiss(box);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
    EXPECT_EQ(Files().Snapshot(), before) << "expected the files beside the program to stay as they were";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFileRefusalTest, testing::ValuesIn(BadFiles(true)), tests::CaseName());

}  // namespace
}  // namespace e2e
