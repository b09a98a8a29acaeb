#include "placement/ReachablePlace.h"

#include <algorithm>

namespace placement {

namespace {

bool IsEmpty(const PixelRect& area)
{
    return area.Right <= area.Left || area.Bottom <= area.Top;
}

// The pixels that two spans [first, end) share.
long Shared(long firstA, long endA, long firstB, long endB)
{
    return std::max(0L, std::min(endA, endB) - std::max(firstA, firstB));
}

// The gap between two spans, 0 where they meet or overlap. In double: the edges of two far apart
// rectangles differ by more than a long holds on Windows once squared.
double Gap(long firstA, long endA, long firstB, long endB)
{
    return static_cast<double>(std::max({0L, firstB - endA, firstA - endB}));
}

double SquaredDistance(const PixelRect& a, const PixelRect& b)
{
    const double x = Gap(a.Left, a.Right, b.Left, b.Right);
    const double y = Gap(a.Top, a.Bottom, b.Top, b.Bottom);
    return x * x + y * y;
}

double SharedArea(const PixelRect& a, const PixelRect& b)
{
    return static_cast<double>(Shared(a.Left, a.Right, b.Left, b.Right)) *
           static_cast<double>(Shared(a.Top, a.Bottom, b.Top, b.Bottom));
}

long Scaled(long pixelsAt96Dpi, unsigned dpi)
{
    return pixelsAt96Dpi * static_cast<long>(dpi) / 96;
}

// Minimize, maximize (shown, greyed, beside a minimize box) and close on Windows 10 and 11, at the
// caption's right end: a press there does not move the window, so 48 pixels of them are no grip.
constexpr long CaptionButtonsAt96Dpi = 138;
// The frame's top rows resize the window (8 at 96 DPI on Windows 10 and 11): a grab needs as many
// rows of the caption below them.
constexpr long CaptionRowsAt96Dpi = 16;
constexpr long GripAt96Dpi = 48;

bool TitleBarReachable(const PixelRect& window, const PixelRect& area, unsigned dpi)
{
    if (window.Top < area.Top || window.Top > area.Bottom - Scaled(CaptionRowsAt96Dpi, dpi))
        return false;
    // The caption beside its buttons, which a window no wider than they are does not have.
    const long captionEnd = window.Right - Scaled(CaptionButtonsAt96Dpi, dpi);
    const long grip = std::min((captionEnd - window.Left) / 4, Scaled(GripAt96Dpi, dpi));
    const long shown = Shared(window.Left, captionEnd, area.Left, area.Right);
    return shown > 0 && shown >= grip;
}

// The least move of the span [first, first + length) into [areaFirst, areaEnd); a span longer than
// the area starts where it starts.
long MovedInto(long first, long length, long areaFirst, long areaEnd)
{
    if (length > areaEnd - areaFirst)
        return areaFirst;
    return std::clamp(first, areaFirst, areaEnd - length);
}

}  // namespace

PixelRect ReachablePlace(const PixelRect& window, std::span<const PixelRect> workAreas, unsigned dpi)
{
    const PixelRect* nearest = nullptr;
    for (const PixelRect& area : workAreas) {
        if (IsEmpty(area))
            continue;
        if (TitleBarReachable(window, area, dpi))
            return window;
        // The nearest area; among those the window touches, the one it overlaps most.
        if (!nearest || SquaredDistance(window, area) < SquaredDistance(window, *nearest) ||
            (SquaredDistance(window, area) == SquaredDistance(window, *nearest) &&
             SharedArea(window, area) > SharedArea(window, *nearest)))
            nearest = &area;
    }
    if (!nearest)
        return window;
    const long width = window.Right - window.Left;
    const long height = window.Bottom - window.Top;
    const long left = MovedInto(window.Left, width, nearest->Left, nearest->Right);
    const long top = MovedInto(window.Top, height, nearest->Top, nearest->Bottom);
    return {left, top, left + width, top + height};
}

}  // namespace placement
