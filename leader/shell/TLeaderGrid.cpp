#include "leader/shell/TLeaderGrid.h"

#include <QPainter>

namespace Leader {

TLeaderGrid::TLeaderGrid(QWidget *parent)
    : TFrozenGrid(m_grid_layout, parent)
{
    setObjectName(QStringLiteral("Table"));
}

QRegion TLeaderGrid::SetCells(TLeaderResultsCells layout)
{
    return ReplaceModel(m_grid_layout, std::move(layout));
}

void TLeaderGrid::DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const
{
    painter.fillRect(rect, ThemeCellColor(cell, m_cur_cell, m_grid_layout.WideHilight()));
    const qint32 points = m_grid_layout.Points(cell);
    const QColor colour = PointsColor(points);
    painter.setFont(CellFont(colour.isValid()));
    // The cells are white in every style: their text is the dark button text, not the style's.
    painter.setPen(colour.isValid() ? colour : QColor(Qt::black));
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(points));
}

} // namespace Leader
