#include "placement/PlaceToSave.h"

namespace placement {

TwipsPlace PlaceToSave(const std::optional<AppliedPosition>& applied, const platform::WindowPlace& now,
                       platform::PixelPlace placed)
{
    const bool broughtWithinReach = applied && placed != applied->Requested;
    const bool unmovedSince = now.Pixels == placed;
    if (broughtWithinReach && unmovedSince)
        return {applied->SavedTop, applied->SavedLeft};
    return {now.Top, now.Left};
}

}  // namespace placement
