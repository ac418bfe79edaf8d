#pragma once

#include <QPoint>
#include <QSize>

namespace RavoPlatform {

// A window position kept as it is when it lies on a screen; otherwise moved onto the nearest
// screen, as far in as the window's size allows (a window stored on a screen that is gone, or
// just past a screen edge, comes back where it can be seen).
QPoint PlaceOnScreen(const QPoint &position, const QSize &size);

} // namespace RavoPlatform
