#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace qtui {

// Where the top-left corner of `window`'s frame stands now, in device pixels, asked of the X
// server in one request: Qt's own place is the one the last ConfigureNotify gave, and a window
// manager may move a frame without one. Nothing where the platform is not X11, the window is not
// mapped or Qt scales its pixels.
std::optional<QPoint> X11FramePlace(const QWidget& window);

}  // namespace qtui
