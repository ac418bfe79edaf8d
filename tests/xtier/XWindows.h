#pragma once

// A window as the X server shows it, read from the server itself: Qt's own idea of a window's
// frame, and for a moment of its place, can err while the window manager frames the window.

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace XWindows {

struct TOnScreen
{
    // The window's inside and the window manager's frame around it, in screen coordinates.
    QRect inside;
    QRect frame;
};

// Nothing when the window has no X window or the server does not answer.
std::optional<TOnScreen> OnScreen(const QWidget &window);

// Tells the window, as a window manager does, that it has this size now; on a busy machine such a
// notice comes late and names a size the window had for a moment. The server has passed it on
// when this returns: what input comes after, the window takes after it.
bool ReportSize(const QWidget &window, QSize size);

} // namespace XWindows
