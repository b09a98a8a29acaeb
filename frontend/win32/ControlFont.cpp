#include "frontend/win32/ControlFont.h"

#include <cmath>
#include <string>

#include "textfile/win32/WideText.h"

namespace win32ui {

FontHandle CreateControlFont(const app::FontDescription& font, UINT dpi)
{
    // A negative height asks for the character height, which is what a point size gives.
    const int height = -static_cast<int>(std::lround(font.Points * static_cast<float>(dpi) / 72.0f));
    const std::wstring face = textfile::Utf8ToWide(font.Face);
    return FontHandle(CreateFontW(height, 0, 0, 0, font.Weight, FALSE, FALSE, FALSE, static_cast<DWORD>(font.CharSet),
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                                  face.c_str()));
}

}  // namespace win32ui
