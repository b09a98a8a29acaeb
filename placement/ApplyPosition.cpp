#include "placement/ApplyPosition.h"

#include <string>

#include "platform/NumberText.h"
#include "platform/ProgramError.h"

namespace placement {

namespace {

[[noreturn]] void Refuse(const SavedPosition& position, const char* edge, float value)
{
    throw platform::ProgramError(platform::ErrorKind::PositionRefused, position.File,
                                 std::string(edge) + " edge: " + platform::FormatNumber(value) + " twips");
}

}  // namespace

void ApplyPosition(const SavedPosition& position, platform::FormWindow& window)
{
    if (!window.SetTop(position.SavedTop))
        Refuse(position, "Top", position.SavedTop);
    if (!window.SetLeft(position.SavedLeft))
        Refuse(position, "Left", position.SavedLeft);
}

}  // namespace placement
