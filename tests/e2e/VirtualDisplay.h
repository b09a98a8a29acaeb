#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/ChildProcess.h"

namespace e2e {

enum class WindowManager { Openbox, Xfwm4, Metacity, IceWm };

// A test's screen: its size in pixels, the window manager on it, and the DPI that it tells
// programs through its X resources (Xft.dpi), as a desktop's scale setting does; none unless asked.
struct DisplaySetup {
    int Width = 1024;
    int Height = 768;
    WindowManager Manager = WindowManager::Openbox;
    int ResourceDpi = 0;
};

const char* Name(WindowManager manager);  // the command, such as "openbox"

// An X server of the test's own (Xvfb on the first free display number, which it picks itself)
// with a window manager on it, so that windows get frames, places and focus as on a desktop. Both
// end with it.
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

    // The screen's size unless a test asks for another.
    static constexpr int Width = DisplaySetup{}.Width;
    static constexpr int Height = DisplaySetup{}.Height;

private:
    std::string name_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
};

}  // namespace e2e
