#pragma once

#include <optional>

#include "platform/FormWindow.h"

namespace placement {

// What a load read from the position file, and where that place itself put the window before the
// reach rule had its say.
struct AppliedPosition {
    float SavedTop = 0;
    float SavedLeft = 0;
    platform::PixelPlace Requested;
};

struct TwipsPlace {
    float Top = 0;
    float Left = 0;
    friend bool operator==(const TwipsPlace&, const TwipsPlace&) = default;
};

// The place a save writes: where the window stands, except that a place which the load had to
// bring within reach (a monitor that is gone) is written back as it was read while the window
// still stands where the program put it, so that the window returns when its monitor does.
TwipsPlace PlaceToSave(const std::optional<AppliedPosition>& applied, const platform::WindowPlace& now);

}  // namespace placement
