// What a close keeps of ichi.txt on Linux, and where it writes, as users meet it: the file's ACL
// and its own attributes, with the group's rights as narrow as they were; a temporary file that
// no other user can open, under a name that they cannot take beforehand; and an ichi.txt that is
// mounted on its own, as a single file mounted into a container.

#include <gtest/gtest.h>

#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/ProgramFiles.h"
#include "tests/e2e/ProgramProcess.h"
#include "tests/e2e/ProgramTest.h"
#include "tests/e2e/SeasonDays.h"
#include "tests/support/FileAccess.h"
#include "tests/support/HeldOpen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

class SaveOnLinuxTest : public ProgramTest {};

TEST_F(SaveOnLinuxTest, TheFilesAclAndAttributesStayAndTheGroupGetsNoMoreRights)
{
    StartWith(183, layout::May1);
    const fs::path file = Files().ProgramDirectory() / "ichi.txt";
    ASSERT_EQ(tests::CommandOutput("setfacl -m u:nobody:rw-,g::r--,m::rw- " + file.string()), "");
    ASSERT_EQ(::setxattr(file.c_str(), "user.origin", "backup", 6, 0), 0);
    const std::string acl = tests::AclOf(file);
    ASSERT_NE(acl.find("group::r--"), std::string::npos) << acl;

    CloseAndExpectExit(MainWindow());
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000));
    EXPECT_EQ(tests::AclOf(file), acl);
    EXPECT_EQ(tests::AttributeOf(file, "user.origin"), "backup");
}

// Names made of the process id could all be taken by another user before the close, in a shared
// folder; the program's names cannot be foreseen.
TEST_F(SaveOnLinuxTest, EveryTemporaryNameThatTheProcessIdForetellsTakenBlocksNothing)
{
    StartWith(183, layout::May1);
    const WindowId window = MainWindow();
    const auto program = FindProgramProcess(Files().ProgramDirectory());
    if (!program)
        GTEST_SKIP() << "the launcher runs the program where its process cannot be found by its executable";
    for (int attempt = 0; attempt < tests::EarlierTemporaryNameAttempts; ++attempt)
        fs::create_directory(Files().ProgramDirectory() /
                             tests::EarlierTemporaryName(static_cast<unsigned long>(*program), attempt));

    CloseAndExpectExit(window);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000));
}

// Another user who opens the temporary file in the moment after the program made it would keep
// it open, and read the place written into a file that only its owner may read. The program's
// save is held at that moment while the user nobody tries.
TEST_F(SaveOnLinuxTest, AnotherUserCannotOpenTheTemporaryFileOfAPrivatePositionFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs another user, and fanotify";
    StartWith(183, layout::May1);
    const WindowId window = MainWindow();
    const auto program = FindProgramProcess(Files().ProgramDirectory());
    if (!program)
        GTEST_SKIP() << "the launcher runs the program where its process cannot be found by its executable";
    fs::permissions(Files().ProgramDirectory() / "ichi.txt", fs::perms::owner_read | fs::perms::owner_write);
    // The folders on the way are open to others, so that only the file's own mode can stop them.
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                      fs::perms::others_exec;
    fs::permissions(Files().Root(), open);
    fs::permissions(Files().ProgramDirectory(), open);

    const std::string tried = tests::OpenedByNobodyWhileItsMakerWaits(Files().ProgramDirectory(), [&] {
        Screen().Close(window);
        return *program;
    });
    EXPECT_EQ(tried, "Permission denied");
    EXPECT_EQ(Program().WaitForExit(), 0);
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(1500, 3000));
}

// No rename can replace a mount point: the place is written into the mounted file itself, cut to
// its length, and the file beneath the mount stays as it was. The mount is the program's alone,
// in a mount namespace of the test's own.
TEST_F(SaveOnLinuxTest, APositionFileMountedOnItsOwnIsWrittenInPlace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may mount";
    const fs::path mounted = Files().Root() / "mounted.txt";
    {
        std::FILE* out = std::fopen(mounted.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs(("   " + PositionFile(1500, 3000) + "and a longer tail than the program writes\r\n").c_str(), out);
        std::fclose(out);
    }
    Files().Write("nittei.txt", CodedSchedule(183));
    Files().Write("ichi.txt", PositionFile(15, 30));
    const fs::path file = Files().ProgramDirectory() / "ichi.txt";
    Program().Start({layout::May1,
                     {"unshare", "--mount", "--propagation", "private", "--", "sh", "-c",
                      "mount --bind \"$0\" \"$1\" && shift && exec \"$@\"", mounted.string(), file.string()},
                     {}});
    const WindowId window = MainWindow();
    EXPECT_EQ(Screen().PlacesShown(window).back(), (std::pair{200, 100})) << "expected the mounted file's place";

    CloseAndExpectExit(window);
    EXPECT_EQ(FileBytes(mounted), PositionFile(1500, 3000)) << "expected the mounted file to hold the place alone";
    EXPECT_EQ(Files().Read("ichi.txt"), PositionFile(15, 30)) << "expected the file beneath the mount as it was";
    EXPECT_EQ(tests::TemporaryFiles(Files().ProgramDirectory()), std::vector<std::string>{});
}

}  // namespace
}  // namespace e2e
