#pragma once

#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "platform/ProgramDirectory.h"

namespace desktoptests {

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
