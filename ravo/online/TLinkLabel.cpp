#include "ravo/online/TLinkLabel.h"

#include "platform/StyleTable.h"

#include <QApplication>
#include <QMouseEvent>

namespace Ravo {

namespace {

constexpr double ReadableContrast = 4.5;
// A link blue light enough for the dark window colours.
const QColor LightLink(0xb3, 0xd1, 0xff);

} // namespace

TLinkLabel::TLinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

// The link colour is chosen once the label lies in its dialog, against the window colour the
// dialog took from the main window: the standard blue does not read on a dark one. A sheet of its
// own, which the dialog's caption colour does not override.
void TLinkLabel::showEvent(QShowEvent *event)
{
    const QColor under = window()->palette().color(QPalette::Window);
    const QColor standard = QApplication::palette().color(QPalette::Link);
    const QColor link = RavoPlatform::ContrastRatio(standard, under) >= ReadableContrast ? standard : LightLink;
    setStyleSheet(QStringLiteral("color: %1;").arg(link.name()));
    QLabel::showEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace Ravo
