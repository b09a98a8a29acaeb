#pragma once

#include <span>

namespace placement {

// A rectangle on the screen in pixels; the right and bottom edges are exclusive.
struct PixelRect {
    long Left, Top, Right, Bottom;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where `window`, the window's outer rectangle (frame included), can stand so that a user can grab
// its title bar: as it is when its top edge lies in a work area, at least 16 pixels at 96 dots per
// inch above the area's bottom, and the caption beside its buttons (the right 138 pixels at 96 dots
// per inch) shows on that area by a quarter of its width or 48 pixels at 96 dots per inch, whichever
// is less; otherwise moved by the least distance into the nearest work area, whole where it fits,
// else with its top-left corner at the area's. With no work area known the window stays where it is.
PixelRect ReachablePlace(const PixelRect& window, std::span<const PixelRect> workAreas, unsigned dpi);

}  // namespace placement
