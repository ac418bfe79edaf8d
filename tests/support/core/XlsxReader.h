#pragma once

// Reads back the one sheet of an .xlsx workbook for the tests: the parts come out of the zip
// through "unzip -p", the cells with their shared strings and formats out of the XML. It reads as
// strictly as the strictest spreadsheet program: a workbook with a number that is not a plain
// decimal with a dot in any attribute of any part is not read at all.

#include <QString>
#include <QStringList>

#include <map>

struct TXlsxCell
{
    QString Text;
    // The cell is a string cell (a blank one holds a format only).
    bool IsString = false;
    QString NumberFormat; // its code, "@" for text
    bool Bold = false;
    QString Horizontal;   // "left", "center" or empty
    QString Vertical;     // "center" or empty
    bool Wrap = false;
    bool Border = false;  // thin lines on all four sides
};

struct TXlsxSheet
{
    bool Read = false;
    QString Error; // why the workbook was not read
    QString Name;
    std::map<QString, TXlsxCell> Cells; // by name, "A1"
    QStringList Merges;                 // "A1:L1"
    std::map<int, double> Widths;       // by 1-based column
    QString LastCell;                   // of the sheet's dimension
};

TXlsxSheet ReadXlsxSheet(const QString &path);
