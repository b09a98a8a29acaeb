// What stands in place of a data file at a load: nothing, a directory, and on Linux a symbolic
// link to nothing, a file that the user may not read, a pipe, or a link to a device that never
// ends. The load stops with an error that names the file, the window stays as it was, and both
// files stand as they stood.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/FormOnFiles.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"
#ifndef _WIN32
#include "tests/support/Unprivileged.h"
#endif
#include "app/Form1.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace {

using tests::PrintTo;

// In a Windows build the table uses only Missing and Directory.
enum class Standing { Missing, Directory, DanglingLink, Unreadable, Pipe, LinkToADevice };

struct InPlace {
    const char* Name;
    const char* file;
    Standing standing;
    // The kind whose English name must open the error's text.
    platform::ErrorKind error;
};

const InPlace Standings[] = {
    {"ScheduleIsMissing", "nittei.txt", Standing::Missing, platform::ErrorKind::FileNotFound},
    {"ScheduleIsADirectory", "nittei.txt", Standing::Directory, platform::ErrorKind::NotAFile},
#ifndef _WIN32
    {"ScheduleIsADanglingLink", "nittei.txt", Standing::DanglingLink, platform::ErrorKind::FileNotFound},
    {"ScheduleIsUnreadable", "nittei.txt", Standing::Unreadable, platform::ErrorKind::AccessDenied},
    {"ScheduleIsAPipe", "nittei.txt", Standing::Pipe, platform::ErrorKind::NotAFile},
    {"ScheduleIsALinkToADevice", "nittei.txt", Standing::LinkToADevice, platform::ErrorKind::NotAFile},
#endif
    {"PositionIsMissing", "ichi.txt", Standing::Missing, platform::ErrorKind::FileNotFound},
    {"PositionIsADirectory", "ichi.txt", Standing::Directory, platform::ErrorKind::NotAFile},
#ifndef _WIN32
    {"PositionIsADanglingLink", "ichi.txt", Standing::DanglingLink, platform::ErrorKind::FileNotFound},
    {"PositionIsUnreadable", "ichi.txt", Standing::Unreadable, platform::ErrorKind::AccessDenied},
    {"PositionIsAPipe", "ichi.txt", Standing::Pipe, platform::ErrorKind::NotAFile},
    {"PositionIsALinkToADevice", "ichi.txt", Standing::LinkToADevice, platform::ErrorKind::NotAFile},
#endif
};

// Expects the file to have been written already: Unreadable keeps it and takes away its permission
// bits. For the other standings it is removed first, since a directory, a link or a pipe can be
// made only under a free name.
void Put(const tests::TestDirectory& files, const std::string& file, Standing standing)
{
    const auto path = files.Path() / file;
    if (standing != Standing::Unreadable)
        std::filesystem::remove(path);
    switch (standing) {
    case Standing::Missing: break;
    case Standing::Directory: std::filesystem::create_directory(path); break;
    // The test writes no gone.txt, so the link itself exists while opening through it finds no
    // file.
    case Standing::DanglingLink: std::filesystem::create_symlink(files.Path() / "gone.txt", path); break;
    case Standing::Unreadable: std::filesystem::permissions(path, std::filesystem::perms::none); break;
    case Standing::Pipe:
#ifndef _WIN32
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
#endif
        break;
    // /dev/zero gives bytes without end: a load that read it to its end would never come back, so
    // the error has to come before that.
    case Standing::LinkToADevice: std::filesystem::create_symlink("/dev/zero", path); break;
    }
}

// Permission bits stop no root: on Linux the load runs as a user whom they stop. The Windows build
// has no unreadable case.
std::string AsAnOrdinaryUser(const tests::TestDirectory& files, const std::function<std::string()>& job)
{
#ifdef _WIN32
    static_cast<void>(files);
    return job();
#else
    tests::GiveToUnprivilegedUser(files.Path());
    // The job hands back its outcome as a string, and the caller makes the checks on it outside
    // the job.
    return tests::RunUnprivileged(job);
#endif
}

class FileInPlaceTest : public testing::TestWithParam<InPlace> {};

TEST_P(FileInPlaceTest, StopsTheLoadWithAnErrorThatNamesTheFile)
{
    const InPlace& c = GetParam();
    const std::string file = c.file;
    const std::string other = file == "nittei.txt" ? "ichi.txt" : "nittei.txt";
    tests::TestDirectory files;
    files.Write("nittei.txt", "a\r\nb\r\n");
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    Put(files, file, c.standing);
    // Taken after Put and before the load, so that the comparisons at the end show what the load
    // itself did.
    const auto otherBytes = files.Read(other);
    // symlink_status looks at the name and does not follow a link: a dangling link counts as a
    // link, a missing file as not_found. A load that put a file in the link's place, or created
    // the missing one, is thus noticed.
    const auto stood = std::filesystem::symlink_status(files.Path() / file).type();

    // One string tells the whole outcome: "loaded" if nothing was thrown, else the error's text,
    // with a line added if the window recorded a call. Either of these extras makes the comparison
    // below fail and shows up in its output.
    const std::string outcome = AsAnOrdinaryUser(files, [&] {
        tests::FormOnFiles program(files.Path());
        try {
            program.form.Form_Load();
            return std::string("loaded");
        } catch (const platform::ProgramError& error) {
            return std::string(error.what()) + (program.window.calls.empty() ? "" : "\nthe window changed");
        }
    });

    // For ScheduleIsADirectory this is "Not a regular file", the line with the file's full path,
    // then "It is a directory."; a pipe or a device has the same heading but no third line.
    EXPECT_EQ(outcome, std::string(platform::ErrorName(c.error, platform::Language::English)) +
                           "\nFile: " + tests::PathText(files.Path() / file) +
                           (c.standing == Standing::Directory ? "\nIt is a directory." : ""));
    EXPECT_EQ(std::filesystem::symlink_status(files.Path() / file).type(), stood)
        << "expected " << file << " as it stood";
    EXPECT_EQ(files.Read(other), otherBytes);
}

INSTANTIATE_TEST_SUITE_P(Files, FileInPlaceTest, testing::ValuesIn(Standings), tests::CaseName());

}  // namespace
