#pragma once

#include <windows.h>

#include <string>

namespace win32ui {

// Tells the user what stopped the program, `message` being the words of the box (UTF-8), which go
// to the error stream too, on one line; returns when the user dismisses the box. `owner` is the
// main window, shown or not yet: the box is its dialog, and the window takes no input until the box
// is dismissed.
void ShowFatalErrorBox(HWND owner, const std::string& message);

}  // namespace win32ui
