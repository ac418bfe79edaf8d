/*
 * Keeps a window position that lies on a screen. Otherwise it moves the position onto the
 * available area of the nearest screen, measured by the squared distance from the point to each
 * area.
 */
#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace RavoPlatform {

namespace {

qint64 DistanceSquared(const QRect &area, const QPoint &point)
{
    // Zero where the point lies within the area's span on an axis, otherwise the gap to the nearer
    // edge; 64-bit so the squares do not overflow.
    const qint64 dx = point.x() < area.left() ? area.left() - point.x()
                      : point.x() > area.right() ? point.x() - area.right() : 0;
    const qint64 dy = point.y() < area.top() ? area.top() - point.y()
                      : point.y() > area.bottom() ? point.y() - area.bottom() : 0;
    return dx * dx + dy * dy;
}

} // namespace

QPoint PlaceOnScreen(const QPoint &position, const QSize &size)
{
    // Only the top-left point is tested, so a window that lies partly off-screen stays where it
    // is.
    if (QGuiApplication::screenAt(position) != nullptr)
        return position;
    QRect nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const qint64 distance = DistanceSquared(area, position);
        if (distance < best) {
            best = distance;
            nearest = area;
        }
    }
    // With no screens, nearest stays a null QRect and the position comes back unchanged.
    if (nearest.isNull())
        return position;
    // The upper bound keeps the whole window inside, and max() stops it falling below the lower
    // bound when the window is larger than the area. With an area from x 0 to 1919 and width 800,
    // x 2500 becomes 1120; with width 2000 it becomes 0.
    return {std::clamp(position.x(), nearest.left(), std::max(nearest.left(), nearest.right() + 1 - size.width())),
            std::clamp(position.y(), nearest.top(), std::max(nearest.top(), nearest.bottom() + 1 - size.height()))};
}

} // namespace RavoPlatform
