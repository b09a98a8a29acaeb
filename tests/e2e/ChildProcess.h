#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/ForkedChild.h"

namespace e2e {

// A process's whole environment, name to value.
using Environment = std::map<std::string, std::string>;

// A process that a test started, in a process group of its own. Destroying it ends the group,
// so that nothing a test started outlives it, whether the test passed or not; a test process that
// is killed takes its children with it (they get SIGKILL when it dies).
class ChildProcess {
public:
    struct Options {
        Environment environment;
        std::filesystem::path workingDirectory;  // empty: the test's own
        std::filesystem::path output;            // stdout and stderr go here; empty: /dev/null
        int inheritedDescriptor = -1;            // one descriptor the child keeps open
    };

    // Starts argv[0] (found on PATH when it holds no slash); throws when it cannot be started.
    ChildProcess(const std::vector<std::string>& argv, const Options& options);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return child_ ? child_->Pid() : -1; }

    // The exit status (128 + the signal for a process killed by one), or nothing if the process
    // still runs when the timeout is up.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    bool HasExited();

    // Asks the process group to end (SIGTERM), and kills it if it has not ended within `grace`.
    void End(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

    // The largest resident set the process reached, once End() has reaped it.
    std::optional<long> PeakResidentKib() const { return peakResidentKib_; }

private:
    std::optional<tests::ForkedChild> child_;  // nothing once reaped
    std::optional<int> status_;
    std::optional<long> peakResidentKib_;
};

// This process's own environment, for a child that should see what this one sees.
Environment InheritedEnvironment();

// `name`'s value in this process's environment, or `fallback`.
std::string EnvironmentValue(const char* name, const std::string& fallback);

}  // namespace e2e
