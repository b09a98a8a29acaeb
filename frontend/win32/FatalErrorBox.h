#pragma once

#include <windows.h>

#include <string>

namespace win32ui {

// Tells the user what stopped the program, `message` being the words of the box (UTF-8), which go
// to the error stream too, on one line; returns when the user dismisses the box. `owner` is the
// main window once it has shown: the box is its dialog, and the window takes no input until the box
// is dismissed. Before that it is null, so that the box has a taskbar button of its own and is not
// lost behind other windows with a hidden owner.
void ShowFatalErrorBox(HWND owner, const std::string& message);

}  // namespace win32ui
