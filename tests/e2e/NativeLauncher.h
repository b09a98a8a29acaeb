#pragma once

#include "tests/e2e/Launcher.h"

namespace e2e {

// Runs the Linux build itself: a copy of the executable in the test's directory.
class NativeLauncher : public Launcher {
public:
    explicit NativeLauncher(std::filesystem::path program) : program_(std::move(program)) {}

    std::string Name() const override { return "native"; }
    void Install(const std::filesystem::path& directory) const override;
    ChildProcess Start(const LaunchRequest& request) const override;

private:
    std::filesystem::path program_;
};

}  // namespace e2e
