#include "tests/e2e/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

using namespace std::chrono_literals;

constexpr auto StartTimeout = 15s;

bool WindowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data)
        XFree(data);
    return found;
}

bool Manages(Display* display, Window window)
{
    const Atom clients = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), clients, 0, 1024, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        found = std::find(windows, windows + count, window) != windows + count;
    }
    if (data)
        XFree(data);
    return found;
}

// A window manager announces itself before it has finished starting, and a window mapped in
// between may never be managed: wait until it manages a window of the test's own, then take that
// away again.
void WaitForWindowManager(const std::string& name, const char* managerName, ChildProcess& windowManager)
{
    Display* display = XOpenDisplay(name.c_str());
    if (!display)
        throw std::runtime_error("cannot connect to the test's X server " + name);
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    const auto failed = [&] { return std::chrono::steady_clock::now() >= deadline || windowManager.HasExited(); };
    const auto fail = [&] {
        XCloseDisplay(display);
        throw std::runtime_error(std::string(managerName) + " did not take over " + name + " within 15 s (see " +
                                 managerName + ".log)");
    };
    while (!WindowManagerRuns(display)) {
        if (failed())
            fail();
        std::this_thread::sleep_for(20ms);
    }
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    auto mappedAt = std::chrono::steady_clock::now();
    XMapWindow(display, probe);
    XSync(display, False);
    while (!Manages(display, probe)) {
        if (failed()) {
            XDestroyWindow(display, probe);
            fail();
        }
        if (std::chrono::steady_clock::now() - mappedAt > 500ms) {
            XUnmapWindow(display, probe);
            XMapWindow(display, probe);
            XSync(display, False);
            mappedAt = std::chrono::steady_clock::now();
        }
        std::this_thread::sleep_for(20ms);
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    while (Manages(display, probe) && !failed())
        std::this_thread::sleep_for(20ms);
    XCloseDisplay(display);
}

// openbox's own settings, less its mouse bindings on client windows: a press there would be
// grabbed and replayed, and a click that comes while the grab is up (the second of a double-click)
// may never reach the program. The tests focus and move windows through the window manager's
// protocol, not by clicks.
void WriteWindowManagerSettings(const std::filesystem::path& config)
{
    const std::filesystem::path system = "/etc/xdg/openbox/rc.xml";
    std::ifstream in(system, std::ios::binary);
    std::string settings(std::istreambuf_iterator<char>(in), {});
    const std::string open = "<context name=\"Client\">", close = "</context>";
    const std::size_t start = settings.find(open);
    const std::size_t end = start == std::string::npos ? start : settings.find(close, start);
    if (end == std::string::npos)
        throw std::runtime_error("no mouse bindings on client windows in " + system.string());
    settings.replace(start, end - start, open);
    std::filesystem::create_directories(config / "openbox");
    std::ofstream(config / "openbox" / "rc.xml", std::ios::binary) << settings;
}

// The resources that a desktop's scale setting writes for its programs (xrdb's RESOURCE_MANAGER).
void SetResourceDpi(const std::string& name, int dpi)
{
    Display* display = XOpenDisplay(name.c_str());
    if (!display)
        throw std::runtime_error("cannot connect to the test's X server " + name);
    const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "RESOURCE_MANAGER", False), XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    XSync(display, False);
    XCloseDisplay(display);
}

std::vector<std::string> WindowManagerCommand(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox: return {"openbox", "--sm-disable"};
    // xfwm4 takes its settings from xfconfd, which it reaches on a session bus: one of its own,
    // which ends with it.
    case WindowManager::Xfwm4: return {"dbus-run-session", "--", "xfwm4", "--compositor=off"};
    case WindowManager::Metacity: return {"metacity"};
    case WindowManager::IceWm: return {"icewm"};
    case WindowManager::Mutter: return {"mutter", "--x11", "--replace"};
    // kwin_x11 wants a session bus too.
    case WindowManager::KWin: return {"dbus-run-session", "--", "kwin_x11", "--replace"};
    }
    return {};
}

}  // namespace

const char* Name(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox: return "openbox";
    case WindowManager::Xfwm4: return "xfwm4";
    case WindowManager::Metacity: return "metacity";
    case WindowManager::IceWm: return "icewm";
    case WindowManager::Mutter: return "mutter";
    case WindowManager::KWin: return "kwin_x11";
    }
    return "";
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& workDirectory, DisplaySetup setup)
{
    if (setup.Monitors > 1) {
        monitors_ =
            std::make_unique<WestonMonitors>(workDirectory, ScreenSize{setup.Width, setup.Height, setup.Monitors});
        name_ = monitors_->Name();
    } else {
        StartedXServer server = StartXServer(
            {"Xvfb", "-screen", "0", std::to_string(setup.Width) + "x" + std::to_string(setup.Height) + "x24",
             "-nolisten", "tcp", "-noreset", "-dpi", "96"},
            {{"PATH", EnvironmentValue("PATH", "/usr/bin:/bin")}}, workDirectory / "xvfb.log");
        server_ = std::move(server.Process);
        name_ = server.Name;
    }

    if (setup.ResourceDpi > 0)
        SetResourceDpi(name_, setup.ResourceDpi);

    // The window manager's own settings, not those of whoever runs the tests; no session bus, which
    // a window manager would otherwise autolaunch to outlive the test, no accessibility bus, and
    // GSettings in memory.
    const auto config = workDirectory / "config";
    WriteWindowManagerSettings(config);
    const Environment managerEnvironment{
        {"PATH", EnvironmentValue("PATH", "/usr/bin:/bin")},
        {"DISPLAY", name_},
        {"HOME", workDirectory.string()},
        {"XDG_CONFIG_HOME", config.string()},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (workDirectory / "no-session-bus").string()},
        {"GSETTINGS_BACKEND", "memory"},
        {"NO_AT_BRIDGE", "1"},
    };
    const char* manager = e2e::Name(setup.Manager);
    windowManager_ = std::make_unique<ChildProcess>(
        WindowManagerCommand(setup.Manager),
        ChildProcess::Options{managerEnvironment, {}, workDirectory / (std::string(manager) + ".log"), -1});
    WaitForWindowManager(name_, manager, *windowManager_);
}

void VirtualDisplay::PauseWindowManager()
{
    ::kill(windowManager_->Pid(), SIGSTOP);
}

void VirtualDisplay::ResumeWindowManager()
{
    ::kill(windowManager_->Pid(), SIGCONT);
}

void VirtualDisplay::EndServer()
{
    if (monitors_)
        monitors_->EndServer();
    else
        server_->End();
}

void VirtualDisplay::RemoveLastMonitor()
{
    if (!monitors_)
        throw std::logic_error("a display of one monitor has none to take away");
    monitors_->RemoveLastMonitor();
}

}  // namespace e2e
