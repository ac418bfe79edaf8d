#include "gui/dialogs/TElidedLabel.h"

#include "gui/dialogs/PlainText.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TElidedLabel::TElidedLabel(QWidget *parent) : TElidedLabel(QString(), parent) {}

TElidedLabel::TElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    ShowPlainText(*this);
    // A label that asked for the width of its text would push its neighbours aside, or out of a
    // window narrower than a long name, and be cut.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    KeepRoomForALetter();
}

void TElidedLabel::KeepRoomForALetter()
{
    const QFontMetrics metrics = fontMetrics();
    const int chrome = width() - TextRoom().width();
    setMinimumWidth(chrome + metrics.averageCharWidth() + metrics.horizontalAdvance(QChar(0x2026)));
}

void TElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        KeepRoomForALetter();
}

QRect TElidedLabel::TextRoom() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString TElidedLabel::ShownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRoom().width());
}

void TElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextRoom(), int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}
