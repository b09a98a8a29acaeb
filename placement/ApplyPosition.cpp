#include "placement/ApplyPosition.h"

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"
#include "textfile/NumberText.h"

namespace placement {

namespace {

[[noreturn]] void Refuse(const SavedPosition& position, platform::ErrorNote edge, float value)
{
    throw platform::ProgramError(platform::ErrorKind::PositionRefused, position.File,
                                 platform::NoteText(edge, textfile::FormatNumber(value)));
}

}  // namespace

AppliedPosition ApplyPosition(const SavedPosition& position, platform::FormWindow& window)
{
    if (!window.SetTop(position.SavedTop))
        Refuse(position, platform::ErrorNote::TopEdge, position.SavedTop);
    if (!window.SetLeft(position.SavedLeft))
        Refuse(position, platform::ErrorNote::LeftEdge, position.SavedLeft);
    const AppliedPosition applied{position.SavedTop, position.SavedLeft, window.Place().Placed};
    window.BringWithinReach();
    return applied;
}

}  // namespace placement
