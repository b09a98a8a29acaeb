#include "tests/e2e/WineLauncher.h"

namespace e2e {

void WineLauncher::Install(const std::filesystem::path& directory) const
{
    std::filesystem::copy_file(program_, directory / program_.filename());
}

ChildProcess WineLauncher::Start(const LaunchRequest& request) const
{
    Environment environment = request.environment;
    environment["WINEPREFIX"] = prefix_.string();
    environment["WINEDEBUG"] = "-all";
    // Nothing to download or to add to a desktop menu.
    environment["WINEDLLOVERRIDES"] = "mscoree,mshtml=;winemenubuilder.exe=d";
    // The clock library would date Wine's own files too, and Wine would take the prefix for stale.
    environment["NO_FAKE_STAT"] = "1";
    if (!environment.count("PATH"))
        environment["PATH"] = EnvironmentValue("PATH", "/usr/bin:/bin");

    // The wine command becomes the Windows process itself, so ending it ends the program.
    std::vector<std::string> command = request.commandPrefix;
    command.push_back("wine");
    command.push_back((request.directory / program_.filename()).string());
    return ChildProcess(command, ChildProcess::Options{environment, request.directory, request.output, -1});
}

}  // namespace e2e
