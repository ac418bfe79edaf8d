/*
 * Shows a TFillDataCells model in a frozen grid and turns presses into AnswerPressed signals. Each
 * answer cell gets a background and three pictures in fixed thirds, with the picture equal to the
 * cell's answer marked. The owner changes the answer and hands back new cells.
 */
#include "leader/entry/TFillDataGrid.h"

#include "gui/grid/Drawing.h"
#include "leader/entry/AnswerGlyphs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Leader {

namespace {

constexpr int GlyphTop = 2;

} // namespace

TFillDataGrid::TFillDataGrid(QWidget *parent)
    : TFrozenGrid(m_grid_layout, parent, GlyphRowHeight)
{
    setObjectName(QStringLiteral("Table"));
}

void TFillDataGrid::SetCells(TFillDataCells layout)
{
    ReplaceModel(m_grid_layout, std::move(layout));
    // The answers may change while every text stays.
    viewport()->update();
}

int TFillDataGrid::GlyphLeft(int third)
{
    const int width = TFillDataCells::ThemeColumnWidth / 3;
    // With 100-pixel columns each third is 33 pixels wide, so the 16-pixel pictures start at 8, 41
    // and 74.
    return (width - GlyphSize) / 2 + third * width;
}

void TFillDataGrid::DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const
{
    if (cell.y() == TFillDataCells::WholeThemeRow)
        DrawCachedGradient(painter, rect, StyleKey(), Styler());
    else
        painter.fillRect(rect, Qt::white);
    // Without a team only the background is painted.
    if (!m_grid_layout.HasTeam())
        return;
    const qint8 answer = m_grid_layout.Answer(cell);
    for (int third = 0; third < 3; ++third) {
        const qint8 glyph = AnswerOfThird(third);
        painter.drawPixmap(rect.left() + GlyphLeft(third), rect.top() + GlyphTop, AnswerGlyph(glyph, answer == glyph));
    }
}

void TFillDataGrid::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Fewer than two columns means there are no theme columns.
    if (event->button() != Qt::LeftButton || m_grid_layout.ColCount() < 2)
        return;
    const QPoint pos = event->position().toPoint();
    const QPoint cell = CellAt(pos);
    if (cell == NoCell || m_grid_layout.IsInfo(cell))
        return;
    // Every theme column has the same width. A press 50 pixels into a cell gives 50 * 3 / 100 = 1,
    // the middle third.
    const int third = (pos.x() - CellRect(cell).left()) * 3 / m_grid_layout.ColumnWidth(1);
    emit AnswerPressed(cell, third);
}

void TFillDataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void TFillDataGrid::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void TFillDataGrid::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

} // namespace Leader
