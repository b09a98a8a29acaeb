#pragma once

#include "platform/FormWindow.h"
#include "platform/ProgramDirectory.h"

namespace placement {

// Writes the window's current top and left edge to the position file, replacing it whole. Throws
// ProgramError when it cannot; the old file then stays as it was.
void SavePosition(const platform::FormWindow& window, const platform::ProgramDirectory& directory);

}  // namespace placement
