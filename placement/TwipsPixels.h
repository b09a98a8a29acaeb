#pragma once

#include <cmath>

namespace placement {

inline constexpr double TwipsPerInch = 1440;
// The DPI at which a pixel is 15 twips: Windows' 100 %, and a device pixel ratio of 1.
inline constexpr int NormalDpi = 96;

// The one rule from twips to device pixels, for the window's place, its client area, every
// control and every line: each edge on its own pixel, so that rectangles that meet in twips meet
// in pixels, and half a pixel going down, so that a client area of 2505 twips is 250 pixels at
// 144 DPI as Windows' own scale of whole pixels gives it. At 96 DPI no edge lies on a half pixel.
inline double TwipsToPixelValue(double twips, int dpi)
{
    return std::ceil(twips * dpi / TwipsPerInch - 0.5);
}

inline int TwipsToPixels(double twips, int dpi)
{
    return static_cast<int>(TwipsToPixelValue(twips, dpi));
}

// Back from a device pixel: the twips that the rule above takes to that same pixel.
inline float PixelsToTwips(int pixels, int dpi)
{
    return static_cast<float>(pixels * TwipsPerInch / dpi);
}

}  // namespace placement
