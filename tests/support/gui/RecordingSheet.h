/*
 * Records what a layout writes to a sheet instead of drawing it. Each cell write lands in Cells
 * under a name made of the column letters and the row number, so tests can look cells up as "A1".
 * A merge keeps its range as text in Merges and its content in the top-left cell only. Column
 * widths go to Widths by column index.
 */
#pragma once

// A sheet that keeps what the layout writes on it, by cell name ("A1"), for the layout tests.

#include "gui/print/SheetLayout.h"
#include "platform/Sheet.h"

#include <QStringList>

#include <map>

struct TRecordedCell
{
    QString Text;
    bool Blank = false;
    RavoPlatform::TSheetFormat Format;
};

class TRecordingSheet : public RavoPlatform::ISheet
{
public:
    static QString Name(int column, int row) { return ColumnLetters(column) + QString::number(row); }

    void SetCellText(int column, int row, const QString &text, const RavoPlatform::TSheetFormat &format) override
    {
        Cells[Name(column, row)] = {text, false, format};
    }
    void SetCellBlank(int column, int row, const RavoPlatform::TSheetFormat &format) override
    {
        Cells[Name(column, row)] = {QString(), true, format};
    }
    void MergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow, const QString &text,
                    const RavoPlatform::TSheetFormat &format) override
    {
        Merges << Name(firstColumn, firstRow) + QLatin1Char(':') + Name(lastColumn, lastRow);
        Cells[Name(firstColumn, firstRow)] = {text, false, format};
    }
    void SetColumnWidth(int column, double width) override { Widths[column] = width; }

    QString Text(const QString &cell) const
    {
        const auto found = Cells.find(cell);
        // A cell never written gives empty text, just like one written empty or set blank; read
        // Cells and its Blank flag when that difference matters.
        return found == Cells.end() ? QString() : found->second.Text;
    }

    std::map<QString, TRecordedCell> Cells;
    QStringList Merges;
    std::map<int, double> Widths;
};
