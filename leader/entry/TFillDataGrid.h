#pragma once

// The grid of the result-entry dialog: themes by questions, each answer cell with the three
// pictures "+", "-" and "0"; a press on a third of a cell sets that answer.

#include "gui/grid/TFrozenGrid.h"
#include "leader/entry/TFillDataCells.h"

namespace Leader {

class TFillDataGrid : public TFrozenGrid
{
    Q_OBJECT

public:
    // Rows tall enough for the pictures, which stand 2 pixels below the cell's top.
    static constexpr int GlyphRowHeight = 22;

    explicit TFillDataGrid(QWidget *parent = nullptr);

    void SetCells(TFillDataCells layout);
    const TFillDataCells &Cells() const { return m_grid_layout; }
    // The left edges of the three pictures of an answer cell, from the cell's left edge.
    static int GlyphLeft(int third);

signals:
    // A left press on an answer cell: the third of the cell (0, 1 or 2, from the left).
    void AnswerPressed(QPoint cell, int third);

protected:
    void DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const override;
    void mousePressEvent(QMouseEvent *event) override;
    // A second press soon after the first is one more press, not a double click.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Nothing here follows the mouse.
    void mouseMoveEvent(QMouseEvent *event) override;
    // Keys go on to the dialog, whose Esc is Cancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    TFillDataCells m_grid_layout;
};

} // namespace Leader
