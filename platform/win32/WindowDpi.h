#pragma once

#include <windows.h>

namespace win32ui {

inline constexpr UINT StandardDpi = 96;

// The dots per inch of the monitor that shows `window`, or the system's where Windows predates
// per-monitor DPI.
UINT WindowDpi(HWND window);

}  // namespace win32ui
