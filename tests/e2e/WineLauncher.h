#pragma once

#include "tests/e2e/Launcher.h"

namespace e2e {

// Where a Wine prefix's desktop process runs, which sets up the monitors for every program of the
// prefix: on a display of its own that is up for as long as the tests run, or started by each
// program on the program's own display, whose monitors the program then sees.
enum class WineDesktop { Shared, PerProgram };

// Runs the Windows build under Wine: a copy of the .exe in the test's directory, started in a
// prefix that the test run made once (tests/wine/make-wine-prefix.sh). The program's windows open
// on the test's own display.
class WineLauncher : public Launcher {
public:
    // `fileHolder` and `boxReader`: the Windows programs tests/wine/HoldFile.cpp and MessageBoxText.cpp.
    WineLauncher(std::filesystem::path program, std::filesystem::path prefix, std::filesystem::path fileHolder,
                 std::filesystem::path boxReader, WineDesktop desktop = WineDesktop::Shared)
        : program_(std::move(program)),
          prefix_(std::move(prefix)),
          fileHolder_(std::move(fileHolder)),
          boxReader_(std::move(boxReader)),
          desktop_(desktop)
    {
    }
    // With a desktop per program, waits until the prefix's server and the services that the
    // programs started have ended, so that none outlives the test or meets the next test's display.
    ~WineLauncher() override;
    WineLauncher(const WineLauncher&) = delete;
    WineLauncher& operator=(const WineLauncher&) = delete;

    std::string Name() const override { return "wine"; }
    void Install(const std::filesystem::path& directory) const override;
    ChildProcess Start(const LaunchRequest& request) const override;
    // Wine keeps the client area where Windows puts it, inside a frame of its own (3 pixels, and a
    // caption of 19 below it, at 96 DPI), and openbox frames that client area more thinly (1 pixel,
    // a title of 19): openbox's frame stands 2 pixels right of and below the program's own.
    std::pair<int, int> FrameShift() const override { return {2, 2}; }
    bool KeepsWindowsOnScreen() const override { return true; }
    std::optional<std::string> ReadMessageBox(const std::string& title,
                                              const std::filesystem::path& workDirectory) const override;
    bool RunsAsAnotherUser() const override { return false; }
    std::optional<ChildProcess> StartFileHolder(const std::filesystem::path& directory, const std::string& name,
                                                FileHold hold, const std::filesystem::path& output) const override;

private:
    std::filesystem::path program_;
    std::filesystem::path prefix_;
    std::filesystem::path fileHolder_;
    std::filesystem::path boxReader_;
    WineDesktop desktop_;
};

}  // namespace e2e
