// What may stand at the position file's name or at the save's temporary names when the place is
// saved, and two copies of the program that save into one folder at the same moment. A save never
// writes through a link nor into a file that stood already, replaces what ichi.txt links to, and
// removes only the regular files that killed saves left: those that no one holds locked.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "placement/SavePosition.h"
#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"
#include "textfile/ByteFile.h"

namespace fs = std::filesystem;

namespace {

using tests::PrintTo;

const std::string OldPosition = tests::PositionFile(960, 480);
const std::string NewPosition = tests::PositionFile(600, -150);
constexpr const char* Elsewhere = "elsewhere's own bytes\r\n";

// The program's folder, and another folder with a file of its own that links may lead to; the
// files that a case holds open, as a save in progress does, until the case is over.
struct Folders {
    tests::TestDirectory program;
    tests::TestDirectory other;
    mutable std::vector<int> held;
    fs::path File(const std::string& name) const { return program.Path() / name; }
    fs::path OtherFile() const { return other.Path() / "place.txt"; }
    ~Folders()
    {
        for (const int descriptor : held)
            close(descriptor);
    }
};

// A file at `name` that a save in progress holds: the Linux build's lock, which belongs to the open
// file, or the record lock that Wine's server takes for the Windows build's LockFileEx().
std::function<void(const Folders&)> HeldAt(std::string name, int command)
{
    return [name, command](const Folders& f) {
        f.program.Write(name, "9");
        const int descriptor = open(f.File(name).c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(descriptor, 0);
        f.held.push_back(descriptor);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(fcntl(descriptor, command, &lock), 0);
    };
}

// The long name of a file that ichi.txt links to, and the first bytes of it that the save's
// temporary names begin with: a cut before a character of three bytes.
const std::string LongName = std::string(30, 'n') + [] {
    std::string kanji;
    for (int character = 0; character < 72; ++character)
        kanji += "\xE6\x97\xA5";
    return kanji;
}() + ".txt";
const std::string LongNameStem = std::string(30, 'n');

// A process id that ran once and runs no more.
unsigned long EndedProcess()
{
    tests::ForkedChild child([] { return 0; });
    child.Wait();
    return static_cast<unsigned long>(child.Pid());
}

std::string Bytes(const fs::path& file)
{
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in)
        return "(nothing)";
    std::string bytes;
    char buffer[256];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        bytes.append(buffer, count);
    std::fclose(in);
    return bytes;
}

struct StandingCase {
    const char* Name;
    std::function<void(const Folders&)> put;
    const char* error;  // the error's name, or nothing where the save goes through
    std::function<void(const Folders&)> check;
};

void SavedInPlace(const Folders& f)
{
    EXPECT_FALSE(fs::is_symlink(f.File("ichi.txt")));
    EXPECT_EQ(Bytes(f.File("ichi.txt")), NewPosition);
}

void ElsewhereUntouched(const Folders& f)
{
    EXPECT_EQ(Bytes(f.OtherFile()), Elsewhere);
    EXPECT_EQ(tests::TemporaryFiles(f.other.Path(), "place.txt"), std::vector<std::string>{});
}

// A link at `name` to the other folder's file.
std::function<void(const Folders&)> LinkToElsewhereAt(std::string name)
{
    return [name](const Folders& f) { fs::create_symlink(f.OtherFile(), f.File(name)); };
}

const StandingCase StandingCases[] = {
    {"NothingAtThePositionFile", [](const Folders& f) { fs::remove(f.File("ichi.txt")); }, nullptr, SavedInPlace},
    {"AFileAtThePositionFile", [](const Folders&) {}, nullptr, SavedInPlace},
    {"ALinkToAFileElsewhereAtThePositionFile",
     [](const Folders& f) {
         fs::remove(f.File("ichi.txt"));
         fs::create_symlink(f.OtherFile(), f.File("ichi.txt"));
     },
     nullptr,
     [](const Folders& f) {
         EXPECT_EQ(fs::read_symlink(f.File("ichi.txt")), f.OtherFile()) << "expected the link to stay";
         EXPECT_EQ(Bytes(f.OtherFile()), NewPosition) << "expected the linked file to hold the place";
         EXPECT_EQ(tests::TemporaryFiles(f.other.Path(), "place.txt"), std::vector<std::string>{});
     }},
    {"ADanglingLinkAtThePositionFile",
     [](const Folders& f) {
         fs::remove(f.File("ichi.txt"));
         fs::create_symlink(f.other.Path() / "gone.txt", f.File("ichi.txt"));
     },
     "Not a regular file",
     [](const Folders& f) {
         EXPECT_TRUE(fs::is_symlink(f.File("ichi.txt")));
         EXPECT_FALSE(fs::exists(f.other.Path() / "gone.txt")) << "expected nothing made where the link leads";
     }},
    {"AFileThatAKilledSaveOfThisProcessIdLeft",
     [](const Folders& f) { f.program.Write(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid())), "9"); },
     nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_FALSE(fs::exists(f.File(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid())))));
     }},
    {"AFileThatAKilledSaveOfAnEndedProcessLeft",
     [](const Folders& f) {
         f.program.Write(tests::EarlierTemporaryName(EndedProcess(), 3), "9");
         f.program.Write(tests::EarlierTemporaryName(getppid()), "9");
         f.program.Write("ichi.txt.0123456789abcdef.tmp", "9");
     },
     nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_EQ(tests::TemporaryFiles(f.program.Path()), std::vector<std::string>{});
     }},
    {"TheFileOfASaveOfARunningCopy", HeldAt(tests::EarlierTemporaryName(getppid()), F_OFD_SETLK), nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_EQ(Bytes(f.File(tests::EarlierTemporaryName(getppid()))), "9")
             << "expected another copy's file to stay";
     }},
    {"TheFileOfASaveOfARunningCopyOfThisVersion", HeldAt("ichi.txt.fedcba9876543210.tmp", F_OFD_SETLK), nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_EQ(Bytes(f.File("ichi.txt.fedcba9876543210.tmp")), "9") << "expected another copy's file to stay";
     }},
    {"TheFileOfASaveOfAWindowsCopyUnderWine", HeldAt(tests::EarlierTemporaryName(4294967292u, 1), F_SETLK), nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_EQ(Bytes(f.File(tests::EarlierTemporaryName(4294967292u, 1))), "9")
             << "expected another copy's file to stay";
     }},
    {"TheFileOfACopyOfTheSameIdInAnotherPidNamespace",
     HeldAt(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid())), F_OFD_SETLK), nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_EQ(Bytes(f.File(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid())))), "9")
             << "expected another copy's file to stay";
     }},
    {"AFileOfAnotherNameAtATemporaryName",
     [](const Folders& f) {
         f.program.Write("ichi.txt.1.tmp", "9");
         f.program.Write("ichi.txt.1.x.tmp", "9");
         f.program.Write("ichi.txt.1.2.tmp.bak", "9");
     },
     nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         for (const char* name : {"ichi.txt.1.tmp", "ichi.txt.1.x.tmp", "ichi.txt.1.2.tmp.bak"})
             EXPECT_EQ(Bytes(f.File(name)), "9") << "expected " << name << " to stay";
     }},
    {"AHardLinkAtThePositionFile",
     [](const Folders& f) {
         fs::remove(f.File("ichi.txt"));
         fs::create_hard_link(f.OtherFile(), f.File("ichi.txt"));
     },
     nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_EQ(Bytes(f.OtherFile()), Elsewhere) << "expected the other name to keep the file that stood";
     }},
    {"ALinkToAFileOfALongName",
     [](const Folders& f) {
         f.other.Write(LongName, OldPosition);
         f.other.Write(tests::EarlierTemporaryName(77, 0, LongNameStem), "9");
         fs::remove(f.File("ichi.txt"));
         fs::create_symlink(f.other.Path() / LongName, f.File("ichi.txt"));
     },
     nullptr,
     [](const Folders& f) {
         EXPECT_EQ(Bytes(f.other.Path() / LongName), NewPosition);
         EXPECT_FALSE(fs::exists(f.other.Path() / tests::EarlierTemporaryName(77, 0, LongNameStem)))
             << "expected the leftover removed";
         EXPECT_EQ(tests::TemporaryFiles(f.other.Path(), LongName), std::vector<std::string>{});
     }},
    {"ALinkToAFileElsewhereAtTheTemporaryNames",
     [](const Folders& f) {
         LinkToElsewhereAt(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid())))(f);
         LinkToElsewhereAt(tests::EarlierTemporaryName(EndedProcess()))(f);
     },
     nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         ElsewhereUntouched(f);
         EXPECT_TRUE(fs::is_symlink(f.File(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid())))));
     }},
    {"ADanglingLinkAtTheTemporaryName",
     [](const Folders& f) {
         fs::create_symlink(f.other.Path() / "gone.txt",
                            f.File(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid()))));
     },
     nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_FALSE(fs::exists(f.other.Path() / "gone.txt")) << "expected nothing made where the link leads";
     }},
    {"EveryNameThatTheProcessIdForetells",
     [](const Folders& f) {
         for (int attempt = 0; attempt < tests::EarlierTemporaryNameAttempts; ++attempt)
             fs::create_directory(f.File(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid()), attempt)));
     },
     nullptr, SavedInPlace},
    {"ADirectoryAtTheTemporaryName",
     [](const Folders& f) {
         fs::create_directory(f.File(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid()))));
     },
     nullptr,
     [](const Folders& f) {
         SavedInPlace(f);
         EXPECT_TRUE(fs::is_directory(f.File(tests::EarlierTemporaryName(static_cast<unsigned long>(getpid())))));
     }},
};

// The cases where the save goes through, or else those where it fails.
std::vector<StandingCase> Standings(bool fails)
{
    std::vector<StandingCase> cases;
    for (const StandingCase& c : StandingCases) {
        if ((c.error != nullptr) == fails)
            cases.push_back(c);
    }
    return cases;
}

// The folders with what stands at the names before the save.
class StandingFolders {
public:
    explicit StandingFolders(const StandingCase& c)
    {
        folders_.program.Write("ichi.txt", OldPosition);
        folders_.other.Write("place.txt", Elsewhere);
        c.put(folders_);
    }

    const Folders& Get() const { return folders_; }

    void Save() const
    {
        tests::RecordingWindow window;
        window.top = 600;
        window.left = -150;
        placement::SavePosition(window, tests::FixedDirectory(folders_.program.Path()));
    }

private:
    Folders folders_;
};

class SaveInPlaceTest : public testing::TestWithParam<StandingCase> {};

TEST_P(SaveInPlaceTest, SavesAndLeavesWhatItShould)
{
    const StandingFolders folders(GetParam());
    folders.Save();
    GetParam().check(folders.Get());
}

INSTANTIATE_TEST_SUITE_P(Standing, SaveInPlaceTest, testing::ValuesIn(Standings(false)), tests::CaseName());

class SaveInPlaceRefusalTest : public testing::TestWithParam<StandingCase> {};

TEST_P(SaveInPlaceRefusalTest, FailsWithAnErrorThatNamesThePositionFileAndLeavesWhatStood)
{
    const StandingCase& c = GetParam();
    const StandingFolders folders(c);
    EXPECT_THAT([&] { folders.Save(); },
                tests::Raises(testing::AllOf(tests::SaysInEnglish(c.error),
                                             testing::Property("File", &platform::ProgramError::File,
                                                               tests::FilePathOf(folders.Get().File("ichi.txt"))))));
    c.check(folders.Get());
    ElsewhereUntouched(folders.Get());
}

INSTANTIATE_TEST_SUITE_P(Standing, SaveInPlaceRefusalTest, testing::ValuesIn(Standings(true)), tests::CaseName());

// Runs `save` as the first process of a PID namespace of its own, where its id is 1 as in every
// other such namespace, and gives its status; as itself where namespaces cannot be made.
int InNamespace(bool ownNamespace, const std::function<int()>& save)
{
    if (!ownNamespace || unshare(CLONE_NEWPID) != 0)
        return save();
    const int status = tests::ForkedChild(save).Wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

// Two copies close at the same moment, round after round, as processes of one system or each
// in a PID namespace of its own (containers, sandboxes), where both have the same id: each save
// goes through whole, and the file then holds the one place or the other, never a mix, with
// nothing left beside it.
struct TogetherCase {
    const char* Name;
    bool ownNamespaces;
};

const TogetherCase TogetherCases[] = {
    {"OnOneSystem", false},
    {"InTwoPidNamespaces", true},
};

class SaveTogether : public testing::TestWithParam<TogetherCase> {};

TEST_P(SaveTogether, TwoCopiesSavingAtOnceBothSucceedWhole)
{
    const bool ownNamespaces = GetParam().ownNamespaces;
    if (ownNamespaces && geteuid() != 0)
        GTEST_SKIP() << "only root may make PID namespaces";
    tests::TestDirectory files;
    files.Write("ichi.txt", OldPosition);
    const tests::FixedDirectory directory(files.Path());
    const std::string places[] = {tests::PositionFile(1500, 3000), tests::PositionFile(-45, 15)};

    for (int round = 0; round < 200; ++round) {
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<tests::ForkedChild> copies;
        for (int copy = 0; copy < 2; ++copy) {
            copies.emplace_back([&] {
                alarm(10);
                close(start[1]);
                char go;
                while (read(start[0], &go, 1) < 0 && errno == EINTR) {
                }
                return InNamespace(ownNamespaces, [&] {
                    tests::RecordingWindow window;
                    window.top = copy == 0 ? 1500 : -45;
                    window.left = copy == 0 ? 3000 : 15;
                    try {
                        placement::SavePosition(window, directory);
                        return 0;
                    } catch (const platform::ProgramError& error) {
                        std::fprintf(stderr, "%s\n", error.what());
                        return 1;
                    }
                });
            });
        }
        close(start[0]);
        close(start[1]);  // both copies go at once
        for (tests::ForkedChild& copy : copies) {
            const int status = copy.Wait();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::string saved = files.Read("ichi.txt").value_or("(missing)");
        ASSERT_TRUE(saved == places[0] || saved == places[1]) << "round " << round << ": " << saved;
        ASSERT_EQ(tests::TemporaryFiles(files.Path()), std::vector<std::string>{}) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, SaveTogether, testing::ValuesIn(TogetherCases), tests::CaseName());

// A file mounted on its own at the position file's name (a single file mounted into a container)
// cannot be renamed over: the save writes the place into it, cut to the place's length, and the
// file beneath the mount stays as it was.
TEST(SaveOnAMountPoint, AFileMountedAtThePositionFileIsWrittenInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may mount";
    Folders f;
    f.program.Write("ichi.txt", OldPosition);
    f.other.Write("mounted.txt", "1234567890\r\n1234567890\r\n");
    tests::ForkedChild child([&] {
        alarm(10);
        // A mount namespace of the test's own, whose mounts no one else sees and which go with it.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount((f.other.Path() / "mounted.txt").c_str(), f.File("ichi.txt").c_str(), nullptr, MS_BIND, nullptr) != 0)
            return 77;
        tests::RecordingWindow window;
        window.top = 600;
        window.left = -150;
        try {
            placement::SavePosition(window, tests::FixedDirectory(f.program.Path()));
        } catch (const platform::ProgramError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return Bytes(f.File("ichi.txt")) == NewPosition ? 0 : 2;
    });
    const int status = child.Wait();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "cannot mount in a namespace of its own here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(Bytes(f.other.Path() / "mounted.txt"), NewPosition);
    EXPECT_EQ(Bytes(f.File("ichi.txt")), OldPosition);
    EXPECT_EQ(tests::TemporaryFiles(f.program.Path()), std::vector<std::string>{});
}

}  // namespace
