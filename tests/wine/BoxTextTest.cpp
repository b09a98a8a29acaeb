// The error box's text: a long path is broken at its separators so that the box fits the screen,
// and nothing else of the message changes.

#include <gtest/gtest.h>

#include <string>

#include "frontend/win32/FatalErrorBox.h"

namespace {

struct BoxTextCase {
    const char* name;
    std::wstring message;
    std::wstring expected;
};

TEST(BoxTextTest, LongPathsBreakAfterTheirSeparators)
{
    // Ten columns, so that the cases stay readable.
    const BoxTextCase cases[] = {
        {"a path that fits", L"C:\\a\\b.txt", L"C:\\a\\b.txt"},
        {"a line of words, wrapped by the box", L"Write error in a file", L"Write error in a file"},
        {"a long path", L"C:\\abc\\defg\\ichi.txt", L"C:\\abc\\\ndefg\\\nichi.txt"},
        {"forward separators", L"C:/abc/defg/ichi.txt", L"C:/abc/\ndefg/\nichi.txt"},
        {"a separator where the width ends", L"C:\\abcdef\\gh", L"C:\\abcdef\\\ngh"},
        {"a name wider than the line alone", L"C:\\abcdefghijklmn\\x", L"C:\\\nabcdefghij\nklmn\\x"},
        {"wide characters count two", L"C:\\日本語の\\ファイル.txt", L"C:\\\n日本語の\\\nファイル.t\nxt"},
        {"a pair of UTF-16 kept whole", L"abcdefghi\U0001F600x\\", L"abcdefghi\n\U0001F600x\\"},
        {"only the path's line", L"Write error\nFile: C:\\abc\\def\nAccess is denied for now",
         L"Write error\nFile: C:\\\nabc\\def\nAccess is denied for now"},
    };
    for (const BoxTextCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(win32ui::BoxText(test.message, 10), test.expected);
    }
}

}  // namespace
