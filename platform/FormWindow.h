#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ControlId.h"

namespace platform {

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
    virtual float Top() const = 0;
    virtual float Left() const = 0;
    // Each returns false where the window system cannot place the window there.
    virtual bool SetTop(float top) = 0;
    virtual bool SetLeft(float left) = 0;
    // Moves the window, once both edges are set, to where a user can grab its title bar on the
    // monitors there are now (placement::ReachablePlace); Top() and Left() then tell where it stands.
    virtual void BringWithinReach() = 0;
};

}  // namespace platform
