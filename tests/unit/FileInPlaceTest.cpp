// What stands in place of a data file at a load: a directory, a symbolic link to nothing, a file
// that the user may not read, a pipe, or a link to a device that never ends. The load stops with an error that names the file, the window stays
// as it was, and the other file keeps its bytes.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "FakeHost.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "app/Form1.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

using namespace std::chrono;

namespace {

enum class Standing { Directory, DanglingLink, Unreadable, Pipe, LinkToADevice };

struct FileInPlace {
    const char* name;
    const char* file;
    Standing standing;
    platform::ErrorKind error;
};

std::ostream& operator<<(std::ostream& out, const FileInPlace& c) { return out << c.name; }

void Put(const tests::TestDirectory& files, const FileInPlace& c)
{
    const auto path = files.Path() / c.file;
    switch (c.standing) {
    case Standing::Directory:
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        break;
    case Standing::DanglingLink:
        std::filesystem::remove(path);
        std::filesystem::create_symlink(files.Path() / "gone.txt", path);
        break;
    case Standing::Unreadable:
        std::filesystem::permissions(path, std::filesystem::perms::none);
        break;
    case Standing::Pipe:
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        break;
    case Standing::LinkToADevice:
        std::filesystem::remove(path);
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    }
}

class FileInPlaceTest : public testing::TestWithParam<FileInPlace> {};

TEST_P(FileInPlaceTest, StopsTheLoadWithAnErrorThatNamesTheFile)
{
    const FileInPlace& c = GetParam();
    tests::TestDirectory files;
    files.Write("nittei.txt", "a\r\nb\r\n");
    files.Write("ichi.txt", "960\r\n480\r\n");
    Put(files, c);
    tests::GiveToUnprivilegedUser(files.Path());

    const std::string outcome = tests::RunUnprivileged([&] {
        const tests::FixedDirectory directory(files.Path());
        const tests::FixedClock clock{2009y / April / 7};
        tests::RecordingWindow window;
        app::Form1 form(window, clock, directory);
        try {
            form.Form_Load();
            return std::string("loaded");
        } catch (const platform::ProgramError& error) {
            return std::string(error.what()) + (window.calls.empty() ? "" : "\nthe window changed");
        }
    });

    EXPECT_EQ(outcome, std::string(platform::ErrorName(c.error, platform::Language::English)) + "\nFile: " +
                           tests::PathText(files.Path() / c.file) +
                           (c.standing == Standing::Directory ? "\nIt is a directory." : ""));
    if (c.file == std::string("nittei.txt")) {
        EXPECT_EQ(files.Read("ichi.txt"), "960\r\n480\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileInPlaceTest,
    testing::Values(
        FileInPlace{"ScheduleIsADirectory", "nittei.txt", Standing::Directory, platform::ErrorKind::NotAFile},
        FileInPlace{"ScheduleIsADanglingLink", "nittei.txt", Standing::DanglingLink,
                    platform::ErrorKind::FileNotFound},
        FileInPlace{"ScheduleIsUnreadable", "nittei.txt", Standing::Unreadable,
                    platform::ErrorKind::AccessDenied},
        FileInPlace{"ScheduleIsAPipe", "nittei.txt", Standing::Pipe, platform::ErrorKind::NotAFile},
        FileInPlace{"ScheduleIsALinkToADevice", "nittei.txt", Standing::LinkToADevice,
                    platform::ErrorKind::NotAFile},
        FileInPlace{"PositionIsADirectory", "ichi.txt", Standing::Directory, platform::ErrorKind::NotAFile},
        FileInPlace{"PositionIsADanglingLink", "ichi.txt", Standing::DanglingLink,
                    platform::ErrorKind::FileNotFound},
        FileInPlace{"PositionIsUnreadable", "ichi.txt", Standing::Unreadable,
                    platform::ErrorKind::AccessDenied},
        FileInPlace{"PositionIsAPipe", "ichi.txt", Standing::Pipe, platform::ErrorKind::NotAFile},
        FileInPlace{"PositionIsALinkToADevice", "ichi.txt", Standing::LinkToADevice,
                    platform::ErrorKind::NotAFile}),
    [](const testing::TestParamInfo<FileInPlace>& info) { return info.param.name; });

}  // namespace
