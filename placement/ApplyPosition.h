#pragma once

#include "placement/PlaceToSave.h"
#include "placement/ReadPosition.h"
#include "platform/FormWindow.h"

namespace placement {

// Moves the window to the saved place, top edge first, values as they stand, then within the
// user's reach where no monitor shows its title bar there. Throws ProgramError, naming the position
// file, for a value that the window system refuses. Gives what a save needs to know of this load.
AppliedPosition ApplyPosition(const SavedPosition& position, platform::FormWindow& window);

}  // namespace placement
