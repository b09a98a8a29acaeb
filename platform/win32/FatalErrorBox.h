#pragma once

#include <windows.h>

namespace win32ui {

// Tells the user what stopped the program; returns when the user dismisses the box. `owner` is
// the main window while it shows, so that it takes no input until then, or null.
void ShowFatalErrorBox(HWND owner, const char* message);

}  // namespace win32ui
