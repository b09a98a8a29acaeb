#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Image.h"

struct _XDisplay;

namespace e2e {

using WindowId = unsigned long;  // an X window: the client window that a program made

// What a user does and sees on one X display with a window manager: the windows that the window
// manager manages, their places, their pixels, the mouse, the keyboard and the clipboard.
// Coordinates are screen pixels unless a name says "client". Every wait is bounded by its timeout.
class Desktop {
public:
    explicit Desktop(const std::string& displayName);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The managed top-level windows, oldest first.
    std::vector<WindowId> Windows();
    std::string Title(WindowId window);
    // A dialog: transient for another window, of the dialog type or modal, as a message box is, or a
    // window that asks for no minimize button, as Wine shows a message box that has no owner.
    bool IsDialog(WindowId window);
    // The window that `window` is transient for (WM_TRANSIENT_FOR), nothing where it has no such hint.
    std::optional<WindowId> TransientFor(WindowId window);
    // The first managed window that `accept` takes, waited for.
    std::optional<WindowId> WaitForWindow(const std::function<bool(WindowId)>& accept,
                                          std::chrono::milliseconds timeout);
    // Waits until `holds` is true; false when the timeout came first.
    bool WaitUntil(const std::function<bool()>& holds, std::chrono::milliseconds timeout);

    // Where the window manager's frame stands, in pixels, right of and below the frame that the
    // program itself places and reports, as under Wine. From then on the frames' places that this
    // Desktop reports and takes are the program's.
    void SetFrameShift(int x, int y);

    // The whole window, the frame that the window manager draws included.
    Rect FrameGeometry(WindowId window);
    Rect ClientGeometry(WindowId window);  // the client area
    // Each place at which the frame's top-left corner stood while the window showed, in order,
    // from the moment this Desktop was made.
    std::vector<std::pair<int, int>> PlacesShown(WindowId window);

    // How many top-level windows (frames, and windows that the window manager leaves alone) have
    // shown since this Desktop was made.
    int WindowsEverShown();

    Image Grab(WindowId window);  // the client area as it shows; black where it is off the screen

    void Click(WindowId window, int clientX, int clientY);
    void DoubleClick(WindowId window, int clientX, int clientY);
    // Lets the double-click interval pass, so that the next click counts as a click of its own.
    void PauseBetweenClicks();
    // Presses and releases a key (an X keysym name such as "Return" or "c"), holding Control if asked.
    void PressKey(const std::string& keysymName, bool withControl = false);

    // Makes the window the active one, as a click on its frame would, and waits until it is.
    bool Activate(WindowId window, std::chrono::milliseconds timeout);
    // Asks the window manager to move the frame's top-left corner to (x, y), as a drag of the title
    // bar would, and waits until the frame stands there.
    bool Move(WindowId window, int x, int y, std::chrono::milliseconds timeout);
    // Moves the frame's top-left corner to (x, y) itself, as a window manager does, but sends the
    // client nothing of it; with the window manager paused, nobody tells the client (no synthetic
    // ConfigureNotify). Waits until the frame stands there.
    bool MoveFrameBehindClient(WindowId window, int x, int y, std::chrono::milliseconds timeout);
    // Asks the window manager to make the window full screen, as a key of its would.
    void MakeFullScreen(WindowId window);
    // Pings the window's client as a window manager does (_NET_WM_PING) and waits for its answer:
    // then it has taken every event that the X server sent it before, a move's among them.
    bool Answers(WindowId window, std::chrono::milliseconds timeout);
    // Asks the window to close, as the window manager's close button does (WM_DELETE_WINDOW).
    void Close(WindowId window);

    // The text that the clipboard's owner gives, or nothing if none came within the timeout.
    std::optional<std::string> ClipboardText(std::chrono::milliseconds timeout);
    bool ClipboardOwned();

private:
    void TakeEvents();
    WindowId FrameOf(WindowId window);
    struct Impl;
    Impl* impl_;
};

}  // namespace e2e
