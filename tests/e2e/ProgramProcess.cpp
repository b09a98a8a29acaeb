#include "tests/e2e/ProgramProcess.h"

#include <fstream>
#include <string>
#include <system_error>

namespace e2e {

std::optional<pid_t> FindProgramProcess(const std::filesystem::path& programDirectory)
{
    std::error_code error;
    const auto directory = std::filesystem::canonical(programDirectory, error);
    if (error)
        return std::nullopt;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::error_code gone;
        const auto executable = std::filesystem::read_symlink(entry.path() / "exe", gone);
        if (!gone && executable.parent_path() == directory)
            return static_cast<pid_t>(std::stol(name));
    }
    return std::nullopt;
}

std::optional<long> PeakMemoryKiB(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            if (status >> kib)
                return kib;
            return std::nullopt;
        }
        status.ignore(1 << 16, '\n');
    }
    return std::nullopt;
}

}  // namespace e2e
