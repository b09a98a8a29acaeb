#pragma once

#include <X11/Xlib.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace firstframe {

struct Rgb {
    std::uint8_t Red, Green, Blue;
    bool operator==(const Rgb&) const = default;
};

// Pixels of the window's client area; Right and Bottom lie just outside.
struct PixelRect {
    int Left, Top, Right, Bottom;
};

// What a frame that shows the filled today line looks like.
struct TodayLineLook {
    std::string Title;
    PixelRect Line;
    Rgb Background;
};

// Looks at the windows of one X server for the program's window and at the pixels of its today line.
// It learns of new windows from the server's events rather than by walking the tree of windows, so
// that looking costs the server, which the program under test shares, next to nothing.
class TodayLineWatch {
public:
    TodayLineWatch(Display* display, TodayLineLook look);

    // The viewable window with the title, if there is one.
    std::optional<Window> FindWindow();

    // True once the window has painted its background and the today line holds text: some of the
    // line's pixels, but not most of them, differ from the background. A window not yet painted
    // shows the server's black instead, and fails both tests.
    bool ShowsFilledLine(Window window) const;

    // Asks the window to close, as the window manager's close button does.
    void RequestClose(Window window) const;

private:
    Display* display_;
    TodayLineLook look_;
    // The top-level windows made since the watch began and not yet found gone.
    std::vector<Window> candidates_;
};

}  // namespace firstframe
