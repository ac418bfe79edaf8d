/*
 * Paints the answer cells of the results grid. Each cell gets the fill that DataCellColor picks
 * from the hovered cell and the settings, and then a 14-pixel plus or minus sign. Both sign images
 * are built once and shared by every cell. The frame is handed m_cells at construction, and
 * SetCells replaces that same member through ReplaceModel.
 */
#include "ravo/shell/TResultsGrid.h"

#include <QPainter>
#include <QPixmap>

namespace Ravo {

namespace {

constexpr int SignSize = 14;

QPixmap MakeSign(bool taken)
{
    QPixmap pixmap(SignSize, SignSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(taken ? QColor(0x1E, 0x8C, 0x1E) : QColor(0xC8, 0x28, 0x28), 3, Qt::SolidLine,
                        Qt::RoundCap));
    // The horizontal stroke alone is the minus, and a taken answer adds the vertical one to make a
    // plus. The ends sit 2.5 pixels in, so the 3-pixel round caps stay inside the square.
    painter.drawLine(QPointF(2.5, 7), QPointF(11.5, 7));
    if (taken)
        painter.drawLine(QPointF(7, 2.5), QPointF(7, 11.5));
    return pixmap;
}

// Image 0: answer taken; image 1: answer missed.
const QPixmap &SignImage(bool taken)
{
    // A function-level static, so both images are made on the first paint and reused afterwards.
    static const QPixmap images[2] = {MakeSign(true), MakeSign(false)};
    return images[taken ? 0 : 1];
}

} // namespace

TResultsGrid::TResultsGrid(QWidget *parent)
    : TFrozenGrid(m_cells, parent)
{
}

QRegion TResultsGrid::SetCells(TResultsCells cells)
{
    return ReplaceModel(m_cells, std::move(cells));
}

void TResultsGrid::DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const
{
    const TGridSettings &settings = m_cells.Settings();
    painter.fillRect(rect, DataCellColor(cell, m_cur_cell, settings.WideHilight, m_cells.FixedCols(), settings.QRes));
    painter.drawPixmap(rect.topLeft() + QPoint(8, 2), SignImage(m_cells.IsTaken(cell)));
}

} // namespace Ravo
