#include "tests/e2e/WineLauncher.h"

namespace e2e {

void WineLauncher::Install(const std::filesystem::path& directory) const
{
    std::filesystem::copy_file(program_, directory / program_.filename());
}

ChildProcess WineLauncher::Start(const LaunchRequest& request) const
{
    Environment environment = request.environment;
    const std::pair<const char*, std::string> wineSettings[] = {
        {"WINEPREFIX", prefix_.string()},
        {"WINEDEBUG", "-all"},
        // Nothing to download or to add to a desktop menu.
        {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"},
        // The clock library would date Wine's own files too, and Wine would take the prefix for stale.
        {"NO_FAKE_STAT", "1"},
    };
    for (const auto& [name, value] : wineSettings)
        environment.insert_or_assign(name, value);
    environment.try_emplace("PATH", EnvironmentValue("PATH", "/usr/bin:/bin"));

    // The wine command becomes the Windows process itself, so ending it ends the program.
    std::vector<std::string> command = request.commandPrefix;
    command.push_back("wine");
    command.push_back((request.directory / program_.filename()).string());
    return ChildProcess(command, ChildProcess::Options{environment, request.directory, request.output, -1});
}

}  // namespace e2e
