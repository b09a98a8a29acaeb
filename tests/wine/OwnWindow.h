#pragma once

#include <chrono>
#include <string>
#include <vector>
#include <windows.h>

#include "FakeHost.h"
#include "TestFiles.h"
#include "frontend/win32/MainWindow.h"

namespace winetests {

// The program's main window, built in this process from the files of a test directory, as the
// program builds it.
HWND OwnMainWindow();

// Dispatches this thread's messages until none is left.
void HandleMessages();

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
    explicit WindowOnFiles(std::chrono::year_month_day today, const std::string& position = "960\r\n480\r\n");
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

}  // namespace winetests
