#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

#include "app/WindowDescription.h"

namespace qtui {

// Qt places widgets in device-independent pixels, and scales those itself for high DPI.
inline constexpr float TwipsPerPixel = 15;

inline int TwipsToPixels(float twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline int TwipsToPixels(int twips)
{
    return TwipsToPixels(static_cast<float>(twips));
}

// Each edge on its own pixel, so that rectangles that meet in twips meet in pixels.
inline QRect TwipsToPixels(const app::Rect& box)
{
    const int left = TwipsToPixels(box.Left);
    const int top = TwipsToPixels(box.Top);
    return QRect(left, top, TwipsToPixels(box.Left + box.Width) - left, TwipsToPixels(box.Top + box.Height) - top);
}

inline QPoint TwipsToPixels(const app::Point& point)
{
    return QPoint(TwipsToPixels(point.X), TwipsToPixels(point.Y));
}

}  // namespace qtui
