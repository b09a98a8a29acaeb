#pragma once

#include <memory>
#include <type_traits>
#include <windows.h>

#include "app/WindowDescription.h"

namespace win32ui {

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// The control's font at `dpi`. Where the face is not installed, Windows' font mapper picks a
// Japanese face of the same character set and pitch.
FontHandle CreateControlFont(const app::FontDescription& font, UINT dpi);

}  // namespace win32ui
