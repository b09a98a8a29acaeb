// What the Windows build does where the window system cannot make its window, and whom a failure's
// box belongs to, before and after the window has shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <windows.h>

#include "OwnWindow.h"
#include "app/WindowDescription.h"
#include "frontend/win32/FatalErrorBox.h"
#include "frontend/win32/MainWindowClass.h"
#include "platform/ProgramError.h"
#include "tests/support/CaseName.h"
#include "tests/support/CasePrinter.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/ProgramErrorMatcher.h"
#include "textfile/win32/WideText.h"

namespace winetests {
namespace {

using tests::PrintTo;

using namespace std::chrono;

// The class of the window whose creation this thread's hook refuses.
std::wstring refusedClass;

LRESULT CALLBACK RefuseCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        wchar_t className[64] = {};
        GetClassNameW(reinterpret_cast<HWND>(wParam), className, 64);
        if (lstrcmpiW(className, refusedClass.c_str()) == 0)
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// While it lives, the window system refuses this thread every window of the class `className`.
class RefusedWindows {
public:
    explicit RefusedWindows(const wchar_t* className)
    {
        refusedClass = className;
        hook_ = SetWindowsHookExW(WH_CBT, RefuseCreation, nullptr, GetCurrentThreadId());
    }
    ~RefusedWindows() { UnhookWindowsHookEx(hook_); }
    RefusedWindows(const RefusedWindows&) = delete;
    RefusedWindows& operator=(const RefusedWindows&) = delete;

private:
    HHOOK hook_ = nullptr;
};

struct BoxFinding {
    bool Showed = false;
    HWND Owner = nullptr;
};

// Runs `action` while another thread waits for the program's message box, notes its owner and
// dismisses it.
template <typename Action>
BoxFinding WatchingForTheBox(Action action)
{
    std::atomic<bool> showed = false;
    std::atomic<HWND> owner = nullptr;
    std::thread watch([&] {
        const std::wstring caption = textfile::Utf8ToWide(app::WindowDescription.Form.Caption);
        for (int attempt = 0; attempt < 1000 && !showed; ++attempt) {
            if (const HWND box = FindWindowW(L"#32770", caption.c_str())) {
                owner = GetWindow(box, GW_OWNER);
                showed = true;
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            }
            Sleep(10);
        }
    });
    action();
    watch.join();
    return {showed, owner};
}

struct Refusal {
    const char* Name;
    const wchar_t* RefusedClass;  // a window class the window system refuses to make windows of
    bool ClassTaken;              // another module of the process has the program's class name
    const char* Note;
};

const Refusal Refusals[] = {
    {"ClassNameTaken", nullptr, true, "Window class: TodaysBrimsel2009Form1"},
    {"MainWindow", win32ui::MainWindowClass, false, "Window: Form1"},
    {"Label", L"Static", false, "Window: Label1(0)"},
    {"List", L"ListBox", false, "Window: List1"},
};

class WindowCreationTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(WindowCreationTest, AWindowTheSystemCannotMakeIsNamedAndNothingOfItStays)
{
    const Refusal& refusal = GetParam();
    tests::TestDirectory files;
    files.Write("nittei.txt", "a\r\n");
    files.Write("ichi.txt", tests::PositionFile(960, 480));
    const tests::FixedClock clock(May1);
    const tests::FixedDirectory directory(files.Path());
    const HINSTANCE instance = GetModuleHandleW(nullptr);

    WNDCLASSEXW taken = {};
    taken.cbSize = sizeof taken;
    taken.lpfnWndProc = DefWindowProcW;
    taken.hInstance = instance;
    taken.lpszClassName = win32ui::MainWindowClass;
    if (refusal.ClassTaken) {
        ASSERT_NE(RegisterClassExW(&taken), 0);
    }
    const std::string message = std::string("The window system cannot create the program's window\n") + refusal.Note;
    {
        std::optional<RefusedWindows> refused;
        if (refusal.RefusedClass)
            refused.emplace(refusal.RefusedClass);
        EXPECT_THAT([&] { win32ui::MainWindow window(instance, clock, directory); },
                    tests::Raises(testing::AllOf(
                        tests::IsError(platform::ErrorKind::WindowNotCreated),
                        testing::Property("what", &platform::ProgramError::what, testing::StrEq(message)))));
    }
    if (refusal.ClassTaken)
        UnregisterClassW(taken.lpszClassName, instance);
    // As the program's start shows it, once the window system makes windows again.
    const BoxFinding box = WatchingForTheBox([&] { win32ui::ShowFatalErrorBox(nullptr, message); });
    EXPECT_TRUE(box.Showed) << "expected the box to stay until it is dismissed";
    EXPECT_FALSE(HandleMessages()) << "expected no WM_QUIT left behind by the half-made window";
    EXPECT_EQ(OwnMainWindow(), nullptr) << "expected no window left of the failed one";

    // Nothing that the failure left in the process keeps the next window from being made.
    WindowOnFiles next(May1);
    EXPECT_TRUE(next.LoadAndShow());
}

INSTANTIATE_TEST_SUITE_P(Refusals, WindowCreationTest, testing::ValuesIn(Refusals), tests::CaseName());

// Owned by a hidden window, the box would have no taskbar button, and be lost behind other windows.
TEST(FailureBoxTest, BeforeTheWindowHasShownTheBoxHasNoOwner)
{
    WindowOnFiles files(May1, "1e30\r\n0\r\n");
    bool loaded = true;
    const BoxFinding box = WatchingForTheBox([&] { loaded = files.Form().Load(); });
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(box.Showed);
    EXPECT_EQ(box.Owner, nullptr);
}

TEST(FailureBoxTest, OnceTheWindowHasShownTheBoxIsItsDialog)
{
    WindowOnFiles files(May1);
    ASSERT_TRUE(files.LoadAndShow());
    const HWND window = files.Window();
    std::filesystem::remove(files.Files().Path() / "ichi.txt");
    std::filesystem::create_directory(files.Files().Path() / "ichi.txt");
    const BoxFinding box = WatchingForTheBox([&] { SendMessageW(window, WM_CLOSE, 0, 0); });
    ASSERT_TRUE(box.Showed);
    EXPECT_EQ(box.Owner, window);
}

}  // namespace
}  // namespace winetests
