#pragma once

#include <filesystem>
#include <optional>
#include <sys/types.h>

namespace e2e {

// The process that runs the executable in `programDirectory`, found by its executable file, since
// a launcher may start the program through other programs; nothing when none runs.
std::optional<pid_t> FindProgramProcess(const std::filesystem::path& programDirectory);

// The most memory that the process has held resident so far, in KiB (its VmHWM).
std::optional<long> PeakMemoryKiB(pid_t process);

}  // namespace e2e
