#pragma once

#include "platform/FormWindow.h"
#include "schedule/ScheduleEntries.h"
#include "schedule/SeasonCalendar.h"

namespace schedule {

// Writes the heading, today's line and the list of the days from today on, and selects the first row.
void ShowSchedule(const SeasonDay& day, const ScheduleEntries& entries, float entryCount, platform::FormWindow& window);

}  // namespace schedule
