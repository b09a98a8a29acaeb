#include "schedule/ShowSchedule.h"

#include <cmath>
#include <cstdint>

namespace schedule {

namespace {

// The window's texts, in UTF-8 like the schedule's entries.
constexpr const char* HeadingText = "Today";
constexpr const char* OutOfSeasonText = "期間外です。";
constexpr const char* SeasonOverText = "終了";

}  // namespace

void ShowSchedule(const SeasonDay& day, const ScheduleEntries& entries, float entryCount, platform::FormWindow& window)
{
    window.SetCaption(platform::ControlId::Label1_0, HeadingText);
    if (day.OutOfSeason == 0)
        window.SetCaption(platform::ControlId::Label2,
                          entries.At(static_cast<std::int32_t>(std::lround(day.DayIndex))));
    else
        window.SetCaption(platform::ControlId::Label2, OutOfSeasonText);

    window.ClearList();
    const float bound = entryCount - 1;
    std::int16_t rowCount = 0;
    for (float i = day.DayIndex; i <= bound; i += 1) {
        const auto row = static_cast<std::int16_t>(std::lround(i - day.DayIndex));
        window.SetListRow(row, entries.At(static_cast<std::int32_t>(std::lround(i))));
        rowCount = static_cast<std::int16_t>(row + 1);
    }
    if (day.DayIndex == LastDayIndex) {
        window.SetListRow(0, SeasonOverText);
        if (rowCount == 0)
            rowCount = 1;
    }
    // With no row to select, the list stays without a selection.
    if (rowCount > 0)
        window.SelectListRow(0);
}

}  // namespace schedule
