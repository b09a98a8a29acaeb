#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/WestonMonitors.h"
#include "tests/e2e/XServer.h"

namespace e2e {

// An X server of the test's own (Xvfb on the first free display number, which it picks itself;
// for more than one monitor, the Xwayland of WestonMonitors) with a window manager (openbox) on
// it, so that windows get frames, places and focus as on a desktop. All of it ends with it.
class VirtualDisplay {
public:
    // Logs and the window manager's settings go to `workDirectory`.
    explicit VirtualDisplay(const std::filesystem::path& workDirectory, ScreenSize size = {});

    const std::string& Name() const { return name_; }  // such as ":3"

    // Stops the window manager where it stands and lets it go on, as one that is busy elsewhere.
    void PauseWindowManager();
    void ResumeWindowManager();
    // Ends the X server under its clients, as the end of a session does.
    void EndServer();
    // Takes the rightmost of several monitors away while the display runs, as unplugging it does.
    void RemoveLastMonitor();

    // The screen's size unless a test asks for another.
    static constexpr int Width = ScreenSize{}.Width;
    static constexpr int Height = ScreenSize{}.Height;

private:
    std::string name_;
    std::unique_ptr<ChildProcess> server_;      // one monitor
    std::unique_ptr<WestonMonitors> monitors_;  // several
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace e2e
