// The error box's text: a long path is broken at its separators so that the box fits the screen,
// and nothing else of the message changes.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "app/WindowDescription.h"
#include "frontend/win32/FatalErrorBox.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "textfile/win32/WideText.h"

namespace {

using tests::PrintTo;

struct BoxTextCase {
    const char* Name;
    std::wstring Message;
    std::wstring Expected;  // at ten columns, so that the cases stay readable
};

const BoxTextCase BoxTextCases[] = {
    {"APathThatFits", L"C:\\a\\b.txt", L"C:\\a\\b.txt"},
    {"ALineOfWordsWrappedByTheBox", L"Write error in a file", L"Write error in a file"},
    {"ALongPath", L"C:\\abc\\defg\\ichi.txt", L"C:\\abc\\\ndefg\\\nichi.txt"},
    {"ForwardSeparators", L"C:/abc/defg/ichi.txt", L"C:/abc/\ndefg/\nichi.txt"},
    {"ASeparatorWhereTheWidthEnds", L"C:\\abcdef\\gh", L"C:\\abcdef\\\ngh"},
    {"ANameWiderThanTheLineAlone", L"C:\\abcdefghijklmn\\x", L"C:\\\nabcdefghij\nklmn\\x"},
    {"WideCharactersCountTwo", L"C:\\日本語の\\ファイル.txt", L"C:\\\n日本語の\\\nファイル.t\nxt"},
    {"APairOfUtf16KeptWhole", L"abcdefghi\U0001F600x\\", L"abcdefghi\n\U0001F600x\\"},
    {"OnlyThePathsLine", L"Write error\nFile: C:\\abc\\def\nAccess is denied for now",
     L"Write error\nFile: C:\\\nabc\\def\nAccess is denied for now"},
};

class BoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(BoxTextTest, LongPathsBreakAfterTheirSeparators)
{
    EXPECT_EQ(win32ui::BoxText(GetParam().Message, 10), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, BoxTextTest, testing::ValuesIn(BoxTextCases), tests::CaseName());

// A box shows its text in a static control; its icon is another, without text.
BOOL CALLBACK KeepLongestText(HWND child, LPARAM found)
{
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)), L'\0');
    GetWindowTextW(child, text.data(), static_cast<int>(text.size()) + 1);
    auto& longest = *reinterpret_cast<std::wstring*>(found);
    if (lstrcmpiW(className, L"Static") == 0 && text.size() > longest.size())
        longest = text;
    return TRUE;
}

// The message box that the thread `thread` shows, of the caption `caption`: the tests before may
// have left windows of that caption.
HWND BoxOfThread(DWORD thread, const std::wstring& caption)
{
    struct Search {
        const std::wstring& caption;
        HWND box = nullptr;
    } search{caption};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM found) CALLBACK -> BOOL {
            auto& search = *reinterpret_cast<Search*>(found);
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)), L'\0');
            GetWindowTextW(window, title.data(), static_cast<int>(title.size()) + 1);
            if (lstrcmpW(className, L"#32770") == 0 && title == search.caption)
                search.box = window;
            return search.box ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

// The text of the box that `ShowFatalErrorBox` shows for `message`, read while it shows, then
// dismissed.
std::wstring TextOfTheBox(const std::string& message)
{
    const std::wstring caption = textfile::Utf8ToWide(app::WindowDescription.Form.Caption);
    const DWORD thread = GetCurrentThreadId();
    // A box never shows while a quit is pending, as the windows of the tests before may leave one.
    MSG pending;
    while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&pending);
    std::wstring text;
    std::thread reader([&] {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            // The box stands before its controls do: read once its text is there.
            if (const HWND box = BoxOfThread(thread, caption)) {
                EnumChildWindows(box, KeepLongestText, reinterpret_cast<LPARAM>(&text));
                if (!text.empty()) {
                    PostMessageW(box, WM_COMMAND, IDOK, 0);
                    return;
                }
            }
            Sleep(10);
        }
        if (const HWND box = BoxOfThread(thread, caption))
            PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    win32ui::ShowFatalErrorBox(nullptr, message);
    reader.join();
    return text;
}

TEST(BoxTextTest, TheBoxShowsALongPathOnLinesThatFit)
{
    std::string path = "C:\\Users\\a";
    while (path.size() < 300)
        path += "\\folder" + std::to_string(path.size());
    path += "\\ichi.txt";
    const std::wstring text = TextOfTheBox("Write error\nFile: " + path);

    std::wstring unbroken = text;
    std::erase(unbroken, L'\n');
    EXPECT_EQ(textfile::WideToUtf8(unbroken), "Write errorFile: " + path) << "expected the whole message";
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        EXPECT_LE(end - start, 60u) << textfile::WideToUtf8(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace
