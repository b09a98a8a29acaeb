#pragma once

#include "platform/FilePath.h"

#include "schedule/ScheduleEntries.h"

namespace schedule {

// Reads the schedule file of `directory` into entries 0, 1, 2, ... and returns how many it stored.
// Throws ProgramError when the file cannot be read, and when it holds more fields than the entries
// have room for, before reading any field beyond that room.
float ReadSchedule(const platform::FilePath& directory, ScheduleEntries& entries);

}  // namespace schedule
