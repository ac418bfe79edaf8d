#pragma once

// RavoLeader32's results grid: the points of every view team in every theme, on the fill of the
// hover highlight.

#include "gui/grid/TFrozenGrid.h"
#include "leader/shell/TLeaderResultsCells.h"

namespace Leader {

class TLeaderGrid : public TFrozenGrid
{
    Q_OBJECT

public:
    explicit TLeaderGrid(QWidget *parent = nullptr);

    QRegion SetCells(TLeaderResultsCells layout);
    const TLeaderResultsCells &Cells() const { return m_grid_layout; }

protected:
    void DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const override;

private:
    TLeaderResultsCells m_grid_layout;
};

} // namespace Leader
