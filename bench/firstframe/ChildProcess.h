#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace firstframe {

// How a child ended, with the largest resident set it reached.
struct ChildExit {
    int WaitStatus;  // as waitpid gives it
    long PeakResidentKib;
};

// A program started in a directory of its own choosing, with its output sent to a file. A child that
// is still running when its object goes is killed and reaped, so that nothing outlives the run.
class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& directory,
                 const std::filesystem::path& output);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }

    // The exit, once the child has ended; it does not wait.
    std::optional<ChildExit> Poll();
    // Waits at most `limit` for the child to end.
    std::optional<ChildExit> WaitFor(std::chrono::milliseconds limit);
    // Asks the child and its process group to end, and kills them where the child has not ended
    // within `grace`. Empty only where even a kill did not end the child within seconds.
    std::optional<ChildExit> Stop(std::chrono::milliseconds grace);

private:
    pid_t pid_ = -1;
    std::optional<ChildExit> exit_;
};

}  // namespace firstframe
