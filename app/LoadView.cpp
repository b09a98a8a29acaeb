#include "app/LoadView.h"

#include "placement/ApplyPosition.h"
#include "placement/ReadPosition.h"
#include "schedule/ReadSchedule.h"
#include "schedule/SeasonCalendar.h"
#include "schedule/ShowSchedule.h"

namespace app {

placement::AppliedPosition LoadView(platform::FormWindow& window, const platform::Clock& clock,
                                    const platform::ProgramDirectory& programDirectory,
                                    schedule::ScheduleEntries& entries)
{
    const schedule::SeasonDay day = schedule::ComputeDayIndex(clock);
    const auto directory = programDirectory.Path();
    const float entryCount = schedule::ReadSchedule(directory, entries);
    const placement::SavedPosition position = placement::ReadPosition(directory);
    schedule::ShowSchedule(day, entries, entryCount, window);
    return placement::ApplyPosition(position, window);
}

}  // namespace app
