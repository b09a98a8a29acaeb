#include "placement/PlaceToSave.h"

namespace placement {

TwipsPlace PlaceToSave(const std::optional<AppliedPosition>& applied, const platform::WindowPlace& now)
{
    const bool broughtWithinReach = applied && now.Placed != applied->Requested;
    const bool unmovedSince = now.Pixels == now.Placed;
    if (broughtWithinReach && unmovedSince)
        return {applied->SavedTop, applied->SavedLeft};
    return {now.Top, now.Left};
}

}  // namespace placement
