#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "platform/Clock.h"
#include "platform/ProgramDirectory.h"

namespace desktoptests {

class FixedClock : public platform::Clock {
public:
    explicit FixedClock(std::chrono::year_month_day today) : today_(today) {}
    std::chrono::year_month_day Today() const override { return today_; }

private:
    std::chrono::year_month_day today_;
};

// The program's folder for one test: a fresh directory with a schedule and a position file.
class ProgramFolder : public platform::ProgramDirectory {
public:
    // `schedule` is the schedule file's bytes, code page 932 with CRLF.
    explicit ProgramFolder(const std::string& schedule, const std::string& position = "1500\r\n3000\r\n");

    platform::FilePath Path() const override;
    std::filesystem::path Directory() const;

private:
    QTemporaryDir directory_;
};

}  // namespace desktoptests
