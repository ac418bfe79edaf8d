#include "platform/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace RavoPlatform {

namespace {

// Windows the window manager frames and the user places; menus, tips, the full-screen board and
// maximised windows are the window manager's or their own.
bool IsFramedWindow(const QWidget &widget)
{
    if (!widget.isWindow() || widget.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    const Qt::WindowType type = widget.windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(widget.windowFlags() & Qt::FramelessWindowHint);
}

QMargins FrameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

void Fit(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (screen == nullptr)
        return;
    const QMargins frame = FrameMargins(window);
    const QRect fitted = FitInside(window.geometry(), frame, screen->availableGeometry());
    if (fitted.size() != window.size())
        window.resize(fitted.size());
    // A window's position is that of its frame.
    const QPoint framePosition = fitted.topLeft() - QPoint(frame.left(), frame.top());
    if (framePosition != window.pos())
        window.move(framePosition);
}

} // namespace

int TitleBarWidth(const QString &title)
{
    // The window manager's bold title font, and beside the title its icon, buttons and margins
    // in lines of that font; a title centred in its bar needs the room of the wider side twice.
    constexpr int TitleBarRoomInLines = 10;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + TitleBarRoomInLines * metrics.height();
}

QRect FitInside(const QRect &inside, const QMargins &frame, const QRect &area)
{
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = inside.size().boundedTo(room.expandedTo(QSize(1, 1)));
    const QRect outer = QRect(inside.topLeft(), size).marginsAdded(frame);
    const QPoint frameCorner(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                             std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    return {frameCorner + QPoint(frame.left(), frame.top()), size};
}

bool TWindowFit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::WindowActivate && type != QEvent::Hide)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || !widget->isWindow())
        return false;
    if (type == QEvent::Hide) {
        m_justShown.remove(widget);
        return false;
    }
    if (type == QEvent::Show) {
        if (!IsFramedWindow(*widget))
            return false;
        if (!m_justShown.contains(widget)) {
            m_justShown.insert(widget);
            connect(widget, &QObject::destroyed, this, [this, widget] { m_justShown.remove(widget); });
        }
        Fit(*widget);
    } else if (m_justShown.contains(widget) && IsFramedWindow(*widget)) {
        // Once active, the window manager has framed it: this fit is the last one.
        if (type == QEvent::WindowActivate)
            m_justShown.remove(widget);
        Fit(*widget);
    }
    return false;
}

} // namespace RavoPlatform
