// Faults while the program saves its place, as a user meets them: a read-only position file or
// directory, another user's position file in a folder with the sticky bit, a full disk, and the
// program killed in the middle of a save. The old position file
// stays whole; where the save fails, a box says why and names the file, and the program ends.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/e2e/OrdinaryUser.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramProcess.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/e2e/WindowReading.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/SmallFileSystem.h"

namespace e2e {
namespace {

using tests::PrintTo;

namespace fs = std::filesystem;

// Written by hand: the program's own rewrite of the same place differs in its bytes.
constexpr const char* OldPosition = " 1500 , 3000\r\n";
// What the box adds where the program's folder may not be written.
constexpr const char* FolderAdvice =
    "The program writes its files beside itself: it must stand in a folder that you may write.";
// And where the file itself may not be written, or replaced by this user.
constexpr const char* FileAdvice =
    "The program rewrites it at every close: allow writing it (clear its read-only "
    "attribute, or give yourself the right to write it).";
constexpr const char* OwnerAdvice =
    "The program replaces it at every close, so it must be yours: have its owner "
    "remove it and put a copy of your own in its place, or keep the program in a "
    "folder of your own.";

enum class SaveFault { ReadOnlyFile, ReadOnlyDirectory, StickyFolder, FullDisk, ReadOnlyFileSystem };
enum class SaveAction { Refresh, Close };

struct SaveFailure {
    const char* Name;
    SaveFault Fault;
    SaveAction Action;
    const char* Error;
    const char* Detail;  // more that the box says
};

const SaveFailure SaveFailures[] = {
    {"ReadOnlyPositionFileAtClose", SaveFault::ReadOnlyFile, SaveAction::Close, "The file is read-only", FileAdvice},
    {"AnotherUsersPositionFileInAStickyFolderAtClose", SaveFault::StickyFolder, SaveAction::Close,
     "The file belongs to another user, and its folder lets only a file's owner replace it", OwnerAdvice},
    {"ReadOnlyDirectoryAtRefresh", SaveFault::ReadOnlyDirectory, SaveAction::Refresh, "Permission denied",
     "The temporary file beside it cannot be created."},
    {"ReadOnlyDirectoryAtClose", SaveFault::ReadOnlyDirectory, SaveAction::Close, "Permission denied",
     "The temporary file beside it cannot be created."},
    {"FullDiskAtRefresh", SaveFault::FullDisk, SaveAction::Refresh, "Disk full", ""},
    {"FullDiskAtClose", SaveFault::FullDisk, SaveAction::Close, "Disk full", ""},
    {"ReadOnlyFileSystemAtClose", SaveFault::ReadOnlyFileSystem, SaveAction::Close, "Read-only file system",
     FolderAdvice},
};

class SaveFailureTest : public ProgramTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(SaveFailureTest, BoxSaysWhyAndTheOldFileStays)
{
    const SaveFailure& c = GetParam();
    if (c.Fault == SaveFault::StickyFolder && ::geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user than the one who runs the program";
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", OldPosition);
    // The program's directory on a small file system of its own.
    std::optional<tests::SmallFileSystem> disk;
    StartOptions options{layout::May1, {}, {}};
    if (c.Fault == SaveFault::FullDisk || c.Fault == SaveFault::ReadOnlyFileSystem) {
        disk.emplace(Files().ProgramDirectory(), "2m");
        if (!disk->Failure().empty())
            GTEST_SKIP() << "cannot mount a small file system: " << disk->Failure();
    } else {
        // Permission bits stop no root: run the program as a user whom they stop.
        options = AsOrdinaryUser(Files(), layout::May1);
    }
    Program().Start(options);
    const WindowId window = MainWindow();

    switch (c.Fault) {
    case SaveFault::ReadOnlyFile: Files().MakeReadOnly("ichi.txt"); break;
    case SaveFault::ReadOnlyDirectory:
        fs::permissions(Files().ProgramDirectory(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        break;
    case SaveFault::StickyFolder:
        // Writable by all, as the folder is, but root's, as the folder is too.
        ASSERT_EQ(::chown((Files().ProgramDirectory() / "ichi.txt").c_str(), 0, 0), 0);
        fs::permissions(Files().ProgramDirectory() / "ichi.txt", fs::perms::owner_read | fs::perms::owner_write |
                                                                     fs::perms::group_read | fs::perms::group_write |
                                                                     fs::perms::others_read | fs::perms::others_write);
        ASSERT_EQ(::chown(Files().ProgramDirectory().c_str(), 0, 0), 0);
        fs::permissions(Files().ProgramDirectory(), fs::perms::all | fs::perms::sticky_bit);
        break;
    case SaveFault::FullDisk: disk->Fill(); break;
    case SaveFault::ReadOnlyFileSystem: disk->MakeReadOnly(); break;
    }
    if (c.Action == SaveAction::Refresh)
        Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
    else
        Screen().Close(window);

    const WindowId box = ExpectMessageBoxNaming(c.Error, "ichi.txt");
    const std::string text = Program().MessageBoxText(box);
    EXPECT_NE(text.find(c.Detail), std::string::npos) << "expected the box to say \"" << c.Detail << "\"; it says:\n"
                                                      << text;
    Program().Dismiss(box);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
    EXPECT_EQ(Files().Read("ichi.txt"), OldPosition) << "expected ichi.txt as it was";
    EXPECT_EQ(tests::TemporaryFiles(Files().ProgramDirectory()), std::vector<std::string>{})
        << "expected no temporary file left beside the program";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailureTest, testing::ValuesIn(SaveFailures), tests::CaseName());

class KilledSaveTest : public ProgramTest {};

// Killed at one moment after another from the double-click on, and last once the save is done:
// each time, the position file holds either the old place or the new one, whole, the kill after
// the save the new one, and the next start opens there.
TEST_F(KilledSaveTest, AKillInTheMiddleOfASaveLeavesAWholeFile)
{
    Files().Write("nittei.txt", CodedSchedule(183));
    const std::string newPosition = PositionFile(1500, 3000);
    const std::optional<int> AfterTheSave;
    for (const std::optional<int> delayMicroseconds :
         {std::optional(0), std::optional(200), std::optional(400), std::optional(700), std::optional(1000),
          std::optional(1500), std::optional(2000), std::optional(3000), std::optional(5000), std::optional(8000),
          AfterTheSave}) {
        SCOPED_TRACE(delayMicroseconds ? "killed " + std::to_string(*delayMicroseconds) + " us after the double-click"
                                       : std::string("killed once the save is done"));
        Files().Write("ichi.txt", OldPosition);
        Program().Start({layout::May1, {}, {}});
        const WindowId window = MainWindow();
        const auto program = FindProgramProcess(Files().ProgramDirectory());
        if (!program)
            GTEST_SKIP() << "the launcher runs the program where its process cannot be found by its executable";

        Screen().DoubleClick(window, layout::TodayLineBlankEnd.X, layout::TodayLineBlankEnd.Y);
        if (delayMicroseconds)
            ::usleep(static_cast<useconds_t>(*delayMicroseconds));
        else
            Screen().WaitUntil([&] { return Files().Read("ichi.txt") == newPosition; }, Session::Timeout);
        ::kill(*program, SIGKILL);
        EXPECT_EQ(Program().WaitForExit(), 128 + SIGKILL);

        const auto saved = Files().Read("ichi.txt");
        if (delayMicroseconds)
            ASSERT_TRUE(saved == OldPosition || saved == newPosition) << "ichi.txt holds " << saved.value_or("nothing");
        else
            ASSERT_EQ(saved, newPosition) << "expected the finished save's place";
    }

    Program().Start({layout::May1, {}, {}});
    const WindowId window = MainWindow();
    EXPECT_EQ(Screen().PlacesShown(window).back(), (std::pair{200, 100})) << "expected the next start at the place";
    CloseAndExpectExit(window);
    EXPECT_EQ(tests::TemporaryFiles(Files().ProgramDirectory()), std::vector<std::string>{})
        << "expected the save at the close to remove what the kills left";
}

}  // namespace
}  // namespace e2e
