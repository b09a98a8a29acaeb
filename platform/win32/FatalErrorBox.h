#pragma once

#include <windows.h>

namespace win32ui {

// Tells the user what stopped the program; returns when the user dismisses the box. `owner` is
// the main window, shown or not yet: the box is its dialog, and the window takes no input until
// the box is dismissed.
void ShowFatalErrorBox(HWND owner, const char* message);

}  // namespace win32ui
