#include "gui/dialogs/TElidedLabel.h"

#include "gui/dialogs/PlainText.h"

#include <QPainter>
#include <QStyle>

TElidedLabel::TElidedLabel(QWidget *parent) : TElidedLabel(QString(), parent) {}

TElidedLabel::TElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    ShowPlainText(*this);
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
