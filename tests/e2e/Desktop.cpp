#include "tests/e2e/Desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

using namespace std::chrono_literals;

// Qt's and Windows' double-click interval is 400 to 500 ms.
constexpr auto BeyondDoubleClick = 700ms;
constexpr auto PollStep = 10ms;

// A window may vanish between two requests (a program that ends, a box that closes); such errors
// must not end the test program, as Xlib's default handler would.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

int ShiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    return static_cast<std::uint8_t>((pixel & mask) >> ShiftOf(mask));
}

}  // namespace

struct Desktop::Impl {
    Display* display = nullptr;
    Window root = 0;
    Window helper = 0;  // receives the clipboard's text
    struct FrameRecord {
        int x = 0, y = 0;
        bool mapped = false;
        std::vector<std::pair<int, int>> shown;
    };
    std::map<Window, FrameRecord> frames;
    int frameShiftX = 0, frameShiftY = 0;
    std::optional<Atom> selectionProperty;  // set when a SelectionNotify came; None: refused
    long lastPing = 0;
    std::set<long> answeredPings;
    bool selectionArrived = false;

    Atom Intern(const char* name) { return XInternAtom(display, name, False); }

    std::vector<unsigned long> Property32(Window window, Atom property, Atom type)
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                               &data) == Success &&
            data && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        if (data)
            XFree(data);
        return values;
    }

    std::string PropertyText(Window window, Atom property, Atom type)
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string text;
        if (XGetWindowProperty(display, window, property, 0, 65536, False, type, &actualType, &format, &count, &after,
                               &data) == Success &&
            data && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        if (data)
            XFree(data);
        return text;
    }

    void SendToRoot(Window window, Atom type, long a, long b, long c, long d = 0, long e = 0)
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        event.xclient.data.l[0] = a;
        event.xclient.data.l[1] = b;
        event.xclient.data.l[2] = c;
        event.xclient.data.l[3] = d;
        event.xclient.data.l[4] = e;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
    }

    // A WM_PROTOCOLS message to the window's client, as a window manager sends it.
    void SendProtocol(Window window, const char* protocol, long time, long more = 0)
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = Intern("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(Intern(protocol));
        event.xclient.data.l[1] = time;
        event.xclient.data.l[2] = more;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
};

Desktop::Desktop(const std::string& displayName) : impl_(new Impl)
{
    XSetErrorHandler(IgnoreError);
    impl_->display = XOpenDisplay(displayName.c_str());
    if (!impl_->display) {
        delete impl_;
        throw std::runtime_error("cannot connect to X display " + displayName);
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(impl_->display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(impl_->display);
        delete impl_;
        throw std::runtime_error("the X server " + displayName + " lacks the XTEST extension");
    }
    impl_->root = DefaultRootWindow(impl_->display);
    // Frames are children of the root: their creation, moves and mapping show here.
    // StructureNotify too: a client answers a ping to the root window with that mask.
    XSelectInput(impl_->display, impl_->root, SubstructureNotifyMask | StructureNotifyMask);
    impl_->helper = XCreateSimpleWindow(impl_->display, impl_->root, 0, 0, 1, 1, 0, 0, 0);
    XSync(impl_->display, False);
}

Desktop::~Desktop()
{
    XDestroyWindow(impl_->display, impl_->helper);
    XCloseDisplay(impl_->display);
    delete impl_;
}

void Desktop::TakeEvents()
{
    XSync(impl_->display, False);
    while (XPending(impl_->display)) {
        XEvent event;
        XNextEvent(impl_->display, &event);
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == impl_->root)
                impl_->frames[event.xcreatewindow.window] = {event.xcreatewindow.x, event.xcreatewindow.y, false, {}};
            break;
        case ConfigureNotify: {
            if (event.xconfigure.event != impl_->root)
                break;
            auto& frame = impl_->frames[event.xconfigure.window];
            const bool moved = frame.x != event.xconfigure.x || frame.y != event.xconfigure.y;
            frame.x = event.xconfigure.x;
            frame.y = event.xconfigure.y;
            if (frame.mapped && moved)
                frame.shown.emplace_back(frame.x, frame.y);
            break;
        }
        case MapNotify:
            if (event.xmap.event == impl_->root) {
                auto& frame = impl_->frames[event.xmap.window];
                frame.mapped = true;
                frame.shown.emplace_back(frame.x, frame.y);
            }
            break;
        case UnmapNotify:
            if (event.xunmap.event == impl_->root)
                impl_->frames[event.xunmap.window].mapped = false;
            break;
        case ClientMessage:
            // A client answers a ping by sending it back to the root window.
            if (event.xclient.window == impl_->root && event.xclient.format == 32 &&
                event.xclient.message_type == impl_->Intern("WM_PROTOCOLS") &&
                static_cast<Atom>(event.xclient.data.l[0]) == impl_->Intern("_NET_WM_PING"))
                impl_->answeredPings.insert(event.xclient.data.l[1]);
            break;
        case SelectionNotify:
            if (event.xselection.requestor == impl_->helper) {
                impl_->selectionArrived = true;
                impl_->selectionProperty = event.xselection.property;
            }
            break;
        default: break;
        }
    }
}

std::vector<WindowId> Desktop::Windows()
{
    TakeEvents();
    const auto list = impl_->Property32(impl_->root, impl_->Intern("_NET_CLIENT_LIST"), XA_WINDOW);
    return {list.begin(), list.end()};
}

std::string Desktop::Title(WindowId window)
{
    const std::string title = impl_->PropertyText(window, impl_->Intern("_NET_WM_NAME"), impl_->Intern("UTF8_STRING"));
    return title.empty() ? impl_->PropertyText(window, XA_WM_NAME, XA_STRING) : title;
}

bool Desktop::IsDialog(WindowId window)
{
    Window owner = 0;
    if (XGetTransientForHint(impl_->display, window, &owner) && owner != 0)
        return true;
    const auto types = impl_->Property32(window, impl_->Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM);
    if (std::find(types.begin(), types.end(), impl_->Intern("_NET_WM_WINDOW_TYPE_DIALOG")) != types.end())
        return true;
    const auto states = impl_->Property32(window, impl_->Intern("_NET_WM_STATE"), XA_ATOM);
    if (std::find(states.begin(), states.end(), impl_->Intern("_NET_WM_STATE_MODAL")) != states.end())
        return true;
    // Motif hints: flags, functions, then the decorations asked for where the flags hold
    // MWM_HINTS_DECORATIONS (2), every one but those listed where they hold MWM_DECOR_ALL (1);
    // MWM_DECOR_MINIMIZE is 0x20. Not the functions: Wine takes them all but the move from a window
    // while it is disabled, as the main window is under its box.
    const auto motif = impl_->Property32(window, impl_->Intern("_MOTIF_WM_HINTS"), impl_->Intern("_MOTIF_WM_HINTS"));
    if (motif.size() < 3 || !(motif[0] & 2))
        return false;
    const bool minimizeButton = (motif[2] & 0x20) != 0;
    return (motif[2] & 1) ? minimizeButton : !minimizeButton;
}

std::optional<WindowId> Desktop::TransientFor(WindowId window)
{
    Window owner = 0;
    if (!XGetTransientForHint(impl_->display, window, &owner))
        return std::nullopt;
    return owner;
}

bool Desktop::WaitUntil(const std::function<bool()>& holds, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        TakeEvents();
        if (holds())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(PollStep);
    }
}

std::optional<WindowId> Desktop::WaitForWindow(const std::function<bool(WindowId)>& accept,
                                               std::chrono::milliseconds timeout)
{
    std::optional<WindowId> found;
    WaitUntil(
        [&] {
            for (const WindowId window : Windows())
                if (accept(window)) {
                    found = window;
                    return true;
                }
            return false;
        },
        timeout);
    return found;
}

WindowId Desktop::FrameOf(WindowId window)
{
    Window current = window;
    for (;;) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(impl_->display, current, &rootReturn, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == impl_->root || parent == 0)
            return current;
        current = parent;
    }
}

Rect Desktop::FrameGeometry(WindowId window)
{
    // The frame as the window manager announces it around the client area, which is what it draws:
    // metacity's frame window reaches further, by borders that take the mouse but show nothing.
    const auto extents = impl_->Property32(window, impl_->Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    if (extents.size() == 4) {
        const Rect client = ClientGeometry(window);
        const auto left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
        const auto top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
        return {client.X - left - impl_->frameShiftX, client.Y - top - impl_->frameShiftY, client.Width + left + right,
                client.Height + top + bottom};
    }
    XWindowAttributes attributes = {};
    if (!XGetWindowAttributes(impl_->display, FrameOf(window), &attributes))
        return {};
    return {attributes.x - impl_->frameShiftX, attributes.y - impl_->frameShiftY,
            attributes.width + 2 * attributes.border_width, attributes.height + 2 * attributes.border_width};
}

Rect Desktop::ClientGeometry(WindowId window)
{
    XWindowAttributes attributes = {};
    if (!XGetWindowAttributes(impl_->display, window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(impl_->display, window, impl_->root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<std::pair<int, int>> Desktop::PlacesShown(WindowId window)
{
    TakeEvents();
    const auto found = impl_->frames.find(FrameOf(window));
    std::vector<std::pair<int, int>> places;
    if (found != impl_->frames.end())
        for (const auto& [x, y] : found->second.shown)
            places.emplace_back(x - impl_->frameShiftX, y - impl_->frameShiftY);
    return places;
}

void Desktop::SetFrameShift(int x, int y)
{
    impl_->frameShiftX = x;
    impl_->frameShiftY = y;
}

int Desktop::WindowsEverShown()
{
    TakeEvents();
    return static_cast<int>(std::count_if(impl_->frames.begin(), impl_->frames.end(),
                                          [](const auto& frame) { return !frame.second.shown.empty(); }));
}

Image Desktop::Grab(WindowId window)
{
    XSync(impl_->display, False);
    const Rect client = ClientGeometry(window);
    if (client.Width <= 0 || client.Height <= 0)
        return {};
    // From the root: what shows on the screen there, whatever lies above the window. Only the part
    // on the screen can be read.
    const int screenWidth = DisplayWidth(impl_->display, DefaultScreen(impl_->display));
    const int screenHeight = DisplayHeight(impl_->display, DefaultScreen(impl_->display));
    const int left = std::max(client.X, 0), top = std::max(client.Y, 0);
    const int right = std::min(client.X + client.Width, screenWidth);
    const int bottom = std::min(client.Y + client.Height, screenHeight);
    Image image(client.Width, client.Height);
    if (right <= left || bottom <= top)
        return image;
    XImage* shot = XGetImage(impl_->display, impl_->root, left, top, static_cast<unsigned>(right - left),
                             static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!shot)
        return {};
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const unsigned long pixel = XGetPixel(shot, x - left, y - top);
            image.Set(
                x - client.X, y - client.Y,
                {Channel(pixel, shot->red_mask), Channel(pixel, shot->green_mask), Channel(pixel, shot->blue_mask)});
        }
    XDestroyImage(shot);
    return image;
}

void Desktop::Click(WindowId window, int clientX, int clientY)
{
    const Rect client = ClientGeometry(window);
    XTestFakeMotionEvent(impl_->display, -1, client.X + clientX, client.Y + clientY, CurrentTime);
    XTestFakeButtonEvent(impl_->display, 1, True, CurrentTime);
    XTestFakeButtonEvent(impl_->display, 1, False, CurrentTime);
    XSync(impl_->display, False);
}

void Desktop::DoubleClick(WindowId window, int clientX, int clientY)
{
    const Rect client = ClientGeometry(window);
    XTestFakeMotionEvent(impl_->display, -1, client.X + clientX, client.Y + clientY, CurrentTime);
    for (int click = 0; click < 2; ++click) {
        XTestFakeButtonEvent(impl_->display, 1, True, CurrentTime);
        XTestFakeButtonEvent(impl_->display, 1, False, CurrentTime);
    }
    XSync(impl_->display, False);
}

void Desktop::PauseBetweenClicks()
{
    std::this_thread::sleep_for(BeyondDoubleClick);
}

void Desktop::PressKey(const std::string& keysymName, bool withControl)
{
    const KeySym keysym = XStringToKeysym(keysymName.c_str());
    const KeyCode key = XKeysymToKeycode(impl_->display, keysym);
    if (keysym == NoSymbol || key == 0)
        throw std::invalid_argument("no key for the keysym " + keysymName);
    const KeyCode control = XKeysymToKeycode(impl_->display, XStringToKeysym("Control_L"));
    if (withControl)
        XTestFakeKeyEvent(impl_->display, control, True, CurrentTime);
    XTestFakeKeyEvent(impl_->display, key, True, CurrentTime);
    XTestFakeKeyEvent(impl_->display, key, False, CurrentTime);
    if (withControl)
        XTestFakeKeyEvent(impl_->display, control, False, CurrentTime);
    XSync(impl_->display, False);
}

bool Desktop::Activate(WindowId window, std::chrono::milliseconds timeout)
{
    const Atom active = impl_->Intern("_NET_ACTIVE_WINDOW");
    impl_->SendToRoot(window, active, 2, CurrentTime, 0);
    return WaitUntil(
        [&] {
            const auto current = impl_->Property32(impl_->root, active, XA_WINDOW);
            return !current.empty() && current.front() == window;
        },
        timeout);
}

bool Desktop::Move(WindowId window, int x, int y, std::chrono::milliseconds timeout)
{
    // Gravity north-west: (x, y) is the frame's top-left corner; x and y given; from a pager.
    const long flags = NorthWestGravity | (1L << 8) | (1L << 9) | (2L << 12);
    impl_->SendToRoot(window, impl_->Intern("_NET_MOVERESIZE_WINDOW"), flags, x + impl_->frameShiftX,
                      y + impl_->frameShiftY);
    return WaitUntil(
        [&] {
            const Rect frame = FrameGeometry(window);
            return frame.X == x && frame.Y == y;
        },
        timeout);
}

bool Desktop::MoveFrameBehindClient(WindowId window, int x, int y, std::chrono::milliseconds timeout)
{
    // A move of another client's frame would go to the window manager as a request, unless the
    // frame is left to its owner.
    const WindowId frame = FrameOf(window);
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = True;
    XChangeWindowAttributes(impl_->display, frame, CWOverrideRedirect, &attributes);
    XMoveWindow(impl_->display, frame, x + impl_->frameShiftX, y + impl_->frameShiftY);
    XSync(impl_->display, False);
    return WaitUntil(
        [&] {
            const Rect frame = FrameGeometry(window);
            return frame.X == x && frame.Y == y;
        },
        timeout);
}

void Desktop::MakeFullScreen(WindowId window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = impl_->Intern("_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] = static_cast<long>(impl_->Intern("_NET_WM_STATE_FULLSCREEN"));
    event.xclient.data.l[3] = 1;  // as a user asks
    XSendEvent(impl_->display, DefaultRootWindow(impl_->display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(impl_->display, False);
}

bool Desktop::Answers(WindowId window, std::chrono::milliseconds timeout)
{
    // The ping's time stands for the ping itself: each a number of its own.
    const long ping = ++impl_->lastPing;
    impl_->SendProtocol(window, "_NET_WM_PING", ping, static_cast<long>(window));
    return WaitUntil([&] { return impl_->answeredPings.count(ping) > 0; }, timeout);
}

void Desktop::Close(WindowId window)
{
    impl_->SendProtocol(window, "WM_DELETE_WINDOW", CurrentTime);
}

bool Desktop::ClipboardOwned()
{
    return XGetSelectionOwner(impl_->display, impl_->Intern("CLIPBOARD")) != None;
}

std::optional<std::string> Desktop::ClipboardText(std::chrono::milliseconds timeout)
{
    const Atom property = impl_->Intern("BRIMSEL_E2E_CLIPBOARD");
    const Atom utf8 = impl_->Intern("UTF8_STRING");
    impl_->selectionArrived = false;
    XConvertSelection(impl_->display, impl_->Intern("CLIPBOARD"), utf8, property, impl_->helper, CurrentTime);
    if (!WaitUntil([&] { return impl_->selectionArrived; }, timeout) || *impl_->selectionProperty == None)
        return std::nullopt;
    std::string text = impl_->PropertyText(impl_->helper, property, utf8);
    XDeleteProperty(impl_->display, impl_->helper, property);
    return text;
}

}  // namespace e2e
