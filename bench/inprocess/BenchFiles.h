#pragma once

#include <filesystem>

#include "platform/Clock.h"
#include "platform/ProgramDirectory.h"

namespace inprocess {

// A directory beside which the program would stand: a schedule file of `fieldCount` fields, made of
// the shipped schedule's lines over and over, and the shipped position file. Removed when it goes.
class ProgramFiles : public platform::ProgramDirectory {
public:
    explicit ProgramFiles(int fieldCount);
    ~ProgramFiles() override;
    ProgramFiles(const ProgramFiles&) = delete;
    ProgramFiles& operator=(const ProgramFiles&) = delete;

    platform::FilePath Path() const override;

private:
    std::filesystem::path path_;
};

// The season's first day, so that the list holds every entry read.
class SeasonStartClock : public platform::Clock {
public:
    std::chrono::year_month_day Today() const override;
};

}  // namespace inprocess
