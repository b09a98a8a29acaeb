// The forms in which the Windows build hands paths to the system: a path longer than MAX_PATH with
// the prefix that lifts the limit, and the name a save replaces once links are resolved.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "placement/ReadPosition.h"
#include "placement/SavePosition.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/RecordingWindow.h"
#include "tests/support/TestFiles.h"
#include "textfile/ByteFile.h"
#include "textfile/win32/LongPath.h"
#include "textfile/win32/WideText.h"

namespace {

using tests::PrintTo;

// A path of `length` characters under `start`, in folders of 50 characters.
std::wstring PathOfLength(std::wstring start, std::size_t length, wchar_t separator = L'\\')
{
    // A pass adds a separator and 49 letters, so the loop can overshoot and the resize below trims
    // to the exact length. From the 10 characters of C:\Users\a, five passes give 260: one is cut
    // for 259, none for 260.
    while (start.size() < length)
        start += separator + std::wstring(49, L'd');
    start.resize(length);
    return start;
}

struct LongPathCase {
    const char* Name;
    std::wstring path;
    std::wstring expected;
};

// MAX_PATH is 260 and counts the closing null, so 259 characters still fit and 260 do not. These
// strings are initialised in the order they stand, so they must stay above the tables that copy
// them.
const std::wstring AtLimit = PathOfLength(L"C:\\Users\\a", 259);
const std::wstring Over = PathOfLength(L"C:\\Users\\a", 260);
const std::wstring Share = PathOfLength(L"\\\\server\\share", 300);

// Behind the prefix the system takes a path literally and no longer reads a forward slash as a
// separator, so slashes must be turned first. A share loses its two leading backslashes and gains
// UNC: \\server\share becomes \\?\UNC\server\share. A relative path cannot carry the prefix,
// however long it is.
const LongPathCase LongPathCases[] = {
    {"AShortPathAsItIs", L"C:\\Users\\a\\ichi.txt", L"C:\\Users\\a\\ichi.txt"},
    {"AShortPathsSeparatorsMadeWindows", L"C:/Users/a/ichi.txt", L"C:\\Users\\a\\ichi.txt"},
    {"TheLongestPathWithoutThePrefix", AtLimit, AtLimit},
    {"OneCharacterMore", Over, L"\\\\?\\" + Over},
    {"ALongPathsSeparatorsMadeWindowsBeforeThePrefix", PathOfLength(L"C:", 300, L'/'),
     L"\\\\?\\" + PathOfLength(L"C:", 300)},
    {"ASharedFolder", Share, L"\\\\?\\UNC\\" + Share.substr(2)},
    {"APrefixedPathAsItIs", L"\\\\?\\" + Over, L"\\\\?\\" + Over},
    {"ARelativePathUnprefixed", PathOfLength(L"a", 300), PathOfLength(L"a", 300)},
};

class LongPathPrefixTest : public testing::TestWithParam<LongPathCase> {};

TEST_P(LongPathPrefixTest, PrefixesOnlyPathsLongerThanTheLimit)
{
    EXPECT_EQ(textfile::LongPath(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, LongPathPrefixTest, testing::ValuesIn(LongPathCases), tests::CaseName());

// The resolved name is in the system's own form, with the prefix, or empty when nothing could be
// resolved.
struct TargetCase {
    const char* Name;
    std::wstring given;
    std::wstring resolved;
    std::wstring expected;
};

// A difference in prefix or letter case alone does not count as elsewhere, so the given spelling
// is kept. A real difference, even just ichi2.txt for ichi.txt in the same folder, yields the
// resolved name with its prefix left on.
const TargetCase TargetCases[] = {
    {"NothingResolvedAsOnAVolumeTheMountManagerDoesNotKnow", L"R:\\b\\ichi.txt", L"", L"R:\\b\\ichi.txt"},
    {"TheFileItselfAsTheSystemWritesIt", L"C:\\B\\ichi.txt", L"\\\\?\\C:\\b\\ICHI.TXT", L"C:\\B\\ichi.txt"},
    {"ASharedFoldersFileItself", Share, L"\\\\?\\UNC\\" + Share.substr(2), Share},
    {"ALinkToAFileElsewhere", L"C:\\b\\ichi.txt", L"\\\\?\\D:\\place.txt", L"\\\\?\\D:\\place.txt"},
    {"ALinkToAFileBesideIt", L"C:\\b\\ichi.txt", L"\\\\?\\C:\\b\\ichi2.txt", L"\\\\?\\C:\\b\\ichi2.txt"},
};

class TargetNameTest : public testing::TestWithParam<TargetCase> {};

TEST_P(TargetNameTest, TheTargetIsTheResolvedNameOnlyWhereItLeadsElsewhere)
{
    EXPECT_EQ(textfile::TargetName(GetParam().given, GetParam().resolved), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, TargetNameTest, testing::ValuesIn(TargetCases), tests::CaseName());

// Folders nested under a test directory until their path is longer than `length`, made and removed
// through the prefix, since the standard library's own calls stop at the limit.
class LongFolder {
public:
    LongFolder(const std::filesystem::path& under, std::size_t length) : path_(under.wstring())
    {
        // A level adds 61 characters, so the path ends above the length by at most 61. From a
        // start of 40 characters and a length of 300, five folders bring it to 345.
        while (path_.size() <= length) {
            path_ += L"\\" + std::wstring(60, wchar_t(L'a' + made_.size()));
            // Kept from parent to child, the order in which CreateDirectoryW needs them, since it
            // makes just the last folder of a path. The size also picks the next folder's letter.
            made_.push_back(path_);
            CreateDirectoryW(textfile::LongPath(path_).c_str(), nullptr);
        }
    }
    ~LongFolder()
    {
        // RemoveDirectoryW takes empty folders only, so the file goes first and then the folders
        // from the deepest up. A test that writes another name must add it to this list, or the
        // folders stay behind.
        for (const wchar_t* name : {L"ichi.txt"})
            DeleteFileW(textfile::LongPath(path_ + L"\\" + name).c_str());
        for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder)
            RemoveDirectoryW(textfile::LongPath(*folder).c_str());
    }
    // A copy would remove the same folders again in its own destructor.
    LongFolder(const LongFolder&) = delete;
    LongFolder& operator=(const LongFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    void Write(const std::wstring& name, const std::string& bytes) const
    {
        const HANDLE file = CreateFileW(textfile::LongPath(path_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        // A fatal assertion needs a function that returns void, and it leaves this function alone:
        // the calling test carries on.
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }

private:
    std::wstring path_;
    std::vector<std::wstring> made_;
};

// The folder of a program unpacked deep in a user's documents: the save goes through, and the
// next start reads what it wrote.
TEST(LongPathTest, ASaveInAFolderLongerThanTheLimitIsReadBack)
{
    // Declared before the long folder so that it is destroyed after it: the deep folders are gone
    // by the time this directory is cleaned up.
    tests::TestDirectory files;
    const LongFolder folder(files.Path(), 300);
    // Starts from other numbers than the window's, so reading 1500 and 3000 below shows that the
    // save replaced them.
    folder.Write(L"ichi.txt", tests::PositionFile(960, 480));
    tests::RecordingWindow window;
    window.top = 1500;
    window.left = 3000;

    ASSERT_NO_THROW(placement::SavePosition(window, tests::FixedDirectory(std::filesystem::path(folder.Path()))));
    const placement::SavedPosition saved =
        placement::ReadPosition(platform::FilePath(textfile::WideToUtf8(folder.Path())));
    EXPECT_EQ(saved.SavedTop, 1500);
    EXPECT_EQ(saved.SavedLeft, 3000);
    // A leftover beside the file whose name begins with ichi.txt would show up here as a second
    // entry.
    EXPECT_EQ(textfile::NamesStartingWith(platform::FilePath(textfile::WideToUtf8(folder.Path())), "ichi.txt"),
              std::vector<std::string>{"ichi.txt"});
}

}  // namespace
