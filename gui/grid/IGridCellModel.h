#pragma once

// What a results grid with frozen header rows and information columns shows, whatever the game:
// its shape, column widths and the texts of its cells. Each program's cell model reads its own
// game directly for the cells it is asked for.

#include <QColor>
#include <QPoint>
#include <QString>

class IGridCellModel
{
public:
    inline static const QColor HoveredColor{0xFB, 0xDB, 0xB5};
    inline static const QColor WideColor{0xFF, 0xFD, 0xEB};
    inline static const QColor PlainColor{0xFF, 0xFF, 0xFF};

    virtual ~IGridCellModel() = default;

    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual int ColumnWidth(int col) const = 0;
    // A cell of the frozen rows or columns, painted on the style's gradient.
    virtual bool IsInfo(QPoint cell) const = 0;
    // The bold header of an information column, in the last header row.
    virtual bool IsInfoHeader(QPoint cell) const = 0;
    virtual QString CellText(QPoint cell) const = 0;
    virtual bool WideHilight() const = 0;

    bool IsEmpty() const { return ColCount() == 0 || RowCount() == 0; }
    bool Contains(QPoint cell) const
    {
        return cell.x() >= 0 && cell.y() >= 0 && cell.x() < ColCount() && cell.y() < RowCount();
    }
};

// Fill of a data cell by the hovered cell: the hovered one, its row or column with the wide
// highlight, or none (an invalid colour) for the cell's own fill.
QColor HighlightFill(QPoint cell, QPoint hovered, bool wide_hilight);
// Whether a fixed cell other than an information header is drawn bold for the hovered cell.
bool FixedCellBold(QPoint cell, QPoint hovered, bool wide_hilight, int fixed_cols, int fixed_rows);
