#pragma once

#include <windows.h>

namespace win32ui {

inline constexpr UINT StandardDpi = 96;

// The dots per inch of the monitor that shows `window`, or the system's where Windows predates
// per-monitor DPI: the scale of the client area and its fonts.
UINT WindowDpi(HWND window);

// The dots per inch of the whole desktop, the same on every monitor: the scale of places on the
// screen, so that a place saved on one monitor comes back there.
UINT SystemDpi();

}  // namespace win32ui
