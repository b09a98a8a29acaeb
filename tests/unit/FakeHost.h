/*
 * Stands in for the clock and the program's folder in tests: each class hands back the value it
 * was built with, and its public field lets a test change that value between calls.
 */
#pragma once

#include <chrono>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/ProgramDirectory.h"

namespace tests {

class FixedClock : public platform::Clock {
public:
    explicit FixedClock(std::chrono::year_month_day today) : today(today) {}
    std::chrono::year_month_day Today() const override { return today; }
    std::chrono::year_month_day today;
};

class FixedDirectory : public platform::ProgramDirectory {
public:
    explicit FixedDirectory(std::filesystem::path path) : path(std::move(path)) {}
    std::filesystem::path Path() const override { return path; }
    std::filesystem::path path;
};

}  // namespace tests
