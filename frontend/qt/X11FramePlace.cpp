#include "frontend/qt/X11FramePlace.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace qtui {

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// The frame's left and top width that the window manager announces; none where it frames nothing.
QPoint FrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    static constexpr char Name[] = "_NET_FRAME_EXTENTS";
    const auto atom =
        Owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof Name - 1, Name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const auto property = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 16)
        return {};
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    return QPoint(static_cast<int>(extents[0]), static_cast<int>(extents[2]));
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
    const auto client = static_cast<xcb_window_t>(window.winId());
    const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, client), nullptr));
    if (!tree)
        return std::nullopt;
    const auto origin = Owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, tree->root, 0, 0), nullptr));
    if (!origin)
        return std::nullopt;
    return QPoint(origin->dst_x, origin->dst_y) - FrameExtents(connection, client);
}

}  // namespace qtui
