#pragma once

#include <optional>
#include <windows.h>

#include "app/RememberedEdge.h"

namespace win32ui {

// The window's top and left edge on the screen, frame included, in twips of the desktop's scale.
struct PlaceInTwips {
    float Top;
    float Left;
};

// Where a window whose monitor's DPI changed goes. While the program itself places the window
// (`requested` holds the top-left it asked for), Windows' suggestion would move the window off that
// place, to drift or to bounce between two monitors: the window keeps the requested top-left and
// takes only the suggested size. A move by the user takes the whole suggestion, which keeps the
// window under the pointer that drags it.
RECT DpiChangedRect(const RECT& suggested, const std::optional<POINT>& requested);

// The command of the window's first show. Real Windows replaces the first SW_SHOWNORMAL, SW_SHOW
// or SW_SHOWDEFAULT of a program's main window with the command of its STARTUPINFO, which a
// shortcut's "Run: Maximized" or `start /max` sets: the window, which has one size and no maximize
// box, shows normal at its place through SW_RESTORE instead, which Windows leaves as it is and
// which shows a window that never showed as SW_SHOWNORMAL does. A minimized start stays minimized;
// any other command stands.
int FirstShowCommand(int showCommand);

// Places the main window on the screen: its two edges in twips, the reach of a place on the
// monitors there are now, the restored place of a minimized or maximized window, and its outer
// size around the client area, whatever the monitor's DPI and the frame's theme.
class WindowPlacer {
public:
    WindowPlacer();

    // The window that this places, from its first message on; nullptr once it is gone.
    void Attach(HWND window) { window_ = window; }

    // Both edges from one reading of the window's place: where a minimized or maximized window is
    // restored to, else where it stands.
    PlaceInTwips Place() const;
    // Each returns false where the window system cannot place the window there.
    bool SetTop(float top);
    bool SetLeft(float left);
    // Moves the window to where a user can grab its caption on the monitors there are now.
    void BringWithinReach();
    // Sizes the window's frame so that its client area is `client`, at the place it stands.
    void FitClientArea(SIZE client);
    // The same after a change of the frame's theme or metrics, which the frame takes up first.
    void RefitClientArea(SIZE client);
    // Takes a change of the monitor's DPI as DpiChangedRect decides; the caller scales the rest.
    void TakeDpiChange(const RECT& suggested);

private:
    // While it lives, the window is being placed by the program at the top-left it asked for.
    class Placing {
    public:
        Placing(WindowPlacer& placer, POINT requested);
        ~Placing();
        Placing(const Placing&) = delete;
        Placing& operator=(const Placing&) = delete;

    private:
        WindowPlacer& placer_;
        std::optional<POINT> outer_;
    };

    RECT PlaceOnScreen() const;
    float EdgeInTwips(LONG pixels, const app::RememberedEdge& edge) const;
    bool MoveEdge(float twips, LONG RECT::*edge, app::RememberedEdge& remembered);
    bool MoveTo(POINT topLeft);

    HWND window_ = nullptr;
    UINT placeDpi_ = 96;  // of places on the screen: the desktop's, the same on every monitor
    app::RememberedEdge top_, left_;
    std::optional<POINT> requested_;
};

}  // namespace win32ui
