#pragma once

#include <cmath>
#include <windows.h>

#include "app/WindowDescription.h"

namespace win32ui {

inline constexpr double TwipsPerInch = 1440;

// Half a pixel goes down, so that a client area of 2505 twips is 250 pixels at 144 DPI, as the
// window's own scale of whole pixels would give it; at 96 DPI no place lies on a half pixel.
inline double TwipsToPixelValue(double twips, UINT dpi)
{
    return std::ceil(twips * dpi / TwipsPerInch - 0.5);
}

inline int TwipsToPixels(int twips, UINT dpi)
{
    return static_cast<int>(TwipsToPixelValue(twips, dpi));
}

inline float PixelsToTwips(int pixels, UINT dpi)
{
    return static_cast<float>(pixels * TwipsPerInch / dpi);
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
