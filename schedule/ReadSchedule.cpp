#include "schedule/ReadSchedule.h"

#include <cmath>
#include <cstdint>

#include "platform/ProgramDirectory.h"
#include "platform/ProgramError.h"
#include "textfile/TextFileReader.h"

namespace schedule {

float ReadSchedule(const platform::FilePath& directory, ScheduleEntries& entries)
{
    const platform::FilePath file = directory / platform::ScheduleFileName;
    textfile::TextFileReader reader(file);
    float entryCount = 0;
    while (!reader.AtEnd()) {
        const auto index = static_cast<std::int32_t>(std::lround(entryCount));
        if (index >= ScheduleEntries::Capacity)
            throw platform::ProgramError(platform::ErrorKind::TooManyEntries, file);
        entries.Store(index, reader.ReadField());
        entryCount += 1;
    }
    return entryCount;
}

}  // namespace schedule
