#pragma once

#include <QDate>

#include "platform/Clock.h"

namespace qtui {

class SystemClock : public platform::Clock {
public:
    std::chrono::year_month_day Today() const override
    {
        const QDate today = QDate::currentDate();
        return std::chrono::year_month_day{std::chrono::year{today.year()},
                                           std::chrono::month{static_cast<unsigned>(today.month())},
                                           std::chrono::day{static_cast<unsigned>(today.day())}};
    }
};

}  // namespace qtui
