#pragma once

// Ravo32's results grid: one row per team of the view and one column per question of the tour,
// each answer cell a plus or a minus sign on the fill of its highlight.

#include "gui/grid/TFrozenGrid.h"
#include "ravo/shell/TResultsCells.h"

namespace Ravo {

class TResultsGrid : public TFrozenGrid
{
    Q_OBJECT

public:
    explicit TResultsGrid(QWidget *parent = nullptr);

    QRegion SetCells(TResultsCells cells);
    const TResultsCells &Cells() const { return m_cells; }

protected:
    void DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const override;

private:
    TResultsCells m_cells;
};

} // namespace Ravo
