#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/ProgramDirectory.h"
#include "tests/support/PositionBytes.h"
#include "tests/support/TestFiles.h"

namespace desktoptests {

// The program's folder for one test: a fresh directory with a schedule and a position file.
class ProgramFolder : public platform::ProgramDirectory {
public:
    // `schedule` is the schedule file's bytes, code page 932 with CRLF.
    explicit ProgramFolder(const std::string& schedule, const std::string& position = tests::PositionFile(1500, 3000));

    platform::FilePath Path() const override;
    std::filesystem::path Directory() const;

private:
    tests::TestDirectory directory_;
};

}  // namespace desktoptests
