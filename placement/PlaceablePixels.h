#pragma once

#include <cmath>
#include <optional>

#include "placement/TwipsPixels.h"

namespace placement {

// The window systems carry a window's place as 16-bit pixels (X11 in its requests, Win32 in
// WM_MOVE): a place beyond them would be clamped or wrapped, so every front end refuses it alike.
inline constexpr double LowestPixel = -32768;
inline constexpr double HighestPixel = 32767;

inline bool IsPlaceablePixel(double pixels)
{
    return std::isfinite(pixels) && pixels >= LowestPixel && pixels <= HighestPixel;
}

// A place in twips as the whole device pixel at `dpi` that the one rule gives, where the window
// systems can take it.
inline std::optional<int> PlaceInPixels(double twips, int dpi)
{
    const double pixels = TwipsToPixelValue(twips, dpi);
    if (!IsPlaceablePixel(pixels))
        return std::nullopt;
    return static_cast<int>(pixels);
}

}  // namespace placement
