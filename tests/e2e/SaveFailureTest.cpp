// Faults while the program saves its place, as a user meets them: a read-only position file or
// directory, a full disk, and the program killed in the middle of a save. The old position file
// stays whole; where the save fails, a box says why and names the file, and the program ends.

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/mount.h>
#include <unistd.h>

#include "tests/e2e/OrdinaryUser.h"
#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramProcess.h"
#include "tests/e2e/ProgramTest.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const LocalTime May1{"2009-05-01 12:00:00", "UTC"};
// Written by hand: the program's own rewrite of the same place differs in its bytes.
constexpr const char* OldPosition = " 1500 , 3000\r\n";
constexpr int TodayLineX = 200, TodayLineY = 32;
// What the box adds where the program's folder may not be written.
constexpr const char* FolderAdvice =
    "The program writes its files beside itself: it must stand in a folder that you may write.";

enum class SaveFault { ReadOnlyFile, ReadOnlyDirectory, FullDisk, ReadOnlyFileSystem };
enum class SaveAction { Refresh, Close };

struct SaveFailure {
    const char* Name;
    SaveFault Fault;
    SaveAction Action;
    const char* Error;
    const char* Detail;  // more that the box says
};

void PrintTo(const SaveFailure& c, std::ostream* out)
{
    *out << c.Name;
}

const SaveFailure SaveFailures[] = {
    {"ReadOnlyPositionFileAtClose", SaveFault::ReadOnlyFile, SaveAction::Close, "Permission denied", FolderAdvice},
    {"ReadOnlyDirectoryAtRefresh", SaveFault::ReadOnlyDirectory, SaveAction::Refresh, "Permission denied",
     "The temporary file beside it cannot be created."},
    {"ReadOnlyDirectoryAtClose", SaveFault::ReadOnlyDirectory, SaveAction::Close, "Permission denied",
     "The temporary file beside it cannot be created."},
    {"FullDiskAtRefresh", SaveFault::FullDisk, SaveAction::Refresh, "Disk full", ""},
    {"FullDiskAtClose", SaveFault::FullDisk, SaveAction::Close, "Disk full", ""},
    {"ReadOnlyFileSystemAtClose", SaveFault::ReadOnlyFileSystem, SaveAction::Close, "Read-only file system",
     FolderAdvice},
};

// The program's directory moved onto a small file system of its own, which Fill() fills up.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& directory) : directory_(directory)
    {
        const fs::path aside = directory_.parent_path() / "aside";
        fs::rename(directory_, aside);
        fs::create_directory(directory_);
        if (::mount("tmpfs", directory_.c_str(), "tmpfs", 0, "size=2m") != 0) {
            failure_ = std::strerror(errno);
            fs::remove(directory_);
            fs::rename(aside, directory_);
            return;
        }
        for (const auto& entry : fs::directory_iterator(aside))
            fs::copy(entry.path(), directory_ / entry.path().filename());
        fs::remove_all(aside);
    }
    ~SmallDisk()
    {
        if (failure_.empty())
            ::umount2(directory_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& Failure() const { return failure_; }

    void Fill() const
    {
        std::FILE* filler = std::fopen((directory_ / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        std::setvbuf(filler, nullptr, _IONBF, 0);
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        while (std::fwrite("f", 1, 1, filler) == 1) {
        }
        std::fclose(filler);
    }

    // From now on nothing may write it, as a medium mounted read-only.
    void MakeReadOnly() const
    {
        ASSERT_EQ(::mount("tmpfs", directory_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=2m"), 0)
            << std::strerror(errno);
    }

private:
    fs::path directory_;
    std::string failure_;
};

class SaveFailureTest : public ProgramTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(SaveFailureTest, BoxSaysWhyAndTheOldFileStays)
{
    const SaveFailure& c = GetParam();
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", OldPosition);
    std::optional<SmallDisk> disk;
    StartOptions options{May1, {}, {}};
    if (c.Fault == SaveFault::FullDisk || c.Fault == SaveFault::ReadOnlyFileSystem) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can mount the small file system of this test";
        disk.emplace(Files().ProgramDirectory());
        if (!disk->Failure().empty())
            GTEST_SKIP() << "cannot mount a small file system: " << disk->Failure();
    } else {
        // Permission bits stop no root: run the program as a user whom they stop.
        options = AsOrdinaryUser(Files(), May1);
    }
    Program().Start(options);
    const WindowId window = MainWindow();

    switch (c.Fault) {
    case SaveFault::ReadOnlyFile:
        Files().MakeReadOnly("ichi.txt");
        break;
    case SaveFault::ReadOnlyDirectory:
        fs::permissions(Files().ProgramDirectory(), fs::perms::owner_write | fs::perms::group_write |
                                                        fs::perms::others_write, fs::perm_options::remove);
        break;
    case SaveFault::FullDisk:
        disk->Fill();
        break;
    case SaveFault::ReadOnlyFileSystem:
        disk->MakeReadOnly();
        break;
    }
    if (c.Action == SaveAction::Refresh)
        Screen().DoubleClick(window, TodayLineX, TodayLineY);
    else
        Screen().Close(window);

    const WindowId box = ExpectMessageBoxNaming(c.Error, "ichi.txt");
    const std::string text = Program().MessageBoxText(box);
    EXPECT_NE(text.find(c.Detail), std::string::npos) << "expected the box to say \"" << c.Detail << "\"; it says:\n"
                                                      << text;
    Program().Dismiss(box);
    EXPECT_EQ(Program().WaitForExit(), 1) << "expected exit status 1 after the box";
    EXPECT_EQ(Files().Read("ichi.txt"), OldPosition) << "expected ichi.txt as it was";
    EXPECT_EQ(TemporaryFilesBeside(Files().ProgramDirectory() / "ichi.txt"), std::vector<std::string>{})
        << "expected no temporary file left beside the program";
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailureTest, ::testing::ValuesIn(SaveFailures),
                         [](const auto& info) { return std::string(info.param.Name); });

class KilledSaveTest : public ProgramTest {};

// Killed at one moment after another from the double-click on: each time, the position file holds
// either the old place or the new one, whole, and the next start opens there.
TEST_F(KilledSaveTest, AKillInTheMiddleOfASaveLeavesAWholeFile)
{
    Files().Write("nittei.txt", CodedSchedule(183));
    const std::string newPosition = PositionFile(1500, 3000);
    int sawNew = 0;
    for (const int delayMicroseconds : {0, 200, 400, 700, 1000, 1500, 2000, 3000, 5000, 8000}) {
        SCOPED_TRACE("killed " + std::to_string(delayMicroseconds) + " us after the double-click");
        Files().Write("ichi.txt", OldPosition);
        Program().Start({May1, {}, {}});
        const WindowId window = MainWindow();
        const auto program = FindProgramProcess(Files().ProgramDirectory());
        if (!program)
            GTEST_SKIP() << "the launcher runs the program where its process cannot be found by its executable";

        Screen().DoubleClick(window, TodayLineX, TodayLineY);
        ::usleep(static_cast<useconds_t>(delayMicroseconds));
        ::kill(*program, SIGKILL);
        EXPECT_EQ(Program().WaitForExit(), 128 + SIGKILL);

        const auto saved = Files().Read("ichi.txt");
        ASSERT_TRUE(saved == OldPosition || saved == newPosition) << "ichi.txt holds " << saved.value_or("nothing");
        sawNew += saved == newPosition ? 1 : 0;
    }
    std::printf("the kill came after the save %d times out of 10\n", sawNew);

    Program().Start({May1, {}, {}});
    const WindowId window = MainWindow();
    EXPECT_EQ(Screen().PlacesShown(window).back(), (std::pair{200, 100})) << "expected the next start at the place";
    CloseAndExpectExit(window);
    EXPECT_EQ(TemporaryFilesBeside(Files().ProgramDirectory() / "ichi.txt"), std::vector<std::string>{})
        << "expected the save at the close to remove what the kills left";
}

}  // namespace
}  // namespace e2e
