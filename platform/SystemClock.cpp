#include "platform/SystemClock.h"

namespace platform {

std::chrono::year_month_day LocalDate(std::time_t moment)
{
    // The program runs on one thread, so localtime's shared buffer is safe here.
    const std::tm* local = std::localtime(&moment);
    return std::chrono::year_month_day{std::chrono::year{local->tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local->tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local->tm_mday)}};
}

}  // namespace platform
