#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/WestonMonitors.h"
#include "tests/e2e/XServer.h"

namespace e2e {

enum class WindowManager { Openbox, Xfwm4, Metacity, IceWm, Mutter, KWin };

// A test's screen: `Monitors` monitors side by side, each `Width` x `Height` pixels, the window
// manager on it, and the DPI that it tells programs through its X resources (Xft.dpi), as a
// desktop's scale setting does; none unless asked.
struct DisplaySetup {
    int Width = 1024;
    int Height = 768;
    int Monitors = 1;
    WindowManager Manager = WindowManager::Openbox;
    int ResourceDpi = 0;
};

const char* Name(WindowManager manager);  // the command, such as "openbox"

// An X server of the test's own (Xvfb on the first free display number, which it picks itself;
// for more than one monitor, the Xwayland of WestonMonitors) with a window manager on it, so that
// windows get frames, places and focus as on a desktop. All of it ends with it.
class VirtualDisplay {
public:
    // Logs and the window manager's settings go to `workDirectory`.
    explicit VirtualDisplay(const std::filesystem::path& workDirectory, DisplaySetup setup = {});

    const std::string& Name() const { return name_; }  // such as ":3"

    // Stops the window manager where it stands and lets it go on, as one that is busy elsewhere.
    void PauseWindowManager();
    void ResumeWindowManager();
    // Ends the X server under its clients, as the end of a session does.
    void EndServer();
    // Takes the rightmost of several monitors away while the display runs, as unplugging it does.
    void RemoveLastMonitor();

    // The screen's size unless a test asks for another.
    static constexpr int Width = DisplaySetup{}.Width;
    static constexpr int Height = DisplaySetup{}.Height;

private:
    std::string name_;
    std::unique_ptr<ChildProcess> server_;      // one monitor
    std::unique_ptr<WestonMonitors> monitors_;  // several
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace e2e
