#pragma once

#include <chrono>
#include <filesystem>

#include "TestFiles.h"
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
    platform::FilePath Path() const override { return FilePathOf(path); }
    std::filesystem::path path;
};

}  // namespace tests
