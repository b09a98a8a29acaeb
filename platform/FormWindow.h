#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ControlId.h"

namespace platform {

// A place on the screen in the window system's device pixels. Places are compared in these: two
// places in twips that differ may stand on one pixel.
struct PixelPlace {
    long Top = 0;
    long Left = 0;
    friend bool operator==(const PixelPlace&, const PixelPlace&) = default;
};

// The window's place as one reading of the window system, so that both edges come from one moment.
struct WindowPlace {
    float Top = 0;  // twips, as a save writes them
    float Left = 0;
    PixelPlace Pixels;  // where the window's frame stands now
};

// What the program does with its main window once the front end has built it. Texts are UTF-8,
// whatever the encoding of the file they came from. Places are in twips.
class FormWindow {
public:
    virtual ~FormWindow() = default;

    virtual void SetCaption(ControlId label, std::string_view text) = 0;

    virtual void ClearList() = 0;
    // Replaces the text of row `row`, or appends a row where `row` equals the row count.
    virtual void SetListRow(std::int16_t row, std::string_view text) = 0;
    virtual void SelectListRow(std::int16_t row) = 0;

    // The top and left edge of the whole window on the screen, frame included.
    virtual WindowPlace Place() const = 0;
    // Where the program's own placing (the two edges, then the reach) last put the frame, in the
    // pixels of Place(), which it equals while nobody has moved the window since. Asks nothing of
    // the window system.
    virtual PixelPlace Placed() const = 0;
    // Each returns false where the window system cannot place the window there.
    virtual bool SetTop(float top) = 0;
    virtual bool SetLeft(float left) = 0;
    // Moves the window, once both edges are set, to where a user can grab its title bar on the
    // monitors there are now (placement::ReachablePlace); Place() then tells where it stands.
    virtual void BringWithinReach() = 0;
};

}  // namespace platform
