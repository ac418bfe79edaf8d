/*
 * Decides how a grid cell reacts to the hovered cell. HighlightFill gives the hovered cell its
 * colour and, with wide highlighting, its row and column another colour. FixedCellBold tells
 * whether a cell is drawn bold.
 */
#include "gui/grid/IGridCellModel.h"

QColor HighlightFill(QPoint cell, QPoint hovered, bool wide_hilight)
{
    if (cell == hovered)
        return IGridCellModel::HoveredColor;
    if (wide_hilight && (cell.y() == hovered.y() || cell.x() == hovered.x()))
        return IGridCellModel::WideColor;
    return {};
}

bool FixedCellBold(QPoint cell, QPoint hovered, bool wide_hilight, int fixed_cols, int fixed_rows)
{
    if (!wide_hilight)
        return cell == hovered;
    return (cell.x() == hovered.x() && cell.x() >= fixed_cols)
           || (cell.y() == hovered.y() && cell.y() >= fixed_rows);
}
