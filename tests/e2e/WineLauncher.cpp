#include "tests/e2e/WineLauncher.h"

#include "tests/e2e/Sandbox.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace e2e {

void WineLauncher::Install(const std::filesystem::path& directory) const
{
    std::filesystem::copy_file(program_, directory / program_.filename());
}

namespace {

// Wine's loader of 64-bit programs, which all of the tests' Windows programs are. Debian's `wine`
// starts the 32-bit loader first where wine32 is installed, which would take the preloaded clock
// library for a wrong one and say so on the program's error stream.
constexpr const char* Wine64 = "/usr/lib/wine/wine64";

// `environment` with the settings of a Wine process in `prefix`.
Environment InPrefix(Environment environment, const std::filesystem::path& prefix)
{
    const std::pair<const char*, std::string> wineSettings[] = {
        {"WINEPREFIX", prefix.string()},
        {"WINELOADER", Wine64},
        // Wine's own errors, which say why a start failed; beginning with -all, no other channel, and
        // without Debian's banner of a missing 32-bit Wine.
        {"WINEDEBUG", "-all,err+all"},
        // Nothing to download or to add to a desktop menu.
        {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"},
        // The clock library would date Wine's own files too, and Wine would take the prefix for stale.
        {"NO_FAKE_STAT", "1"},
    };
    for (const auto& [name, value] : wineSettings)
        environment.insert_or_assign(name, value);
    environment.try_emplace("PATH", EnvironmentValue("PATH", "/usr/bin:/bin"));
    environment.try_emplace("HOME", EnvironmentValue("HOME", "/root"));
    return environment;
}

}  // namespace

std::optional<ChildProcess> WineLauncher::StartFileHolder(const std::filesystem::path& directory,
                                                          const std::string& name, FileHold hold,
                                                          const std::filesystem::path& output) const
{
    const char* how = hold == FileHold::SharedForAMoment      ? "shared"
                      : hold == FileHold::ExclusiveForASecond ? "exclusive:1200"
                                                              : "exclusive";
    // In the file's directory, since a Windows program takes a Linux path for one on its own drive.
    return ChildProcess({Wine64, fileHolder_.string(), name, how},
                        ChildProcess::Options{InPrefix({}, prefix_), directory, output, -1});
}

std::optional<std::string> WineLauncher::ReadMessageBox(const std::string& title,
                                                        const std::filesystem::path& workDirectory) const
{
    const std::filesystem::path output = workDirectory / "message-box.txt";
    ChildProcess reader({Wine64, boxReader_.string(), title},
                        ChildProcess::Options{InPrefix({}, prefix_), {}, output, -1});
    const std::optional<int> status = reader.WaitForExit(std::chrono::seconds(15));
    if (status != 0)
        throw std::runtime_error("no message box titled \"" + title + "\" could be read (see message-box.txt)");
    std::ifstream text(output, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(text), {});
}

WineLauncher::~WineLauncher()
{
    if (desktop_ != WineDesktop::PerProgram)
        return;
    // The server ends a moment after its last program; should it not, it is ended with all it runs.
    ChildProcess wait({"wineserver", "-w"}, ChildProcess::Options{InPrefix({}, prefix_), {}, {}, -1});
    if (!wait.WaitForExit(std::chrono::seconds(15)))
        ChildProcess({"wineserver", "-k"}, ChildProcess::Options{InPrefix({}, prefix_), {}, {}, -1})
            .WaitForExit(std::chrono::seconds(15));
}

ChildProcess WineLauncher::Start(const LaunchRequest& request) const
{
    // Wine updates a prefix whose stamp differs from its own files' time, which a faked clock moves,
    // and the start that updates it fails to make its window: the tests' prefixes are never updated.
    if (FileBytes(prefix_ / ".update-timestamp").rfind("disable", 0) != 0)
        throw std::runtime_error("the Wine prefix " + prefix_.string() +
                                 " may be updated at a start: its .update-timestamp does not say \"disable\"");
    const Environment environment = InPrefix(request.environment, prefix_);
    // Where each program brings up its own desktop, the first start of a test also starts Wine's
    // server, services and desktop on the test's display, which on a busy machine can take longer
    // than a window is waited for: a command of no window does that first, on the same display.
    if (desktop_ == WineDesktop::PerProgram) {
        ChildProcess ready({Wine64, "cmd", "/c", "exit"},
                           ChildProcess::Options{environment, request.directory, request.output, -1});
        if (ready.WaitForExit(std::chrono::seconds(120)) != 0)
            throw std::runtime_error("Wine did not start in the prefix " + prefix_.string() + " (see " +
                                     request.output.string() + ")");
    }

    // The wine command becomes the Windows process itself, so ending it ends the program.
    std::vector<std::string> command = request.commandPrefix;
    command.push_back(Wine64);
    command.push_back((request.directory / program_.filename()).string());
    return ChildProcess(command, ChildProcess::Options{environment, request.directory, request.output, -1});
}

}  // namespace e2e
