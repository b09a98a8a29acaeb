#pragma once

#include "platform/Clock.h"

namespace win32ui {

class LocalClock : public platform::Clock {
public:
    std::chrono::year_month_day Today() const override;
};

}  // namespace win32ui
