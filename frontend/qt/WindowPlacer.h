#pragma once

#include <QPoint>
#include <optional>

#include "app/RememberedEdge.h"
#include "platform/FormWindow.h"

class QWidget;

namespace qtui {

// The window's place on the screen: set from twips, read back where the window system tells it
// (on X11 from the X server's own coordinates, in device pixels, converted once), brought within
// reach of the user, and on Wayland, which tells no program where its window stands, the place
// that was set.
class WindowPlacer {
public:
    WindowPlacer(QWidget& window, int dpi) : window_(window), dpi_(dpi) {}

    // Where the window stands, both edges from one reading: in twips, and the frame's top-left
    // corner in device pixels.
    platform::WindowPlace Place() const;
    // Where the program's own last move put the frame's corner, in the pixels of Place().
    platform::PixelPlace Placed() const { return placed_; }
    // Each returns false where the window system cannot place the window there.
    bool SetTop(float top);
    bool SetLeft(float left);
    // Moves the window, once both edges are set, to where a user can grab its title bar.
    void BringWithinReach();
    // The window system has told the window of a move (its moveEvent).
    void Moved();

private:
    // The top-left corner of the frame in its normal state, as the window system tells it now.
    QPoint FramePixels() const;
    float EdgeInTwips(const app::RememberedEdge& edge, int pixels) const;
    // Moves the window, its frame's corner at `place`, to where a user can grab its title bar.
    void MoveWithinReach(QPoint place);

    QWidget& window_;
    int dpi_;
    app::RememberedEdge top_, left_;
    platform::PixelPlace placed_;
    // A saved place brought within reach before the window was mapped, when the size of its frame
    // was not known yet, and where it went: brought within reach once more, with the frame, at the
    // first move that the window system reports, unless the window stands elsewhere by then.
    struct UnmappedReach {
        QPoint Saved, Placed;
    };
    std::optional<UnmappedReach> unmappedReach_;
    // How far the client area stands from the frame's corner in the normal state.
    QPoint frameOffset_;
};

}  // namespace qtui
