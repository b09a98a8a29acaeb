#include "TodayLineWatch.h"

#include <X11/Xutil.h>
#include <bit>
#include <memory>
#include <utility>

namespace firstframe {

namespace {

// Where the form's own background shows: left of the frame lines, above every label.
constexpr int BackgroundX = 2;
constexpr int BackgroundY = 2;

std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long largest = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>(value * 255 / largest);
}

Rgb ColourAt(XImage* image, int x, int y)
{
    const unsigned long pixel = XGetPixel(image, x, y);
    return {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask), Channel(pixel, image->blue_mask)};
}

bool HasTitle(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

}  // namespace

TodayLineWatch::TodayLineWatch(Display* display, TodayLineLook look) : display_(display), look_(std::move(look))
{
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XFlush(display_);
}

std::optional<Window> TodayLineWatch::FindWindow()
{
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == CreateNotify)
            candidates_.push_back(event.xcreatewindow.window);
    }
    std::optional<Window> found;
    std::erase_if(candidates_, [&](Window window) {
        XWindowAttributes attributes{};
        // A window that is gone fails to answer, and is forgotten.
        if (!XGetWindowAttributes(display_, window, &attributes))
            return true;
        if (!found && attributes.map_state == IsViewable && HasTitle(display_, window, look_.Title))
            found = window;
        return false;
    });
    return found;
}

bool TodayLineWatch::ShowsFilledLine(Window window) const
{
    const PixelRect& line = look_.Line;
    // XDestroyImage is a macro, not a function to point to.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display_, window, 0, 0, static_cast<unsigned>(line.Right), static_cast<unsigned>(line.Bottom),
                  AllPlanes, ZPixmap),
        destroy);
    if (!image)
        return false;
    if (ColourAt(image.get(), BackgroundX, BackgroundY) != look_.Background)
        return false;
    long differing = 0;
    for (int y = line.Top; y < line.Bottom; ++y)
        for (int x = line.Left; x < line.Right; ++x)
            if (ColourAt(image.get(), x, y) != look_.Background)
                ++differing;
    const long area = static_cast<long>(line.Right - line.Left) * (line.Bottom - line.Top);
    return differing > 0 && differing * 2 < area;
}

void TodayLineWatch::RequestClose(Window window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

}  // namespace firstframe
