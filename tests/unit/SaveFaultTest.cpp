// Faults while the program saves the window's place, at a refresh and at a close: a read-only
// position file or directory, something other than a file in its place, a full disk, and the
// program killed in the middle of a save. The old position file always stays whole, and where the
// save fails, the error says why and names the file, and the display stays as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "placement/SavePosition.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/FormOnFiles.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Unprivileged.h"

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

using tests::PrintTo;

const std::string OldPosition = tests::PositionFile(960, 480);
// What a save that the folder forbids adds to its message.
const std::string FolderAdvice =
    "\nThe program writes its files beside itself: it must stand in a folder that you may write.";
const std::string TemporaryNotMade = "\nThe temporary file beside it cannot be created.";
// What a save of a file that its mode keeps from being written adds.
const std::string FileAdvice =
    "\nThe program rewrites it at every close: allow writing it (clear its read-only "
    "attribute, or give yourself the right to write it).";

struct Handler {
    const char* Name;
    std::function<void(app::Form1&)> run;
};

const Handler Handlers[] = {
    {"refresh", [](app::Form1& form) { form.Label2_DblClick(); }},
    {"close",
     [](app::Form1& form) {
         std::int16_t cancel = 1;
         form.Form_Unload(cancel);
     }},
};

// Loads, lets the user move the window, brings about the fault, then runs the handler. Returns the
// error's text, and says so where the window changed after the fault.
std::string SaveAfterFault(const fs::path& folder, const std::function<void()>& fault, const Handler& handler)
{
    tests::FormOnFiles program(folder);
    tests::RecordingWindow& window = program.window;
    program.form.Form_Load();
    window.top = 600;
    window.left = -150;
    window.calls.clear();
    fault();
    try {
        handler.run(program.form);
        return "saved";
    } catch (const platform::ProgramError& error) {
        return std::string(error.what()) + (window.calls.empty() ? "" : "\nthe window changed");
    }
}

enum class Fault { ReadOnlyFile, ReadOnlyDirectory, DirectoryInPlace, DanglingLink };

struct SaveFault {
    const char* Name;
    Fault fault;
    platform::ErrorKind error;
    std::string detail;
};

void BringAbout(Fault fault, const fs::path& folder)
{
    const fs::path file = folder / "ichi.txt";
    switch (fault) {
    case Fault::ReadOnlyFile:
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        break;
    case Fault::ReadOnlyDirectory:
        fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        break;
    case Fault::DirectoryInPlace:
        fs::remove(file);
        fs::create_directory(file);
        break;
    case Fault::DanglingLink:
        fs::remove(file);
        fs::create_symlink(folder / "gone.txt", file);
        break;
    }
}

class SaveFaultTest : public testing::TestWithParam<SaveFault> {};

// Runs as a user whom permission bits stop, since the program's users are no root.
TEST_P(SaveFaultTest, FailsWithTheReasonAndLeavesWhatWasThere)
{
    const SaveFault& c = GetParam();
    for (const Handler& handler : Handlers) {
        SCOPED_TRACE(handler.Name);
        tests::TestDirectory files;
        files.Write("nittei.txt", "a\r\nb\r\n");
        files.Write("ichi.txt", OldPosition);
        tests::GiveToUnprivilegedUser(files.Path());

        const std::string outcome = tests::RunUnprivileged([&] {
            return SaveAfterFault(
                files.Path(), [&] { BringAbout(c.fault, files.Path()); }, handler);
        });

        EXPECT_EQ(outcome, std::string(platform::ErrorName(c.error, platform::Language::English)) +
                               "\nFile: " + tests::PathText(files.Path() / "ichi.txt") + c.detail);
        const fs::path file = files.Path() / "ichi.txt";
        switch (c.fault) {
        case Fault::ReadOnlyFile:
        case Fault::ReadOnlyDirectory: EXPECT_EQ(files.Read("ichi.txt"), OldPosition); break;
        case Fault::DirectoryInPlace: EXPECT_TRUE(fs::is_directory(file)); break;
        case Fault::DanglingLink:
            EXPECT_TRUE(fs::is_symlink(file));
            EXPECT_FALSE(fs::exists(file));
            break;
        }
        EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
        // The test directory goes with the test: let its owner write it again.
        fs::permissions(files.Path(), fs::perms::owner_all, fs::perm_options::add);
    }
}

const SaveFault SaveFaults[] = {
    {"ReadOnlyPositionFile", Fault::ReadOnlyFile, platform::ErrorKind::ReadOnlyFile, FileAdvice},
    {"ReadOnlyDirectory", Fault::ReadOnlyDirectory, platform::ErrorKind::AccessDenied, TemporaryNotMade + FolderAdvice},
    {"DirectoryInPlaceOfThePositionFile", Fault::DirectoryInPlace, platform::ErrorKind::NotAFile, ""},
    {"DanglingLinkInPlaceOfThePositionFile", Fault::DanglingLink, platform::ErrorKind::NotAFile, ""},
};

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, testing::ValuesIn(SaveFaults), tests::CaseName());

// A file system of its own that the save cannot write: full to the last byte, or read-only, which
// is told as such, not as a denied access, since no rights would help there.
struct SmallDiskFault {
    const char* Name;
    void (tests::SmallFileSystem::*fault)() const;
    std::string error;
    std::string more;  // what the message adds after the file
};

class SmallDiskFaultTest : public testing::TestWithParam<SmallDiskFault> {};

TEST_P(SmallDiskFaultTest, FailsWithTheReasonAndLeavesTheOldFile)
{
    const SmallDiskFault& c = GetParam();
    tests::TestDirectory files;
    const fs::path folder = files.Path() / "small";
    tests::SmallFileSystem disk(folder, "64k");
    if (!disk.Failure().empty())
        GTEST_SKIP() << "cannot mount a small file system: " << disk.Failure();
    files.Write("small/nittei.txt", "a\r\nb\r\n");
    files.Write("small/ichi.txt", OldPosition);
    (disk.*c.fault)();

    for (const Handler& handler : Handlers) {
        SCOPED_TRACE(handler.Name);
        EXPECT_EQ(SaveAfterFault(
                      folder, [] {}, handler),
                  c.error + "\nFile: " + tests::PathText(folder / "ichi.txt") + c.more);
        EXPECT_EQ(files.Read("small/ichi.txt"), OldPosition);
        EXPECT_EQ(tests::TemporaryFiles(folder), std::vector<std::string>{});
    }
}

const SmallDiskFault SmallDiskFaults[] = {
    {"AFullDiskFailsWithDiskFullAndLeavesTheOldFile", &tests::SmallFileSystem::Fill, "Disk full", ""},
    {"AReadOnlyFileSystemIsNamedAndLeavesTheOldFile", &tests::SmallFileSystem::MakeReadOnly, "Read-only file system",
     FolderAdvice},
};

INSTANTIATE_TEST_SUITE_P(Disks, SmallDiskFaultTest, testing::ValuesIn(SmallDiskFaults), tests::CaseName());

// Where no position file stands yet on a read-only file system, the temporary file is the first
// that cannot be made.
TEST(SaveFault, AReadOnlyFileSystemWithoutAPositionFileNamesTheTemporaryFile)
{
    tests::TestDirectory files;
    const fs::path empty = files.Path() / "empty";
    tests::SmallFileSystem bare(empty, "64k");
    if (!bare.Failure().empty())
        GTEST_SKIP() << "cannot mount a small file system: " << bare.Failure();
    bare.MakeReadOnly();
    tests::RecordingWindow window;
    EXPECT_THAT(
        [&] { placement::SavePosition(window, tests::FixedDirectory(empty)); },
        tests::Raises(testing::ResultOf(
            [](const platform::ProgramError& error) { return std::string(error.what()); },
            "Read-only file system\nFile: " + tests::PathText(empty / "ichi.txt") + TemporaryNotMade + FolderAdvice)));
}

// The save in a loop, killed at one moment after another: each time the file holds one whole save.
TEST(SaveFault, AKillInTheMiddleOfASaveLeavesAWholeFile)
{
    tests::TestDirectory files;
    files.Write("ichi.txt", OldPosition);
    const tests::FixedDirectory directory(files.Path());

    for (int attempt = 0; attempt < 40; ++attempt) {
        tests::ForkedChild child([&]() -> int {
            alarm(10);
            tests::RecordingWindow window;
            for (int save = 0;; ++save) {
                window.top = save % 2 ? 600 : 960;
                window.left = save % 2 ? -150 : 480;
                placement::SavePosition(window, directory);
            }
        });
        usleep(static_cast<useconds_t>(attempt * 250));
        kill(child.Pid(), SIGKILL);
        const int status = child.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "attempt " << attempt;
        const std::string saved = files.Read("ichi.txt").value_or("(missing)");
        EXPECT_TRUE(saved == OldPosition || saved == tests::PositionFile(600, -150))
            << "attempt " << attempt << ": " << saved;
    }

    // What a kill left behind is no hindrance to the next save, which removes it.
    tests::RecordingWindow window;
    window.top = 30;
    window.left = 45;
    placement::SavePosition(window, directory);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(30, 45));
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
}

}  // namespace
