#include "platform/XlsxWorkbook.h"

#include "tests/support/core/XlsxReader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace RavoPlatform;

namespace {

QStringList FilesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(XlsxWorkbookTest, CellsFormatsMergesAndWidthsReadBackFromTheFile)
{
    QTemporaryDir dir;
    TXlsxWorkbook book(dir.path(), QStringLiteral("Итоги тура"));
    TSheetFormat title;
    title.Bold = true;
    title.Align = TSheetAlign::Centre;
    title.VerticalCentre = true;
    title.Wrap = true;
    TSheetFormat table;
    table.Align = TSheetAlign::Left;
    table.Border = true;
    book.MergeCells(1, 2, 12, 3, QStringLiteral("Кубок «Ёлки» 🎄"), title);
    book.SetCellText(1, 5, QStringLiteral("10"), table);
    book.SetCellText(26, 5, QStringLiteral("Ōsaka"), table);
    book.SetCellBlank(2, 5, table);
    book.SetColumnWidth(1, 20);
    const QString path = book.Save(QStringLiteral("Итоги тура 2026-12-14 10-00-00"));

    EXPECT_EQ(path, dir.filePath(QStringLiteral("Итоги тура 2026-12-14 10-00-00.xlsx")));
    EXPECT_EQ(FilesIn(dir), QStringList{QFileInfo(path).fileName()});
    const TXlsxSheet sheet = ReadXlsxSheet(path);
    ASSERT_TRUE(sheet.Read) << sheet.Error.toStdString();
    EXPECT_EQ(sheet.Name, QStringLiteral("Итоги тура"));
    EXPECT_EQ(sheet.Merges, QStringList{QStringLiteral("A2:L3")});
    const TXlsxCell &merged = sheet.Cells.at(QStringLiteral("A2"));
    EXPECT_EQ(merged.Text, QStringLiteral("Кубок «Ёлки» 🎄"));
    EXPECT_TRUE(merged.Bold && merged.Wrap);
    EXPECT_EQ(merged.Horizontal, QStringLiteral("center"));
    EXPECT_EQ(merged.Vertical, QStringLiteral("center"));
    EXPECT_EQ(merged.NumberFormat, QStringLiteral("@"));
    EXPECT_TRUE(sheet.Cells.at(QStringLiteral("L3")).Bold) << "every cell of a merged range takes its format";

    const TXlsxCell &number = sheet.Cells.at(QStringLiteral("A5"));
    EXPECT_TRUE(number.IsString);
    EXPECT_EQ(number.Text, QStringLiteral("10")) << "a number is kept as text, without a leading apostrophe";
    EXPECT_EQ(number.NumberFormat, QStringLiteral("@"));
    EXPECT_EQ(number.Horizontal, QStringLiteral("left"));
    EXPECT_TRUE(number.Border);
    EXPECT_FALSE(number.Bold);
    EXPECT_EQ(sheet.Cells.at(QStringLiteral("Z5")).Text, QStringLiteral("Ōsaka"));
    const TXlsxCell &blank = sheet.Cells.at(QStringLiteral("B5"));
    EXPECT_FALSE(blank.IsString);
    EXPECT_TRUE(blank.Border);
    EXPECT_NEAR(sheet.Widths.at(1), 20, 1);
}

TEST(XlsxWorkbookTest, ATakenNameMovesOnAndNothingIsReplaced)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 2; ++i) {
        TXlsxWorkbook book(dir.path(), QStringLiteral("Лист"));
        book.SetCellText(1, 1, QString::number(i), {});
        paths << book.Save(QStringLiteral("Лист"));
    }
    EXPECT_EQ(paths, (QStringList{dir.filePath(QStringLiteral("Лист.xlsx")), dir.filePath(QStringLiteral("Лист (2).xlsx"))}));
    EXPECT_EQ(ReadXlsxSheet(paths[0]).Cells.at(QStringLiteral("A1")).Text, QStringLiteral("0"));
    EXPECT_EQ(ReadXlsxSheet(paths[1]).Cells.at(QStringLiteral("A1")).Text, QStringLiteral("1"));
}

TEST(XlsxWorkbookTest, AFailedOrUnsavedWorkbookLeavesNoFile)
{
    QTemporaryDir dir;
    {
        TXlsxWorkbook tooLong(dir.path(), QStringLiteral("Лист"));
        tooLong.SetCellText(1, 1, QString(SheetMaxText + 1, QLatin1Char('x')), {});
        tooLong.SetCellText(1, 2, QStringLiteral("после ошибки"), {});
        EXPECT_TRUE(tooLong.Save(QStringLiteral("Лист")).isEmpty());
        EXPECT_TRUE(tooLong.ErrorText().contains(QStringLiteral("32767")));
        TXlsxWorkbook outside(dir.path(), QStringLiteral("Лист"));
        outside.SetCellText(SheetMaxColumns + 1, 1, QStringLiteral("x"), {});
        EXPECT_TRUE(outside.Save(QStringLiteral("Лист")).isEmpty());
        TXlsxWorkbook unsaved(dir.path(), QStringLiteral("Лист"));
        unsaved.SetCellText(1, 1, QStringLiteral("x"), {});
    }
    EXPECT_TRUE(FilesIn(dir).isEmpty()) << FilesIn(dir).join(QLatin1Char(' ')).toStdString();

    TXlsxWorkbook missing(dir.filePath(QStringLiteral("нет/папки")), QStringLiteral("Лист"));
    missing.SetCellText(1, 1, QStringLiteral("x"), {});
    EXPECT_TRUE(missing.Save(QStringLiteral("Лист")).isEmpty());
    EXPECT_TRUE(missing.ErrorText().contains(QStringLiteral("нет/папки")));
    TXlsxWorkbook nowhere(QString(), QStringLiteral("Лист"));
    EXPECT_TRUE(nowhere.Save(QStringLiteral("Лист")).isEmpty());
}

TEST(XlsxWorkbookTest, SheetNamesKeepTheSpreadsheetRules)
{
    const struct
    {
        QString name;
        QString valid;
    } cases[] = {
        {QStringLiteral("Итоговая таблица (+/-)"), QStringLiteral("Итоговая таблица (+--)")},
        {QStringLiteral("a[b]c:d*e?f\\g"), QStringLiteral("a-b-c-d-e-f-g")},
        {QStringLiteral("'Кубок'"), QStringLiteral("Кубок")},
        {QString(40, QChar(u'Ж')), QString(31, QChar(u'Ж'))},
        {QStringLiteral("''"), QStringLiteral("Лист1")},
        {QString(), QStringLiteral("Лист1")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ValidSheetName(c.name, QStringLiteral("Лист1")), c.valid) << c.name.toStdString();
}
