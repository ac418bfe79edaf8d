#pragma once

// A picture that its window paints: the digit-entry number grids and the statistics charts. It
// only forwards the pointer; the window's paint routine draws it at its current size.

#include <QWidget>

#include <functional>

namespace Ravo {

class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    using TPainter = std::function<void(QPainter &painter, QSize size)>;

    explicit TPaintBox(QWidget *parent = nullptr);
    void SetPainter(TPainter painter);

signals:
    void PointerMoved(QPoint pos);
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TPainter m_painter;
};

} // namespace Ravo
