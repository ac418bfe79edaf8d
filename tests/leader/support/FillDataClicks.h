#pragma once

// Clicks on the pictures of the result-entry grid, as a person makes them.

#include "leader/entry/AnswerGlyphs.h"
#include "leader/entry/TFillDataGrid.h"

#include <QTest>

// The middle of the picture of a third (0 "+", 1 "-", 2 "0") of an answer cell.
inline QPoint GlyphCentre(const Leader::TFillDataGrid &grid, QPoint cell, int third)
{
    const QRect rect = grid.CellRect(cell);
    return rect.topLeft()
           + QPoint(Leader::TFillDataGrid::GlyphLeft(third) + Leader::GlyphSize / 2, 2 + Leader::GlyphSize / 2);
}

inline void ClickThird(Leader::TFillDataGrid &grid, QPoint cell, int third)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, GlyphCentre(grid, cell, third));
}
