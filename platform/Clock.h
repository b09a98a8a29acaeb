#pragma once

#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    // Today's date in the local time of the system.
    virtual std::chrono::year_month_day Today() const = 0;
};

}  // namespace platform
