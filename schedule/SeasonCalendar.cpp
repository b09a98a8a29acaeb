#include "schedule/SeasonCalendar.h"

namespace schedule {

SeasonDay ComputeDayIndex(const platform::Clock& clock)
{
    using std::chrono::sys_days;
    SeasonDay day;
    day.OutOfSeason = 0;
    day.DayIndex = static_cast<float>((sys_days(clock.Today()) - sys_days(SeasonStart)).count());
    if (day.DayIndex < 0) {
        day.DayIndex = 0;
        day.OutOfSeason = 1;
    }
    if (day.DayIndex > LastDayIndex) {
        day.DayIndex = LastDayIndex;
        day.OutOfSeason = 1;
    }
    return day;
}

}  // namespace schedule
