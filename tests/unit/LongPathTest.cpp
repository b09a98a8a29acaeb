// The forms in which the Windows build hands paths to the system: a path longer than MAX_PATH with
// the prefix that lifts the limit, and the name a save replaces once links are resolved.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "PositionBytes.h"
#include "RecordingWindow.h"
#include "TestFiles.h"
#include "placement/ReadPosition.h"
#include "placement/SavePosition.h"
#include "textfile/ByteFile.h"
#include "textfile/win32/LongPath.h"
#include "textfile/win32/WideText.h"

namespace {

// A path of `length` characters under `start`, in folders of 50 characters.
std::wstring PathOfLength(std::wstring start, std::size_t length, wchar_t separator = L'\\')
{
    while (start.size() < length)
        start += separator + std::wstring(49, L'd');
    start.resize(length);
    return start;
}

struct LongPathCase {
    const char* name;
    std::wstring path;
    std::wstring expected;
};

TEST(LongPathTest, PrefixesOnlyPathsLongerThanTheLimit)
{
    const std::wstring atLimit = PathOfLength(L"C:\\Users\\a", 259);
    const std::wstring over = PathOfLength(L"C:\\Users\\a", 260);
    const std::wstring share = PathOfLength(L"\\\\server\\share", 300);
    const LongPathCase cases[] = {
        {"a short path as it is", L"C:\\Users\\a\\ichi.txt", L"C:\\Users\\a\\ichi.txt"},
        {"a short path's separators made Windows'", L"C:/Users/a/ichi.txt", L"C:\\Users\\a\\ichi.txt"},
        {"the longest path without the prefix", atLimit, atLimit},
        {"one character more", over, L"\\\\?\\" + over},
        {"a long path's separators made Windows' before the prefix", PathOfLength(L"C:", 300, L'/'),
         L"\\\\?\\" + PathOfLength(L"C:", 300)},
        {"a shared folder", share, L"\\\\?\\UNC\\" + share.substr(2)},
        {"a prefixed path as it is", L"\\\\?\\" + over, L"\\\\?\\" + over},
        {"a relative path unprefixed", PathOfLength(L"a", 300), PathOfLength(L"a", 300)},
    };
    for (const LongPathCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(textfile::LongPath(test.path), test.expected);
    }
}

struct TargetCase {
    const char* name;
    std::wstring given;
    std::wstring resolved;
    std::wstring expected;
};

TEST(LongPathTest, TheTargetIsTheResolvedNameOnlyWhereItLeadsElsewhere)
{
    const std::wstring share = PathOfLength(L"\\\\server\\share", 300);
    const TargetCase cases[] = {
        {"nothing resolved, as on a volume the mount manager does not know", L"R:\\b\\ichi.txt", L"",
         L"R:\\b\\ichi.txt"},
        {"the file itself, as the system writes it", L"C:\\B\\ichi.txt", L"\\\\?\\C:\\b\\ICHI.TXT", L"C:\\B\\ichi.txt"},
        {"a shared folder's file itself", share, L"\\\\?\\UNC\\" + share.substr(2), share},
        {"a link to a file elsewhere", L"C:\\b\\ichi.txt", L"\\\\?\\D:\\place.txt", L"\\\\?\\D:\\place.txt"},
        {"a link to a file beside it", L"C:\\b\\ichi.txt", L"\\\\?\\C:\\b\\ichi2.txt", L"\\\\?\\C:\\b\\ichi2.txt"},
    };
    for (const TargetCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(textfile::TargetName(test.given, test.resolved), test.expected);
    }
}

// Folders nested under a test directory until their path is longer than `length`, made and removed
// through the prefix, since the standard library's own calls stop at the limit.
class LongFolder {
public:
    LongFolder(const std::filesystem::path& under, std::size_t length) : path_(under.wstring())
    {
        while (path_.size() <= length) {
            path_ += L"\\" + std::wstring(60, wchar_t(L'a' + made_.size()));
            made_.push_back(path_);
            CreateDirectoryW(textfile::LongPath(path_).c_str(), nullptr);
        }
    }
    ~LongFolder()
    {
        for (const wchar_t* name : {L"ichi.txt"})
            DeleteFileW(textfile::LongPath(path_ + L"\\" + name).c_str());
        for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder)
            RemoveDirectoryW(textfile::LongPath(*folder).c_str());
    }
    LongFolder(const LongFolder&) = delete;
    LongFolder& operator=(const LongFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    void Write(const std::wstring& name, const std::string& bytes) const
    {
        const HANDLE file = CreateFileW(textfile::LongPath(path_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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
    tests::TestDirectory files;
    const LongFolder folder(files.Path(), 300);
    folder.Write(L"ichi.txt", tests::PositionFile(960, 480));
    tests::RecordingWindow window;
    window.top = 1500;
    window.left = 3000;

    ASSERT_NO_THROW(placement::SavePosition(window, tests::FixedDirectory(std::filesystem::path(folder.Path()))));
    const placement::SavedPosition saved =
        placement::ReadPosition(platform::FilePath(textfile::WideToUtf8(folder.Path())));
    EXPECT_EQ(saved.SavedTop, 1500);
    EXPECT_EQ(saved.SavedLeft, 3000);
    EXPECT_EQ(textfile::NamesStartingWith(platform::FilePath(textfile::WideToUtf8(folder.Path())), "ichi.txt"),
              std::vector<std::string>{"ichi.txt"});
}

}  // namespace
