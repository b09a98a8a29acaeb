#pragma once

#include "tests/e2e/Launcher.h"

namespace e2e {

// Runs the Windows build under Wine: a copy of the .exe in the test's directory, started in a
// prefix that the test run made once (tests/wine/make-wine-prefix.sh), whose desktop is up for as
// long as the tests run. The program's windows open on the test's own display.
class WineLauncher : public Launcher {
public:
    WineLauncher(std::filesystem::path program, std::filesystem::path prefix)
        : program_(std::move(program)), prefix_(std::move(prefix))
    {
    }

    std::string Name() const override { return "wine"; }
    void Install(const std::filesystem::path& directory) const override;
    ChildProcess Start(const LaunchRequest& request) const override;

private:
    std::filesystem::path program_;
    std::filesystem::path prefix_;
};

}  // namespace e2e
