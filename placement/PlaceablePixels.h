#pragma once

#include <cmath>

namespace placement {

// The window systems carry a window's place as 16-bit pixels (X11 in its requests, Win32 in
// WM_MOVE): a place beyond them would be clamped or wrapped, so every front end refuses it alike.
inline constexpr double LowestPixel = -32768;
inline constexpr double HighestPixel = 32767;

inline bool IsPlaceablePixel(double pixels)
{
    return std::isfinite(pixels) && pixels >= LowestPixel && pixels <= HighestPixel;
}

}  // namespace placement
