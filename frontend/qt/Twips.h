#pragma once

#include <cmath>

namespace qtui {

// Qt places widgets in device-independent pixels, and scales those itself for high DPI.
inline constexpr float TwipsPerPixel = 15;

inline int TwipsToPixels(float twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

}  // namespace qtui
