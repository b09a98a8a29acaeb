#include "tests/e2e/WestonMonitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

using namespace std::chrono_literals;

constexpr auto StartTimeout = 15s;
constexpr const char* SocketName = "brimsel-monitors";

bool WaitFor(ChildProcess& process, const std::function<bool()>& holds)
{
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!holds()) {
        if (process.HasExited() || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// weston's window for output `index` on the Xvfb, titled "Weston Compositor - screen<index>".
Window OutputWindow(Display* display, int index)
{
    const std::string title = "Weston Compositor - screen" + std::to_string(index);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long length = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, children[i], name, 0, 256, False, utf8, &type, &format, &length, &after,
                                   &data) == Success &&
                data && title == std::string(reinterpret_cast<const char*>(data), length))
                found = children[i];
            if (data)
                XFree(data);
        }
        if (children)
            XFree(children);
    }
    return found;
}

}  // namespace

int MonitorCount(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return -1;
    int count = 0;
    if (XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count))
        XRRFreeMonitors(monitors);
    XCloseDisplay(display);
    return count;
}

WestonMonitors::WestonMonitors(const std::filesystem::path& workDirectory, ScreenSize size) : monitors_(size.Monitors)
{
    const std::string path = EnvironmentValue("PATH", "/usr/bin:/bin");
    // weston opens a window per output here: an Xvfb wide enough for all of them side by side.
    outputs_ = StartXServer(
        {"Xvfb", "-screen", "0", std::to_string(size.Width * size.Monitors) + "x" + std::to_string(size.Height) + "x24",
         "-nolisten", "tcp", "-noreset", "-dpi", "96"},
        {{"PATH", path}}, workDirectory / "outputs-xvfb.log");

    const auto runtime = workDirectory / "weston-runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const Environment westonEnvironment{{"PATH", path},
                                        {"HOME", workDirectory.string()},
                                        {"XDG_RUNTIME_DIR", runtime.string()},
                                        {"DISPLAY", outputs_.Name}};
    compositor_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman", "--no-config", "--idle-time=0",
                                 std::string("--socket=") + SocketName, "--width=" + std::to_string(size.Width),
                                 "--height=" + std::to_string(size.Height),
                                 "--output-count=" + std::to_string(size.Monitors)},
        ChildProcess::Options{westonEnvironment, {}, workDirectory / "weston.log", -1});
    if (!WaitFor(*compositor_, [&] { return std::filesystem::exists(runtime / SocketName); }))
        throw std::runtime_error("weston's X11 backend did not open its socket within 15 s (see weston.log)");

    // Not rootless: a rootless Xwayland needs the compositor's own X window manager, and the
    // tests run openbox on it as on any X server.
    xwayland_ = StartXServer({"Xwayland", "-nolisten", "tcp", "-noreset", "-dpi", "96"},
                             {{"PATH", path}, {"XDG_RUNTIME_DIR", runtime.string()}, {"WAYLAND_DISPLAY", SocketName}},
                             workDirectory / "xwayland.log");
    if (!WaitFor(*xwayland_.Process, [&] { return MonitorCount(xwayland_.Name) == monitors_; }))
        throw std::runtime_error("the Xwayland on weston does not show " + std::to_string(monitors_) +
                                 " monitors within 15 s; it shows " + std::to_string(MonitorCount(xwayland_.Name)) +
                                 " (see xwayland.log, weston.log)");
}

WestonMonitors::~WestonMonitors() = default;

void WestonMonitors::RemoveLastMonitor()
{
    // weston's X11 backend takes an output away when its window is asked to close, as a window
    // manager's close button asks, and moves the others up to fill its place.
    Display* display = XOpenDisplay(outputs_.Name.c_str());
    if (!display)
        throw std::runtime_error("cannot connect to weston's Xvfb " + outputs_.Name);
    const Window output = OutputWindow(display, monitors_ - 1);
    if (output) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = output;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, output, False, NoEventMask, &event);
        XSync(display, False);
    }
    XCloseDisplay(display);
    if (!output)
        throw std::runtime_error("weston shows no window for output " + std::to_string(monitors_ - 1));
    --monitors_;
    if (!WaitFor(*xwayland_.Process, [&] { return MonitorCount(xwayland_.Name) == monitors_; }))
        throw std::runtime_error("the Xwayland still shows " + std::to_string(MonitorCount(xwayland_.Name)) +
                                 " monitors 15 s after weston was asked to close one");
}

void WestonMonitors::EndServer()
{
    xwayland_.Process->End();
}

}  // namespace e2e
