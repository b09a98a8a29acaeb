#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace schedule {

// The schedule texts of the season's days, entry k for day k, as UTF-8 text. Nothing
// clears an entry: a reading overwrites the entries it reaches and leaves the others as they were.
class ScheduleEntries {
public:
    static constexpr std::int32_t Capacity = 366;

    // Both throw ProgramError for an index outside 0 to Capacity - 1.
    const std::string& At(std::int32_t index) const;
    void Store(std::int32_t index, std::string text);

private:
    static void CheckIndex(std::int32_t index);

    std::array<std::string, Capacity> entries_;
};

}  // namespace schedule
