#pragma once

#include "placement/PlaceToSave.h"
#include "platform/Clock.h"
#include "platform/FormWindow.h"
#include "platform/ProgramDirectory.h"
#include "schedule/ScheduleEntries.h"

namespace app {

// Builds the whole display: both files are read before anything in the window changes, and the
// window moves last. Throws ProgramError from the step that fails; the steps after it do not run.
// Gives the place read and where it put the window, which the next save needs.
placement::AppliedPosition LoadView(platform::FormWindow& window, const platform::Clock& clock,
                                    const platform::ProgramDirectory& programDirectory,
                                    schedule::ScheduleEntries& entries);

}  // namespace app
