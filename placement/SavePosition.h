#pragma once

#include <optional>

#include "placement/PlaceToSave.h"
#include "platform/FormWindow.h"
#include "platform/ProgramDirectory.h"

namespace placement {

// Writes the window's current top and left edge to the position file, replacing it whole, or the
// place that the last load `applied` read where PlaceToSave keeps that. Throws ProgramError when it
// cannot; the old file then stays as it was.
void SavePosition(const platform::FormWindow& window, const platform::ProgramDirectory& directory,
                  const std::optional<AppliedPosition>& applied = std::nullopt);

}  // namespace placement
