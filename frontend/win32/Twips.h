#pragma once

#include <windows.h>

#include "app/WindowDescription.h"
#include "placement/TwipsPixels.h"

namespace win32ui {

inline int TwipsToPixels(int twips, UINT dpi)
{
    return placement::TwipsToPixels(twips, static_cast<int>(dpi));
}

inline float PixelsToTwips(int pixels, UINT dpi)
{
    return placement::PixelsToTwips(pixels, static_cast<int>(dpi));
}

// Each edge on its own pixel, so that rectangles that meet in twips meet in pixels.
inline RECT TwipsToPixels(const app::Rect& box, UINT dpi)
{
    return RECT{TwipsToPixels(box.Left, dpi), TwipsToPixels(box.Top, dpi), TwipsToPixels(box.Left + box.Width, dpi),
                TwipsToPixels(box.Top + box.Height, dpi)};
}

inline POINT TwipsToPixels(const app::Point& point, UINT dpi)
{
    return POINT{TwipsToPixels(point.X, dpi), TwipsToPixels(point.Y, dpi)};
}

}  // namespace win32ui
