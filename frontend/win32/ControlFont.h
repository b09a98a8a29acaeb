#pragma once

#include <windows.h>

#include "app/WindowDescription.h"
#include "frontend/win32/GdiObjects.h"

namespace win32ui {

// The control's font at `dpi`. Where the face is not installed, Windows' font mapper picks a
// Japanese face of the same character set and pitch.
FontHandle CreateControlFont(const app::FontDescription& font, UINT dpi);

}  // namespace win32ui
