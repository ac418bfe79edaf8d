#pragma once

// The sheet that every spreadsheet export of the programs lays out: a bold caption merged over
// the first row, the title merged over rows 2 and 3, a bordered table from row 5, and two bold
// footer lines merged across the table one row below it. Every cell holds text.

#include "platform/Sheet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

struct TSheetTable
{
    QString SheetName; // made valid where it is not
    QString Caption;   // A1
    QString Title;     // A2
    // The table's last column; the caption, title and footer span the same columns.
    int Columns = 1;
    // From row 5 down, the heading rows and then the data rows, each from column A; an empty or
    // missing text is a blank cell that still has its borders.
    std::vector<QStringList> Rows;
    QString Footer1;
    QString Footer2;
    // 0: each column as wide as its longest table text; otherwise every column this wide.
    double FixedWidth = 0;
};

inline constexpr int SheetTableRow = 5;

// The letters of a 1-based column in A1 notation: 1 "A", 26 "Z", 27 "AA", 53 "BA".
QString ColumnLetters(int column);

// The title row of a game's sheet: the game's name, and its date in brackets when it has one.
QString SheetGameTitle(const QString &gameName, const QString &date);

// The last row of the table (the footer starts two rows below it).
int LastTableRow(const TSheetTable &table);

void WriteSheetLayout(RavoPlatform::ISheet &sheet, const TSheetTable &table);

struct TSheetExport
{
    // The workbook written; empty when none was, and then Error says why.
    QString Path;
    QString Error;
};

// Writes the sheet as a workbook "<sheet name> <stamp>.xlsx" in the folder. A table larger than a
// spreadsheet's sheet is refused before anything is written; any failure leaves no file.
TSheetExport WriteSheetWorkbook(const TSheetTable &table, const QString &folder, const QDateTime &stamp);
