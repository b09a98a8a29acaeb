#pragma once

#include <windows.h>

namespace win32ui {

// A window's restored place as GetWindowPlacement gives it, in workspace coordinates (relative to
// the work area of the window's monitor, which a taskbar at the top or left moves off the
// monitor's corner), as a place on the screen. `work` and `monitor` are that monitor's rectangles.
RECT ScreenFromWorkspace(RECT normal, const RECT& work, const RECT& monitor);

}  // namespace win32ui
