// The save replaces the position file by a new file, which takes the old one's mode, group and
// owner as far as the saving process may give them: a file of another user, saved by root, stays
// that user's; a file that root gave away, saved by that user, is still replaced.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FakeHost.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "placement/SavePosition.h"
#include "platform/ProgramError.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

struct AccessCase {
    const char* name;
    mode_t mode;
    uid_t owner;
    gid_t group;
};

std::ostream& operator<<(std::ostream& out, const AccessCase& c)
{
    return out << c.name;
}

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

TEST_P(SaveKeepsAccessTest, TheNewFileHasTheOldOnesModeGroupAndOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give files to other users";
    const AccessCase& c = GetParam();
    tests::TestDirectory files;
    files.Write("ichi.txt", "960\r\n480\r\n");
    const fs::path file = files.Path() / "ichi.txt";
    ASSERT_EQ(chown(file.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);

    Save(files.Path());

    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(files.Read("ichi.txt"), "600\r\n-150\r\n");
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    EXPECT_EQ(status.st_uid, c.owner);
    EXPECT_EQ(status.st_gid, c.group);
}

INSTANTIATE_TEST_SUITE_P(Owners, SaveKeepsAccessTest, testing::ValuesIn(AccessCases),
                         [](const testing::TestParamInfo<AccessCase>& info) { return info.param.name; });

// The owner cannot be kept by a user who is not root: the file becomes the saving user's, with
// its mode, as it did before the save kept anything. Its group, one of the user's, is kept, where
// the folder would give a new file the folder's own group.
TEST(SaveKeepsAccess, AFileOfAnotherUserIsStillReplacedByAUserWhoMayWriteIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a file of another user than the one who saves";
    tests::TestDirectory files;
    files.Write("ichi.txt", "960\r\n480\r\n");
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
    EXPECT_EQ(files.Read("ichi.txt"), "600\r\n-150\r\n");
    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0662u);
    EXPECT_EQ(status.st_uid, Nobody);
    EXPECT_EQ(status.st_gid, NoGroup);
}

}  // namespace
