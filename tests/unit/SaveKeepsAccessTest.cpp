// The save replaces the position file by a new file, which takes the old one's mode, group and
// owner as far as the saving process may give them, its ACL and its extended attributes, before
// anyone but its owner may open it: a file of another user, saved by root, stays that user's; a
// file that root gave away, saved by that user, is still replaced, but for in a folder with the
// sticky bit, where the message says why.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "placement/SavePosition.h"
#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FileAccess.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/HeldOpen.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Unprivileged.h"

namespace fs = std::filesystem;

namespace {

using tests::PrintTo;

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

struct AccessCase {
    const char* Name;
    mode_t mode;
    uid_t owner;
    gid_t group;
};

const AccessCase AccessCases[] = {
    {"AnotherUsersSharedFile", 0664, Nobody, NoGroup},
    {"AnotherUsersPrivateFile", 0600, Nobody, NoGroup},
    {"RootsFileOfAnotherGroup", 0640, 0, NoGroup},
    {"AnotherUsersFileOfRootsGroup", 0604, Nobody, 0},
};

class SaveKeepsAccessTest : public testing::TestWithParam<AccessCase> {};

void Save(const fs::path& directory)
{
    tests::RecordingWindow window;
    window.top = 600;
    window.left = -150;
    placement::SavePosition(window, tests::FixedDirectory(directory));
}

// The save as an unprivileged user: "saved", or what the error says.
std::string SaveUnprivileged(const fs::path& directory)
{
    return tests::RunUnprivileged([&] {
        try {
            Save(directory);
            return std::string("saved");
        } catch (const platform::ProgramError& error) {
            return std::string(error.what());
        }
    });
}

TEST_P(SaveKeepsAccessTest, TheNewFileHasTheOldOnesModeGroupAndOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give files to other users";
    const AccessCase& c = GetParam();
    tests::TestDirectory files;
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    const fs::path file = files.Path() / "ichi.txt";
    ASSERT_EQ(chown(file.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);

    Save(files.Path());

    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    EXPECT_EQ(status.st_uid, c.owner);
    EXPECT_EQ(status.st_gid, c.group);
}

INSTANTIATE_TEST_SUITE_P(Owners, SaveKeepsAccessTest, testing::ValuesIn(AccessCases), tests::CaseName());

// The owner cannot be kept by a user who is not root: the file becomes the saving user's, with
// its mode, as it did before the save kept anything. Its group, one of the user's, is kept, where
// the folder would give a new file the folder's own group.
TEST(SaveKeepsAccess, AFileOfAnotherUserIsStillReplacedByAUserWhoMayWriteIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user than the one who saves";
    tests::TestDirectory files;
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    const fs::path file = files.Path() / "ichi.txt";
    ASSERT_EQ(chown(file.c_str(), 0, NoGroup), 0);
    ASSERT_EQ(chmod(file.c_str(), 0662), 0);
    ASSERT_EQ(chown(files.Path().c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(files.Path().c_str(), 02777), 0);

    const std::string outcome = tests::RunUnprivileged([&] {
        try {
            Save(files.Path());
            return std::string("saved");
        } catch (const platform::ProgramError& error) {
            return std::string(error.what());
        }
    });

    EXPECT_EQ(outcome, "saved");
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0662u);
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, NoGroup);
}

// In a folder with the sticky bit (as /tmp, or a shared folder), only the file's owner, the
// folder's owner or root may replace the file, however writable it is: the message says that, and
// what to do, not that the folder may not be written, which it may.
TEST(SaveKeepsAccess, AFileOfAnotherUserInAStickyFolderIsRefusedWithItsCause)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user than the one who saves";
    tests::TestDirectory files;
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    const fs::path file = files.Path() / "ichi.txt";
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(chmod(files.Path().c_str(), 01777), 0);

    EXPECT_EQ(
        SaveUnprivileged(files.Path()),
        "The file belongs to another user, and its folder lets only a file's owner replace it\nFile: " + file.string() +
            "\nThe program replaces it at every close, so it must be yours: have its owner remove it and put a "
            "copy of your own in its place, or keep the program in a folder of your own.");
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(960, 480));
    EXPECT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{});
}

// A write by anyone but root clears the set-id bits; the saved file has them all the same.
struct ModeCase {
    const char* Name;
    mode_t mode;
};

const ModeCase ModeCases[] = {
    {"SetUserId", 04755},
    {"SetGroupId", 02750},
    {"BothSetIds", 06700},
    {"NoSetId", 0640},
};

class SaveKeepsModeTest : public testing::TestWithParam<ModeCase> {};

TEST_P(SaveKeepsModeTest, AUserSavingTheirOwnFileKeepsEveryBitOfItsMode)
{
    const mode_t mode = GetParam().mode;
    tests::TestDirectory files;
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    const fs::path file = files.Path() / "ichi.txt";
    tests::GiveToUnprivilegedUser(files.Path());
    ASSERT_EQ(chmod(file.c_str(), mode), 0);

    EXPECT_EQ(SaveUnprivileged(files.Path()), "saved");
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveKeepsModeTest, testing::ValuesIn(ModeCases), tests::CaseName());

// The group bits of a file with an ACL are its mask: the group's own entry, narrower than the
// mask, stays as narrow, a named user keeps their rights, and the file's own attributes stay. A
// file without an ACL in a folder whose default ACL would give a new file one stays without.
struct AclCase {
    const char* Name;
    const char* fileAcl;    // setfacl -m on the file, or nothing
    const char* folderAcl;  // setfacl -d -m on the folder, or nothing
};

const AclCase AclCases[] = {
    {"AGroupNarrowerThanTheMask", "g::r--,m::rw-", nullptr},
    {"ANamedUserAndANamedGroup", "u:nobody:rw-,g:nogroup:r--,g::---,m::rw-", nullptr},
    {"NoAclInAFolderWithADefaultAcl", nullptr, "u:nobody:rw-,g::rw-,o::r--"},
    {"AnAclOfItsOwnInAFolderWithADefaultAcl", "u:nobody:r--,g::---,m::r--", "u:nobody:rw-,g::rw-"},
};

class SaveKeepsAclTest : public testing::TestWithParam<AclCase> {};

TEST_P(SaveKeepsAclTest, TheNewFileHasTheOldOnesAclAndAttributes)
{
    const AclCase& c = GetParam();
    tests::TestDirectory files;
    const fs::path file = files.Path() / "ichi.txt";
    if (c.folderAcl) {
        ASSERT_EQ(tests::CommandOutput("setfacl -d -m " + std::string(c.folderAcl) + " " + files.Path().string()), "");
    }
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    ASSERT_EQ(tests::CommandOutput("setfacl -b " + file.string()), "");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    if (c.fileAcl) {
        ASSERT_EQ(tests::CommandOutput("setfacl -m " + std::string(c.fileAcl) + " " + file.string()), "");
    }
    ASSERT_EQ(setxattr(file.c_str(), "user.origin", "home", 4, 0), 0) << std::strerror(errno);
    ASSERT_EQ(setxattr(file.c_str(), "user.flag", "", 0, 0), 0) << std::strerror(errno);
    const std::string acl = tests::AclOf(file);

    Save(files.Path());

    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
    EXPECT_EQ(tests::AclOf(file), acl);
    EXPECT_EQ(tests::AttributeOf(file, "user.origin"), "home");
    EXPECT_EQ(tests::AttributeOf(file, "user.flag"), "");
}

INSTANTIATE_TEST_SUITE_P(Acls, SaveKeepsAclTest, testing::ValuesIn(AclCases), tests::CaseName());

// Another user who opens the new file between its creation and the moment it takes the old one's
// access keeps what they opened, and reads what the save writes, however private the file then
// becomes. The save is held at the open that makes its file while another user tries to open it.
TEST(SaveKeepsAccess, AnotherUserCannotOpenTheNewFileBeforeItHasTheOldOnesAccess)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs another user, and fanotify";
    tests::TestDirectory files;
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    ASSERT_EQ(chmod((files.Path() / "ichi.txt").c_str(), 0600), 0);
    std::optional<tests::ForkedChild> saver;

    const std::string tried = tests::OpenedByNobodyWhileItsMakerWaits(files.Path(), [&] {
        saver.emplace([&] {
            alarm(20);
            umask(022);
            try {
                Save(files.Path());
                return 0;
            } catch (const platform::ProgramError&) {
                return 1;
            }
        });
        return saver->Pid();
    });
    ASSERT_TRUE(saver);
    const int status = saver->Wait();

    EXPECT_EQ(tried, "Permission denied");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(files.Read("ichi.txt"), tests::PositionFile(600, -150));
}

}  // namespace
