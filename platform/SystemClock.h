#pragma once

#include <ctime>

#include "platform/Clock.h"

namespace platform {

// The calendar date of `moment` in the local time of the system (the TZ setting, or the system's
// time zone).
std::chrono::year_month_day LocalDate(std::time_t moment);

class SystemClock : public Clock {
public:
    std::chrono::year_month_day Today() const override { return LocalDate(std::time(nullptr)); }
};

}  // namespace platform
