#include "ravo/entry/TPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace Ravo {

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TPaintBox::SetPainter(TPainter painter)
{
    m_painter = std::move(painter);
    update();
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_painter)
        m_painter(painter, size());
}

void TPaintBox::mouseMoveEvent(QMouseEvent *event)
{
    emit PointerMoved(event->position().toPoint());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The pointer may have come without a move (a click right after opening).
    emit PointerMoved(event->position().toPoint());
    emit Clicked();
}

} // namespace Ravo
