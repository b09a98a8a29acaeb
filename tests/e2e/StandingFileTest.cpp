// What stands at the data files' names and around them, as a user meets it on both builds: a
// position file that is a link to a file elsewhere, a schedule that is a device or a pipe, what
// killed saves left beside the position file, and, on Windows, a position file that another
// program holds open during a close.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"

namespace e2e {
namespace {

using tests::PrintTo;

namespace fs = std::filesystem;

// Written by hand: the program's own rewrite of the same place differs in its bytes.
constexpr const char* HandWritten = " 1500 , 3000\r\n";

class StandingFileTest : public ProgramTest {};

// The save replaces the file that the link names, and the link stays a link.
TEST_F(StandingFileTest, APositionFileThatLinksElsewhereIsUpdatedThroughTheLink)
{
    const fs::path elsewhere = Files().Root() / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path linked = elsewhere / "place.txt";
    std::ofstream(linked, std::ios::binary) << HandWritten;
    Files().Write("nittei.txt", CodedSchedule(183));
    fs::create_symlink(linked, Files().ProgramDirectory() / "ichi.txt");
    Program().Start({layout::May1, {}, {}});
    const WindowId window = MainWindow();
    EXPECT_EQ(Screen().PlacesShown(window).back(), (std::pair{200, 100})) << "expected the place read through the link";

    CloseAndExpectExit(window);
    EXPECT_EQ(fs::read_symlink(Files().ProgramDirectory() / "ichi.txt"), linked) << "expected ichi.txt to stay a link";
    EXPECT_EQ(FileBytes(linked), PositionFile(1500, 3000)) << "expected the linked file to hold the place";
    EXPECT_EQ(tests::TemporaryFiles(elsewhere, "place.txt"), std::vector<std::string>{});
    EXPECT_EQ(tests::TemporaryFiles(Files().ProgramDirectory()), std::vector<std::string>{});
}

// What killed saves left is removed at the next save; a link at such a name never leads the save
// to the file it names.
TEST_F(StandingFileTest, WhatKilledSavesLeftGoesAtTheNextSave)
{
    const fs::path elsewhere = Files().Root() / "elsewhere.txt";
    std::ofstream(elsewhere, std::ios::binary) << "elsewhere";
    StartWith(183, layout::May1);
    // Files that no save holds any more, whatever the process ids in their names.
    Files().Write("ichi.txt.4294967292.0.tmp", "9\r\n");
    Files().Write("ichi.txt.1.0.tmp", "9\r\n");
    fs::create_symlink(elsewhere, Files().ProgramDirectory() / "ichi.txt.4294967288.0.tmp");
    const WindowId window = MainWindow();

    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000));
    EXPECT_FALSE(Files().Read("ichi.txt.4294967292.0.tmp")) << "expected the leftover removed";
    EXPECT_FALSE(Files().Read("ichi.txt.1.0.tmp")) << "expected the leftover removed";
    EXPECT_EQ(FileBytes(elsewhere), "elsewhere") << "expected the file that a link names to stay as it was";
}

struct NoFile {
    const char* Name;
    void (*Make)(const fs::path& file);
};

const NoFile NoFiles[] = {
    {"ALinkToADevice", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"APipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
};

class ScheduleThatIsNoFileTest : public ProgramTest, public ::testing::WithParamInterface<NoFile> {};

// Refused at once: no endless read, no empty schedule.
TEST_P(ScheduleThatIsNoFileTest, BoxSaysItIsNoRegularFile)
{
    Files().Write("ichi.txt", PositionFile(1500, 3000));
    GetParam().Make(Files().ProgramDirectory() / "nittei.txt");
    Program().Start({layout::May1, {}, {}});

    const WindowId box = ExpectMessageBoxNaming("Not a regular file", "nittei.txt");
    EXPECT_FALSE(Program().FindMainWindow()) << "expected no main window beside the box";
    Program().Dismiss(box);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScheduleThatIsNoFileTest, testing::ValuesIn(NoFiles), tests::CaseName());

// Another program that holds ichi.txt open during the close, and what the close does then.
struct Hold {
    const char* Name;
    FileHold How;
    const char* Box;  // what the box says; nothing: the close waits for the holder and saves
};

const Hold Holds[] = {
    // A scanner or an indexer that shares the file and lets go after a moment.
    {"ForAMomentWithSharing", FileHold::SharedForAMoment, nullptr},
    // A sync client that shares nothing and lets go after a second.
    {"ForASecondWithoutSharing", FileHold::ExclusiveForASecond, nullptr},
    // A program that shares nothing and holds on: the old file stays.
    {"WithoutSharing", FileHold::Exclusive, "The file is in use by another program"},
};

class HeldPositionFileTest : public ProgramTest, public ::testing::WithParamInterface<Hold> {
protected:
    // Starts the program, waits for its window, then starts another program that holds ichi.txt
    // open, and waits until it does.
    std::optional<ChildProcess> StartHeld(FileHold hold, WindowId& window)
    {
        Files().Write("nittei.txt", CodedSchedule(183));
        Files().Write("ichi.txt", HandWritten);
        Program().Start({layout::May1, {}, {}});
        window = MainWindow();
        const fs::path output = Files().WorkDirectory() / "holder.log";
        std::optional<ChildProcess> holder =
            ProgramLauncher().StartFileHolder(Files().ProgramDirectory(), "ichi.txt", hold, output);
        if (!holder)
            return holder;
        const auto deadline = std::chrono::steady_clock::now() + Session::Timeout;
        while (FileBytes(output).find("held") == std::string::npos) {
            if (holder->HasExited() || std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the holder did not open ichi.txt: " + FileBytes(output));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return holder;
    }
};

TEST_P(HeldPositionFileTest, TheCloseSavesOnceTheHolderLetsGoElseTheBoxSaysTheFileIsInUse)
{
    const Hold& hold = GetParam();
    WindowId window{};
    std::optional<ChildProcess> holder = StartHeld(hold.How, window);
    if (!holder)
        GTEST_SKIP() << "on " << ProgramLauncher().Name() << " no program keeps others from a file";

    if (!hold.Box) {
        CloseAndExpectExit(window);
        EXPECT_EQ(holder->WaitForExit(Session::Timeout), 0) << "expected the holder to let go";
        EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000));
    } else {
        Screen().Close(window);
        Program().Dismiss(ExpectMessageBoxNaming(hold.Box, "ichi.txt"));
        EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
        holder->End();
        EXPECT_EQ(Files().Read("ichi.txt"), HandWritten) << "expected ichi.txt as it was";
    }
    EXPECT_EQ(tests::TemporaryFiles(Files().ProgramDirectory()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldPositionFileTest, testing::ValuesIn(Holds), tests::CaseName());

}  // namespace
}  // namespace e2e
