#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/XServer.h"

namespace e2e {

// Monitors side by side that the X server reports as monitors of their own (RandR outputs), as a
// desk of several monitors does, so that both Qt (a QScreen each) and Wine (a monitor each) see
// them: weston's X11 backend opens one window per output on an Xvfb, and an Xwayland of the
// test's own on that weston shows each of weston's outputs as one. Xvfb's Xinerama and
// `xrandr --setmonitor` give one screen to both. All of it ends with this.
class WestonMonitors {
public:
    // Logs go to `workDirectory`, weston's socket to a runtime directory in it.
    WestonMonitors(const std::filesystem::path& workDirectory, ScreenSize size);
    ~WestonMonitors();
    WestonMonitors(const WestonMonitors&) = delete;
    WestonMonitors& operator=(const WestonMonitors&) = delete;

    const std::string& Name() const { return xwayland_.Name; }  // the Xwayland's display

    // Takes the rightmost monitor away, as unplugging it does, and waits until the X server shows
    // one monitor fewer.
    void RemoveLastMonitor();
    // Ends the Xwayland under its clients.
    void EndServer();

private:
    StartedXServer outputs_;  // the Xvfb on which weston shows its outputs
    std::unique_ptr<ChildProcess> compositor_;
    StartedXServer xwayland_;
    int monitors_;
};

// The monitors that the X server `displayName` reports (RandR), or -1 when it cannot be reached.
int MonitorCount(const std::string& displayName);

}  // namespace e2e
