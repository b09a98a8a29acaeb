#include "frontend/qt/X11FramePlace.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace qtui {

namespace {

// The root window of the screen that the display's name gives, as Qt connected to it: known from
// the connection's setup, without a request.
std::optional<xcb_window_t> RootWindow(xcb_connection_t* connection)
{
    char* host = nullptr;
    int display = 0;
    int screenNumber = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screenNumber))
        std::free(host);
    else
        screenNumber = 0;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem > 0;
         xcb_screen_next(&screens), --screenNumber) {
        if (screenNumber == 0)
            return screens.data->root;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QPoint> X11FramePlace(const QWidget& window)
{
    // The offscreen platform answers for X11 too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection() || !window.isVisible() ||
        window.devicePixelRatioF() != 1.0)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const std::optional<xcb_window_t> root = RootWindow(connection);
    if (!root)
        return std::nullopt;
    const auto client = static_cast<xcb_window_t>(window.winId());
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, client, *root, 0, 0),
                                        nullptr),
        &std::free);
    if (!origin)
        return std::nullopt;
    // The frame's width as the window manager announces it, which Qt keeps up to date from its
    // events: the client area stands that far inside the frame's corner.
    const QPoint frameWidth = window.geometry().topLeft() - window.frameGeometry().topLeft();
    return QPoint(origin->dst_x, origin->dst_y) - frameWidth;
}

}  // namespace qtui
