#include "frontend/win32/LocalClock.h"

#include <windows.h>

namespace win32ui {

std::chrono::year_month_day LocalClock::Today() const
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::chrono::year_month_day{std::chrono::year{now.wYear}, std::chrono::month{now.wMonth},
                                       std::chrono::day{now.wDay}};
}

}  // namespace win32ui
