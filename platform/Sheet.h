#pragma once

// One worksheet as the spreadsheet export sees it: text cells with a few formats, merged ranges
// and column widths. The .xlsx writer is one; the layout tests record what is written instead.

#include <QString>

namespace RavoPlatform {

enum class TSheetAlign { General, Left, Centre };

struct TSheetFormat
{
    bool Bold = false;
    TSheetAlign Align = TSheetAlign::General;
    bool VerticalCentre = false;
    bool Wrap = false;
    // A thin line on every side of the cell.
    bool Border = false;

    bool operator==(const TSheetFormat &) const = default;
};

// The largest sheet a spreadsheet program opens.
inline constexpr int SheetMaxColumns = 16384;
inline constexpr int SheetMaxRows = 1048576;
// Characters in one cell.
inline constexpr int SheetMaxText = 32767;

// Rows and columns count from 1, as in the name A1. Every cell holds text, numbers included.
class ISheet
{
public:
    virtual ~ISheet() = default;
    virtual void SetCellText(int column, int row, const QString &text, const TSheetFormat &format) = 0;
    // An empty cell that still shows its format (its borders).
    virtual void SetCellBlank(int column, int row, const TSheetFormat &format) = 0;
    // The text stands in the first cell; every cell of the range takes the format.
    virtual void MergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow, const QString &text,
                            const TSheetFormat &format) = 0;
    // Width in characters of the default font.
    virtual void SetColumnWidth(int column, double width) = 0;
};

} // namespace RavoPlatform
