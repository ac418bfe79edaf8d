/*
 * Reads a widget's window back from the X server over Qt's own xcb connection, and sends it a size
 * notice as a window manager would. OnScreen climbs the window tree from the client to the root's
 * child that frames it, then reads the client's corner in root coordinates and the geometry of
 * both windows. ReportSize puts that corner in its notice. Take wraps every reply, so each return
 * path frees it.
 */
#include "tests/xtier/XWindows.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace XWindows {

namespace {

xcb_connection_t *Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using TReply = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands out replies that the caller frees with free. Take wraps a reply, or the null one that
// an error gives, in that owner.
template <typename Reply>
TReply<Reply> Take(Reply *reply)
{
    return TReply<Reply>(reply, &std::free);
}

std::optional<QRect> Geometry(xcb_connection_t *connection, xcb_window_t window)
{
    const auto geometry = Take(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return std::nullopt;
    // The server's width and height leave out the border, which lies on both sides, so a 100-wide
    // window with a 1-pixel border spans 102. x and y are relative to the parent, which for the
    // frame is the root.
    const int border = 2 * geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border);
}

} // namespace

std::optional<TOnScreen> OnScreen(const QWidget &window)
{
    xcb_connection_t *connection = Connection();
    if (connection == nullptr || window.windowHandle() == nullptr)
        return std::nullopt;
    const auto client = xcb_window_t(window.winId());
    // The window manager's frame is the window's ancestor that is a child of the root.
    xcb_window_t frame = client;
    xcb_window_t root = 0;
    for (;;) {
        const auto tree = Take(xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (!tree)
            return std::nullopt;
        root = tree->root;
        // A client that was never reparented is its own frame.
        if (tree->parent == root)
            break;
        frame = tree->parent;
    }
    // The client's geometry is relative to its frame, so its screen place comes from translating
    // its origin to the root.
    const xcb_translate_coordinates_cookie_t toRoot = xcb_translate_coordinates(connection, client, root, 0, 0);
    const auto corner = Take(xcb_translate_coordinates_reply(connection, toRoot, nullptr));
    const std::optional<QRect> inside = Geometry(connection, client);
    const std::optional<QRect> outer = Geometry(connection, frame);
    if (!corner || !inside || !outer)
        return std::nullopt;
    return TOnScreen{QRect(QPoint(corner->dst_x, corner->dst_y), inside->size()), *outer};
}

bool ReportSize(const QWidget &window, QSize size)
{
    const std::optional<TOnScreen> shown = OnScreen(window);
    xcb_connection_t *connection = Connection();
    if (!shown || connection == nullptr)
        return false;
    const auto client = xcb_window_t(window.winId());
    xcb_configure_notify_event_t notice{};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = client;
    notice.window = client;
    // The notice keeps the window's place in root coordinates, as OnScreen read it; only the size
    // is new.
    notice.x = qint16(shown->inside.x());
    notice.y = qint16(shown->inside.y());
    notice.width = quint16(size.width());
    notice.height = quint16(size.height());
    xcb_send_event(connection, false, client, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&notice));
    // A round trip: the server has handled the notice once it answers.
    const auto focus = Take(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return focus != nullptr;
}

} // namespace XWindows
