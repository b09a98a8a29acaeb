// The labels of the Windows build as a screen reader finds them: windows of their own whose text is
// the caption that shows, the list named after the heading above it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>
#include <windows.h>

#include "FakeHost.h"
#include "TestFiles.h"
#include "platform/win32/MainWindow.h"

namespace {

using namespace std::chrono;

HWND OwnMainWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) {
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            if (std::wstring(className) != L"TodaysBrimsel2009Form1")
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring Text(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

TEST(LabelTextTest, TheLabelsReadAsTheirCaptionsAndTheListAfterItsHeading)
{
    tests::TestDirectory files;
    files.Write("nittei.txt", "a\r\nb\r\n");
    files.Write("ichi.txt", "960\r\n480\r\n");
    const tests::FixedClock afterTheSeason(2009y / October / 7d);
    const tests::FixedDirectory directory(files.Path());
    win32ui::MainWindow form(GetModuleHandleW(nullptr), afterTheSeason, directory);
    ASSERT_TRUE(form.Load());

    const HWND window = OwnMainWindow();
    ASSERT_NE(window, nullptr);
    std::vector<std::wstring> labels;
    HWND schedule = nullptr;
    for (HWND label = FindWindowExW(window, nullptr, L"Static", nullptr); label;
         label = FindWindowExW(window, label, L"Static", nullptr)) {
        labels.push_back(Text(label));
        if (labels.back() == L"Schedule")
            schedule = label;
    }
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"Today", L"期間外です。", L"Schedule"}));

    const HWND list = FindWindowExW(window, nullptr, L"ListBox", nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GetWindow(list, GW_HWNDPREV), schedule) << "expected the heading just before the list";
}

}  // namespace
