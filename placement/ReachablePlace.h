#pragma once

#include <span>

namespace placement {

// A rectangle on the screen in pixels; the right and bottom edges are exclusive.
struct PixelRect {
    long Left, Top, Right, Bottom;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where `window`, the window's outer rectangle (frame included), can stand so that a user can grab
// its title bar: as it is when its top edge lies in a work area with at least a quarter of the
// window's width, or 48 pixels at 96 dots per inch, whichever is less, on that area; otherwise moved
// by the least distance into the nearest work area, whole where it fits, else with its top-left
// corner at the area's. With no work area known the window stays where it is.
PixelRect ReachablePlace(const PixelRect& window, std::span<const PixelRect> workAreas, unsigned dpi);

}  // namespace placement
