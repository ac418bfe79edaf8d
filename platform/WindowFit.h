#pragma once

// Keeps every window's frame, title bar included, inside the available area of its screen. A
// window asks for the size of its inside; on a small screen the frame the window manager puts
// around it would then reach below the screen's edge, and the buttons at the bottom with it. The
// frame is known only once the window manager has taken the window, so a window is fitted when it
// is shown and again when it first moves or becomes active after that.

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSet>

class QString;
class QWidget;

namespace RavoPlatform {

// The width of a title bar that shows this title whole.
int TitleBarWidth(const QString &title);

// The inside of a window with these frame margins whose frame lies in area: no larger than the
// area allows, moved in as little as possible.
QRect FitInside(const QRect &inside, const QMargins &frame, const QRect &area);

class TWindowFit : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Windows shown whose frame may not be known yet.
    QSet<QWidget *> m_justShown;
};

} // namespace RavoPlatform
