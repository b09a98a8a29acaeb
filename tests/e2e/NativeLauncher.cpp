#include "tests/e2e/NativeLauncher.h"

namespace e2e {

void NativeLauncher::Install(const std::filesystem::path& directory) const
{
    std::filesystem::copy_file(program_, directory / program_.filename());
}

ChildProcess NativeLauncher::Start(const LaunchRequest& request) const
{
    std::vector<std::string> command = request.commandPrefix;
    command.push_back((request.directory / program_.filename()).string());
    return ChildProcess(command, ChildProcess::Options{request.environment, request.directory, request.output, -1});
}

}  // namespace e2e
