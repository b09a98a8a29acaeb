#pragma once

#include <chrono>
#include <cstdint>

#include "platform/Clock.h"

namespace schedule {

inline constexpr std::chrono::year_month_day SeasonStart{std::chrono::year{2009}, std::chrono::April,
                                                         std::chrono::day{7}};
inline constexpr float LastDayIndex = 182;

struct SeasonDay {
    float DayIndex = 0;            // 0 to LastDayIndex
    std::int16_t OutOfSeason = 0;  // 1 before day 0 or after the last day
};

SeasonDay ComputeDayIndex(const platform::Clock& clock);

}  // namespace schedule
