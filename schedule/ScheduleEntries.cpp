#include "schedule/ScheduleEntries.h"

#include <string>

#include "platform/ErrorMessage.h"
#include "platform/ProgramError.h"

namespace schedule {

void ScheduleEntries::CheckIndex(std::int32_t index)
{
    if (index < 0 || index >= Capacity)
        throw platform::ProgramError(platform::ErrorKind::IndexOutOfRange, {},
                                     platform::NoteText(platform::ErrorNote::ScheduleEntry, std::to_string(index)));
}

const std::string& ScheduleEntries::At(std::int32_t index) const
{
    CheckIndex(index);
    return entries_[static_cast<size_t>(index)];
}

void ScheduleEntries::Store(std::int32_t index, std::string text)
{
    CheckIndex(index);
    entries_[static_cast<size_t>(index)] = std::move(text);
}

}  // namespace schedule
