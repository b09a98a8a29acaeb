#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

#include "frontend/win32/MainWindow.h"
#include "tests/support/FakeHost.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/TestFiles.h"

namespace winetests {

// A day of the season, which the schedule's first entry is.
inline constexpr std::chrono::year_month_day May1{std::chrono::year(2009), std::chrono::May, std::chrono::day(1)};
inline const std::string DefaultPosition = tests::PositionFile(960, 480);

// The program's main window, built in this process from the files of a test directory, as the
// program builds it.
HWND OwnMainWindow();

// Dispatches this thread's messages until none is left; whether a WM_QUIT was among them, which
// would have ended the program's message loop, or a message box's.
bool HandleMessages();

// The pixels of `box` of the window's client area as the window holds them at the moment, without
// handling a message: row by row, COLORREF values.
std::vector<COLORREF> Pixels(HWND window, const RECT& box);

// What Windows sends when the window moves to a monitor of another scale: the new DPI and the
// window's rectangle there; then the messages that follow are handled.
void ChangeDpi(HWND window, UINT dpi, RECT suggested);

// The label windows, in the order of the window's children.
std::vector<HWND> LabelWindows(HWND window);

// A test directory with a schedule and a position file, and the program's window over them.
class WindowOnFiles {
public:
    explicit WindowOnFiles(std::chrono::year_month_day today, const std::string& position = DefaultPosition);
    win32ui::MainWindow& Form() { return *form_; }
    HWND Window() const { return window_; }
    // Loads, shows and paints the window; false when the load failed.
    bool LoadAndShow();
    // A window built anew from the same files, as at the next start.
    void Restart();
    const tests::TestDirectory& Files() const { return files_; }

private:
    tests::TestDirectory files_;
    tests::FixedClock clock_;
    tests::FixedDirectory directory_;
    std::unique_ptr<win32ui::MainWindow> form_;
    HWND window_ = nullptr;
};

// The tests that start from the program's window as a user first sees it: built over a test
// directory's files on May 1, loaded and shown before the test's body runs; a load that fails
// fails the test there. `Base` is ::testing::Test, or a TestWithParam for a table of cases.
template <typename Base = ::testing::Test>
class ShownWindowTest : public Base {
protected:
    void SetUp() override { ShowAnew(Position()); }
    // The position file that the window opens from.
    virtual std::string Position() const { return DefaultPosition; }

    // A window built anew over new files that hold `position`, loaded and shown.
    void ShowAnew(const std::string& position)
    {
        files_.reset();
        window_ = nullptr;
        files_.emplace(May1, position);
        ASSERT_TRUE(files_->LoadAndShow()) << "expected the window to load over " << position;
        window_ = files_->Window();
    }

    HWND Window() const { return window_; }
    win32ui::MainWindow& Form() { return files_->Form(); }
    const tests::TestDirectory& Directory() const { return files_->Files(); }
    // The window built anew from the same files, as at the next start, and not yet loaded.
    void Restart()
    {
        files_->Restart();
        window_ = files_->Window();
    }

private:
    std::optional<WindowOnFiles> files_;
    HWND window_ = nullptr;
};

}  // namespace winetests
