#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"

namespace e2e {

// The size of a test's screen in pixels: `Monitors` monitors side by side, each `Width` x `Height`.
struct ScreenSize {
    int Width = 1024;
    int Height = 768;
    int Monitors = 1;
};

// An X server that a test started, on the display number that it picked itself.
struct StartedXServer {
    std::unique_ptr<ChildProcess> Process;
    std::string Name;  // such as ":3"
};

// Starts the X server `command` (Xvfb, Xwayland) on the first free display number and waits until
// it accepts clients; throws, naming `log`, when it does not within 15 s.
StartedXServer StartXServer(std::vector<std::string> command, const Environment& environment,
                            const std::filesystem::path& log);

}  // namespace e2e
