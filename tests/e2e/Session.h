#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/e2e/FileWatch.h"
#include "tests/e2e/Launcher.h"
#include "tests/e2e/Sandbox.h"
#include "tests/e2e/VirtualDisplay.h"

namespace e2e {

// The local wall-clock time at which the program starts, and the time zone (a TZ value, such as
// "UTC" or "JST-9") in which it is local.
struct LocalTime {
    std::string DateTime;  // "2009-05-01 12:00:00"; the clock runs on from there
    std::string Zone = "UTC";
};

struct StartOptions {
    LocalTime Time;
    // Run in front of the program, such as {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"}.
    std::vector<std::string> CommandPrefix;
    Environment ExtraEnvironment;  // added to, or replacing, what Start sets
};

// The library that moves the program's clock (libfaketime), preloaded through LD_PRELOAD.
inline constexpr const char* FakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// One program run as a user meets it: a fresh directory with the installed program, an X display
// with a window manager, the program started at a chosen local time, and what a user can do and
// see. Everything it started ends with it, the program first, whether the test passed or not.
class Session {
public:
    explicit Session(const Launcher& launcher, DisplaySetup screen = {});
    ~Session();

    Sandbox& Files() { return sandbox_; }
    Desktop& Screen() { return *desktop_; }
    VirtualDisplay& Display() { return *display_; }
    // Ends the X server while the program runs; Screen() is gone with it.
    void EndDisplay();
    // The writes beside the program since the latest Start.
    FileWatch& Writes() { return *watch_; }

    void Start(const StartOptions& options);
    // Starts another copy of the program beside the session's own: in the same folder, on the same
    // display, with the same environment, through `launcher` (which has installed it there), its
    // output in the work directory's `log`. Ending the returned process ends that copy.
    ChildProcess StartBeside(const Launcher& launcher, const StartOptions& options, const std::string& log);

    // The program's main window: the one with the program's title that is no dialog.
    std::optional<WindowId> FindMainWindow();
    // Throws, saying what showed instead, when no main window shows within the timeout.
    WindowId WaitForMainWindow();
    // The message box with the program's title; throws when none shows within the timeout.
    WindowId WaitForMessageBox();
    // The box's title and text, as the box copies them to the clipboard at Ctrl+C, or as the
    // launcher reads them from the box where it copies nothing.
    std::string MessageBoxText(WindowId box);
    // Presses the box's default button with the keyboard.
    void Dismiss(WindowId box);

    // The program's exit status; throws when it still runs when the timeout is up.
    int WaitForExit();
    bool ProgramRunning();
    // Sends `signal` to the program's process, as the end of a session does.
    void SendSignal(int signal);

    // For a look at a failing test: the whole screen as `name`.ppm in the kept work directory.
    void KeepEvidence(const std::string& name);

    static constexpr std::chrono::milliseconds Timeout{15000};
    static constexpr const char* Title = "Today's Brimsel 2009";

private:
    Environment EnvironmentFor(const StartOptions& options) const;

    const Launcher& launcher_;
    Sandbox sandbox_;
    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<FileWatch> watch_;
    std::optional<ChildProcess> program_;
};

}  // namespace e2e
