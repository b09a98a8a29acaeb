#pragma once

#include <QPoint>
#include <QRect>

#include "app/WindowDescription.h"
#include "placement/TwipsPixels.h"

namespace qtui {

// The window is laid out in device pixels (DeviceScale.h), through the program's one twips rule.

// Each edge on its own pixel, so that rectangles that meet in twips meet in pixels.
inline QRect TwipsToPixels(const app::Rect& box, int dpi)
{
    const int left = placement::TwipsToPixels(box.Left, dpi);
    const int top = placement::TwipsToPixels(box.Top, dpi);
    return QRect(left, top, placement::TwipsToPixels(box.Left + box.Width, dpi) - left,
                 placement::TwipsToPixels(box.Top + box.Height, dpi) - top);
}

inline QPoint TwipsToPixels(const app::Point& point, int dpi)
{
    return QPoint(placement::TwipsToPixels(point.X, dpi), placement::TwipsToPixels(point.Y, dpi));
}

}  // namespace qtui
