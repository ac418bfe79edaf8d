/*
 * Checks the sheet writer: how columns are lettered, how a game title carries an optional date,
 * how WriteSheetLayout places a TSheetTable on a sheet, and how WriteSheetWorkbook names, writes
 * or refuses an xlsx file. The layout tests write into TRecordingSheet, which keeps merges, cell
 * texts, formats and widths in memory so they can be compared directly. The workbook test writes
 * real files into a temporary folder and reads them back with ReadXlsxSheet. The name, formats and
 * written area read back must match the layout tests.
 */
#include "gui/print/SheetLayout.h"

#include "tests/support/core/XlsxReader.h"
#include "tests/support/gui/RecordingSheet.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using RavoPlatform::TSheetAlign;

namespace {

// Four columns and three rows. The second row is shorter than Columns and the third holds a
// 300-character text, so the padding of missing cells and the width cap are both exercised.
TSheetTable SmallTable()
{
    TSheetTable table;
    table.SheetName = QStringLiteral("Итоги");
    table.Caption = QStringLiteral("Заголовок");
    table.Title = QStringLiteral("Кубок (01.02.2026)");
    table.Columns = 4;
    table.Rows = {{QStringLiteral("М"), QStringLiteral("Команда"), QString(), QStringLiteral("Очки")},
                  {QStringLiteral("1"), QStringLiteral("Знатоки «Север»")},
                  {QStringLiteral("2"), QString(300, QLatin1Char('x')), QString(), QStringLiteral("10")}};
    table.Footer1 = QStringLiteral("Первая строка");
    table.Footer2 = QStringLiteral("Вторая строка");
    return table;
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(SheetLayoutTest, ColumnLettersCountInBijectiveBase26)
{
    // Bijective means there is no zero digit. 26 is "Z" rather than "A0", 27 = 1·26+1 gives "AA",
    // 52 = 1·26+26 gives "AZ", and 702 = 26·26+26 gives "ZZ".
    const std::pair<int, QString> cases[] = {{1, "A"},    {26, "Z"},    {27, "AA"},   {52, "AZ"},
                                             {53, "BA"},  {702, "ZZ"},  {703, "AAA"}, {16384, "XFD"}};
    for (const auto &[column, letters] : cases)
        EXPECT_EQ(ColumnLetters(column), letters) << column;
}

// A game never given a date has its name alone in the title, not empty brackets.
TEST(SheetLayoutTest, TheGamesTitleHoldsItsDateOnlyWhenItHasOne)
{
    EXPECT_EQ(SheetGameTitle(QStringLiteral("Кубок"), QStringLiteral("14.12.2026")), QStringLiteral("Кубок (14.12.2026)"));
    EXPECT_EQ(SheetGameTitle(QStringLiteral("Кубок"), QString()), QStringLiteral("Кубок"));
}

TEST(SheetLayoutTest, TitleTableFooterAndWidths)
{
    TRecordingSheet sheet;
    WriteSheetLayout(sheet, SmallTable());

    // Traced layout: the caption on row 1 spans A1:D1 and the title spans rows 2 and 3. Row 4
    // stays empty and the three table rows land on rows 5 to 7. Row 8 is a gap, and the two
    // footers take rows 9 and 10, each merged across all four columns.
    EXPECT_EQ(sheet.Merges, (QStringList{"A1:D1", "A2:D3", "A9:D9", "A10:D10"}));
    EXPECT_EQ(sheet.Text("A1"), QStringLiteral("Заголовок"));
    const auto caption = sheet.Cells.at("A1").Format;
    EXPECT_TRUE(caption.Bold);
    EXPECT_EQ(caption.Align, TSheetAlign::Centre);
    EXPECT_FALSE(caption.VerticalCentre || caption.Wrap || caption.Border);
    const auto title = sheet.Cells.at("A2").Format;
    EXPECT_TRUE(title.Bold && title.VerticalCentre && title.Wrap);
    EXPECT_EQ(title.Align, TSheetAlign::Centre);
    EXPECT_EQ(sheet.Text("A9"), QStringLiteral("Первая строка"));
    EXPECT_EQ(sheet.Text("A10"), QStringLiteral("Вторая строка"));
    // The second footer is formatted like the caption: bold and centred, with no wrap or border.
    EXPECT_EQ(sheet.Cells.at("A10").Format, caption);

    // Every table cell is written, the missing and empty ones as bordered blanks.
    for (int row = 5; row <= 7; ++row)
        for (int column = 1; column <= 4; ++column) {
            // The row names come from TRecordingSheet::Name, so these checks hold no letters of
            // their own.
            const TRecordedCell &cell = sheet.Cells.at(TRecordingSheet::Name(column, row));
            EXPECT_TRUE(cell.Format.Border && cell.Format.Align == TSheetAlign::Left) << row << column;
            EXPECT_EQ(cell.Blank, cell.Text.isEmpty());
        }
    EXPECT_TRUE(sheet.Cells.at("C5").Blank);
    EXPECT_TRUE(sheet.Cells.at("D6").Blank);
    EXPECT_EQ(sheet.Text("B6"), QStringLiteral("Знатоки «Север»"));
    // Row 8 is skipped entirely. That gives 12 table cells plus the caption, title and two
    // footers, 16 in all.
    EXPECT_EQ(sheet.Cells.count("A8"), 0u);
    EXPECT_EQ(sheet.Cells.size(), 12u + 4u);

    // Longest table text plus one, at most 255; the merged texts do not count; an empty column
    // keeps the default.
    EXPECT_EQ(sheet.Widths, (std::map<int, double>{{1, 2}, {2, 255}, {4, 5}}));

    TSheetTable fixed = SmallTable();
    // FixedWidth replaces the measurement and sets every column, including the empty third one.
    fixed.FixedWidth = 20;
    TRecordingSheet fixedSheet;
    WriteSheetLayout(fixedSheet, fixed);
    EXPECT_EQ(fixedSheet.Widths, (std::map<int, double>{{1, 20}, {2, 20}, {3, 20}, {4, 20}}));
}

TEST(SheetLayoutTest, AnEmptyTableAndASingleColumn)
{
    TSheetTable table = SmallTable();
    table.Columns = 1;
    table.Rows = {{QStringLiteral("Вопрос")}};
    TRecordingSheet sheet;
    WriteSheetLayout(sheet, table);
    // One cell is never merged with itself.
    EXPECT_EQ(sheet.Merges, QStringList{"A2:A3"});
    // With one table row on row 5 and the gap on row 6, the footers move up to rows 7 and 8.
    EXPECT_EQ(sheet.Text("A7"), QStringLiteral("Первая строка"));
    EXPECT_EQ(sheet.Text("A8"), QStringLiteral("Вторая строка"));
}

TEST(SheetLayoutTest, TheWorkbookIsNamedBySheetAndTimeAndATooLargeOneIsRefused)
{
    QTemporaryDir dir;
    const QDateTime stamp(QDate(2026, 12, 14), QTime(10, 5, 7));
    const TSheetExport written = WriteSheetWorkbook(SmallTable(), dir.path(), stamp);
    // The file name is the sheet name followed by the stamp, with dashes in the time where colons
    // would be.
    EXPECT_EQ(written.Path, dir.filePath(QStringLiteral("Итоги 2026-12-14 10-05-07.xlsx")));
    EXPECT_TRUE(written.Error.isEmpty());
    const TXlsxSheet sheet = ReadXlsxSheet(written.Path);
    EXPECT_EQ(sheet.Name, QStringLiteral("Итоги"));
    EXPECT_EQ(sheet.Cells.at("B6").Text, QStringLiteral("Знатоки «Север»"));
    // D10 as the last cell confirms four columns and ten rows, the same area the recording sheet
    // saw.
    EXPECT_EQ(sheet.LastCell, QStringLiteral("D10"));

    TSheetTable wide = SmallTable();
    // One column past the limit is refused before anything is written. The error names the first
    // out-of-range column letter.
    wide.Columns = RavoPlatform::SheetMaxColumns + 1;
    const TSheetExport refused = WriteSheetWorkbook(wide, dir.path(), stamp.addSecs(1));
    EXPECT_TRUE(refused.Path.isEmpty());
    EXPECT_TRUE(refused.Error.contains(QStringLiteral("XFE"))) << refused.Error.toStdString();
    // FilesIn counts hidden files too, so a leftover partial file from the refused write would
    // also show here.
    EXPECT_EQ(FilesIn(dir.path()).size(), 1);

    TSheetTable slashed = SmallTable();
    // The slash is replaced by '-' in both the file name and the sheet name, so "+/-" becomes
    // "+--".
    slashed.SheetName = QStringLiteral("Итоги +/-");
    const TSheetExport renamed = WriteSheetWorkbook(slashed, dir.path(), stamp);
    EXPECT_EQ(renamed.Path, dir.filePath(QStringLiteral("Итоги +-- 2026-12-14 10-05-07.xlsx")));
    EXPECT_EQ(ReadXlsxSheet(renamed.Path).Name, QStringLiteral("Итоги +--"));

    // The target folder does not exist, so the write fails with an empty path and a non-empty
    // error.
    const TSheetExport failed = WriteSheetWorkbook(SmallTable(), dir.filePath("нет"), stamp);
    EXPECT_TRUE(failed.Path.isEmpty());
    EXPECT_FALSE(failed.Error.isEmpty());
}
