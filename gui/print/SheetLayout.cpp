#include "gui/print/SheetLayout.h"

#include "core/formats/GameFileName.h"
#include "platform/XlsxWorkbook.h"

#include <algorithm>

using RavoPlatform::ISheet;
using RavoPlatform::TSheetAlign;
using RavoPlatform::TSheetFormat;

namespace {

// The widest column a spreadsheet allows.
constexpr int MaxColumnWidth = 255;
const QString StampFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
// " (1000).xlsx": the number that tells two workbooks of one second apart and the extension.
constexpr qsizetype kNumberAndExtensionBytes = 12;
const QString TooWideText = QStringLiteral("Таблица шире листа Excel: она доходит до столбца %1, а лист кончается "
                                           "столбцом %2.");
const QString TooLongText = QStringLiteral("Таблица длиннее листа Excel: в ней %1 строк, а на листе их %2.");
const QString FallbackSheetName = QStringLiteral("Лист1");
const QString WriteFailedText = QStringLiteral("Не удалось записать книгу Excel: %1.");

TSheetFormat CaptionFormat()
{
    TSheetFormat format;
    format.Bold = true;
    format.Align = TSheetAlign::Centre;
    return format;
}

TSheetFormat TitleFormat()
{
    TSheetFormat format = CaptionFormat();
    format.VerticalCentre = true;
    format.Wrap = true;
    return format;
}

TSheetFormat TableFormat()
{
    TSheetFormat format;
    format.Align = TSheetAlign::Left;
    format.Border = true;
    return format;
}

// Rows firstRow to lastRow across the table's columns; a range of one cell is that cell alone.
void MergeAcross(ISheet &sheet, int columns, int firstRow, int lastRow, const QString &text, const TSheetFormat &format)
{
    if (columns == 1 && firstRow == lastRow)
        sheet.SetCellText(1, firstRow, text, format);
    else
        sheet.MergeCells(1, firstRow, columns, lastRow, text, format);
}

void WriteTable(ISheet &sheet, const TSheetTable &table)
{
    const TSheetFormat format = TableFormat();
    for (size_t r = 0; r < table.Rows.size(); ++r) {
        const QStringList &row = table.Rows[r];
        const int sheetRow = SheetTableRow + int(r);
        for (int c = 0; c < table.Columns; ++c) {
            if (c < row.size() && !row[c].isEmpty())
                sheet.SetCellText(c + 1, sheetRow, row[c], format);
            else
                sheet.SetCellBlank(c + 1, sheetRow, format);
        }
    }
}

// A spreadsheet cannot fit columns itself here: each column is as wide as its longest table text
// and a character more; a column without text keeps the default width.
void SetWidths(ISheet &sheet, const TSheetTable &table)
{
    std::vector<qsizetype> longest(size_t(table.Columns), 0);
    if (table.FixedWidth <= 0)
        for (const QStringList &row : table.Rows)
            for (int c = 0; c < std::min<qsizetype>(row.size(), table.Columns); ++c)
                longest[size_t(c)] = std::max(longest[size_t(c)], row[c].size());
    for (int c = 0; c < table.Columns; ++c) {
        if (table.FixedWidth > 0)
            sheet.SetColumnWidth(c + 1, table.FixedWidth);
        else if (longest[size_t(c)] > 0)
            sheet.SetColumnWidth(c + 1, double(std::min<qsizetype>(longest[size_t(c)] + 1, MaxColumnWidth)));
    }
}

} // namespace

QString ColumnLetters(int column)
{
    QString letters;
    // Bijective base 26: the digits are A to Z for 1 to 26, there is no zero.
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

QString SheetGameTitle(const QString &gameName, const QString &date)
{
    return date.isEmpty() ? gameName : gameName + QStringLiteral(" (") + date + QLatin1Char(')');
}

int LastTableRow(const TSheetTable &table)
{
    return SheetTableRow + int(table.Rows.size()) - 1;
}

void WriteSheetLayout(ISheet &sheet, const TSheetTable &table)
{
    const int last = LastTableRow(table);
    MergeAcross(sheet, table.Columns, 1, 1, table.Caption, CaptionFormat());
    MergeAcross(sheet, table.Columns, 2, 3, table.Title, TitleFormat());
    WriteTable(sheet, table);
    MergeAcross(sheet, table.Columns, last + 2, last + 2, table.Footer1, CaptionFormat());
    MergeAcross(sheet, table.Columns, last + 3, last + 3, table.Footer2, CaptionFormat());
    SetWidths(sheet, table);
}

TSheetExport WriteSheetWorkbook(const TSheetTable &table, const QString &folder, const QDateTime &stamp)
{
    const int rows = LastTableRow(table) + 3;
    if (table.Columns > RavoPlatform::SheetMaxColumns)
        return {QString(), TooWideText.arg(ColumnLetters(table.Columns), ColumnLetters(RavoPlatform::SheetMaxColumns))};
    if (rows > RavoPlatform::SheetMaxRows)
        return {QString(), TooLongText.arg(rows).arg(RavoPlatform::SheetMaxRows)};
    // The name also names the file: it has no slash either.
    const QString name = RavoPlatform::ValidSheetName(table.SheetName, FallbackSheetName);
    RavoPlatform::TXlsxWorkbook book(folder, name);
    WriteSheetLayout(book, table);
    // The file's name hides no file: a sheet named "." is a workbook the user can see.
    const QString fileStamp = QLatin1Char(' ') + stamp.toString(StampFormat);
    const QString path = book.Save(GameFileNameStem(name, FallbackSheetName, fileStamp.size() + kNumberAndExtensionBytes) + fileStamp);
    if (path.isEmpty())
        return {QString(), WriteFailedText.arg(book.ErrorText())};
    return {path, QString()};
}
