/*
 * Exercises TXlsxWorkbook from cell edits to the saved file, then reads the file back with
 * ReadXlsxSheet to check texts, formats, merges and widths. Other tests cover how a taken file
 * name is handled, that a failed, killed or unsaved book leaves no file in its folder, the
 * sheet-name rules of ValidSheetName, and IsWholeWorkbook on zip archives built by hand with
 * minizip. The size-limit and full-folder cases let the system make a save fail. The full-folder
 * and killed-export cases rerun the test in a child process, which an environment variable
 * switches onto its other branch.
 */
#include "platform/XlsxWorkbook.h"

#include "tests/support/core/ChildTest.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"
#include "tests/support/core/XlsxReader.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <minizip/zip.h>

#include <csignal>
#include <utility>
#include <vector>

using namespace RavoPlatform;

namespace {

QStringList FilesIn(const QString &folder)
{
    // Hidden and System are included so that a leftover dot-named temporary file such as
    // ".ravo-….tmp" is counted too.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QStringList FilesIn(const QTemporaryDir &dir)
{
    return FilesIn(dir.path());
}

// 5000 cells, each of 24 random letters: a sheet whose parts are larger than its file.
void FillLargeSheet(TXlsxWorkbook &book)
{
    // The fixed seed gives the same sheet on every run. bounded(32) added to Cyrillic small a
    // spans the 32 letters up to U+044F.
    QRandomGenerator random(7);
    for (int row = 1; row <= 100; ++row)
        for (int column = 1; column <= 50; ++column) {
            QString text;
            for (int i = 0; i < 24; ++i)
                text += QChar(u'а' + random.bounded(32));
            book.SetCellText(column, row, text, {});
        }
}

using TZipEntries = std::vector<std::pair<QByteArray, QByteArray>>;

// The entries stored unpacked, so that their bytes can be found in the file.
void WriteZip(const QString &path, const TZipEntries &entries)
{
    // APPEND_STATUS_CREATE starts a new archive at the path rather than adding to one.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto &[name, content] : entries) {
        // Method 0 and level 0 store each entry unpacked. The ASSERTs return from this helper
        // only, not from the calling test.
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, content.constData(), unsigned(content.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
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
    // The arguments run column, row, column, row: columns 1 to 12 over rows 2 to 3 read back below
    // as "A2:L3".
    book.MergeCells(1, 2, 12, 3, QStringLiteral("Кубок «Ёлки» 🎄"), title);
    book.SetCellText(1, 5, QStringLiteral("10"), table);
    // Column 26 is Z, and the non-ASCII text checks that it survives the shared strings.
    book.SetCellText(26, 5, QStringLiteral("Ōsaka"), table);
    book.SetCellBlank(2, 5, table);
    book.SetColumnWidth(1, 20);
    // Save appends ".xlsx" to the given base name and returns the full path, or an empty string on
    // failure.
    const QString path = book.Save(QStringLiteral("Итоги тура 2026-12-14 10-00-00"));

    EXPECT_EQ(path, dir.filePath(QStringLiteral("Итоги тура 2026-12-14 10-00-00.xlsx")));
    // Exactly one file is left after a save: no temporary file or unpacked parts stay beside the
    // book.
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
    // Widths are read back with a tolerance of one unit.
    EXPECT_NEAR(sheet.Widths.at(1), 20, 1);
}

TEST(XlsxWorkbookTest, ATakenNameMovesOnAndNothingIsReplaced)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 2; ++i) {
        TXlsxWorkbook book(dir.path(), QStringLiteral("Лист"));
        book.SetCellText(1, 1, QString::number(i), {});
        // Both books use the same base name. The second becomes "Лист (2).xlsx", and the checks
        // below show the first file keeps its own "0".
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
        // One character past SheetMaxText. The cell added after it must not clear the error, so
        // Save still fails and the message names the 32767 limit.
        tooLong.SetCellText(1, 1, QString(SheetMaxText + 1, QLatin1Char('x')), {});
        tooLong.SetCellText(1, 2, QStringLiteral("после ошибки"), {});
        EXPECT_TRUE(tooLong.Save(QStringLiteral("Лист")).isEmpty());
        EXPECT_TRUE(tooLong.ErrorText().contains(QStringLiteral("32767")));
        TXlsxWorkbook outside(dir.path(), QStringLiteral("Лист"));
        outside.SetCellText(SheetMaxColumns + 1, 1, QStringLiteral("x"), {});
        EXPECT_TRUE(outside.Save(QStringLiteral("Лист")).isEmpty());
        TXlsxWorkbook unsaved(dir.path(), QStringLiteral("Лист"));
        // A book that is never saved must leave no file when it is destroyed.
        unsaved.SetCellText(1, 1, QStringLiteral("x"), {});
    }
    EXPECT_TRUE(FilesIn(dir).isEmpty()) << FilesIn(dir).join(QLatin1Char(' ')).toStdString();

    // The folder does not exist, and the error text must name it.
    TXlsxWorkbook missing(dir.filePath(QStringLiteral("нет/папки")), QStringLiteral("Лист"));
    missing.SetCellText(1, 1, QStringLiteral("x"), {});
    EXPECT_TRUE(missing.Save(QStringLiteral("Лист")).isEmpty());
    EXPECT_TRUE(missing.ErrorText().contains(QStringLiteral("нет/папки")));
    // An empty folder path with no cells also fails and returns an empty path.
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

// libxlsxwriter packs a part that a write limit cut short as it is, with a checksum that fits, and
// says nothing: the book is refused when it is read back, with the system's reason, and nothing
// is left, not even the parts or the temporary file.
TEST(XlsxWorkbookTest, AFileSizeLimitFailsWithTheSystemsReasonAndLeavesNothing)
{
    QTemporaryDir dir;
    TXlsxWorkbook book(dir.path(), QStringLiteral("Лист"));
    // 5000 cells of 24 letters each, so the packed parts exceed the 20000-byte limit set below.
    FillLargeSheet(book);
    QString path;
    {
        // The limit holds only inside this block and is lifted before the folder is listed.
        const FileSizeLimit limit(20000);
        ASSERT_TRUE(limit.IsSet());
        path = book.Save(QStringLiteral("Лист"));
    }
    EXPECT_TRUE(path.isEmpty());
    // The error text must be the system's reason together with the folder, as formatted here.
    EXPECT_EQ(book.ErrorText(), QStringLiteral("файл больше, чем позволено (папка \"%1\")").arg(dir.path()));
    EXPECT_TRUE(FilesIn(dir).isEmpty()) << FilesIn(dir).join(QLatin1Char(' ')).toStdString();
}

// The book's folder is full: its parts wait there, not in the system's temporary folder. The
// failure leaves the folder as empty as it was, so that a small book fits there afterwards.
TEST(XlsxWorkbookTest, AFullFolderFailsWithTheSystemsReasonAndLeavesNothing)
{
    // Empty in the parent run: the test then mounts a 64 KiB file system, reruns itself in a child
    // with the variable naming it, and only checks the child's result.
    const QString smallFolder = qEnvironmentVariable("RAVO_SMALL_FOLDER");
    if (smallFolder.isEmpty()) {
        const TSmallFolderRun run(QStringLiteral("RAVO_SMALL_FOLDER"), 64 * 1024);
        if (!run.Impossible().isEmpty())
            GTEST_SKIP() << "no small file system can be mounted here: " << run.Impossible().toStdString();
        EXPECT_TRUE(run.Passed()) << run.Output().toStdString();
        return;
    }
    TXlsxWorkbook large(smallFolder, QStringLiteral("Лист"));
    FillLargeSheet(large);
    // The large sheet cannot fit in 64 KiB.
    EXPECT_TRUE(large.Save(QStringLiteral("Большой")).isEmpty());
    EXPECT_EQ(large.ErrorText(), QStringLiteral("на диске не осталось места (папка \"%1\")").arg(smallFolder));
    EXPECT_TRUE(FilesIn(smallFolder).isEmpty()) << FilesIn(smallFolder).join(QLatin1Char(' ')).toStdString();

    TXlsxWorkbook small(smallFolder, QStringLiteral("Лист"));
    small.SetCellText(1, 1, QStringLiteral("Альфа"), {});
    // The second save succeeds only if the failed save freed all the space it had taken.
    EXPECT_EQ(small.Save(QStringLiteral("Малый")), QDir(smallFolder).filePath(QStringLiteral("Малый.xlsx")));
}

// An export killed on the way leaves its temporary file, which nothing else takes for its own;
// the next export in that folder removes it.
TEST(XlsxWorkbookTest, TheNextExportRemovesWhatAKilledOneLeft)
{
    // Set only in the child, which creates a book with one cell and kills itself without saving,
    // so no destructor runs.
    const QString killedIn = qEnvironmentVariable("RAVO_KILLED_EXPORT");
    if (!killedIn.isEmpty()) {
        TXlsxWorkbook book(killedIn, QStringLiteral("Лист"));
        book.SetCellText(1, 1, QStringLiteral("Альфа"), {});
        std::raise(SIGKILL);
    }
    QTemporaryDir dir;
    const TChildTest killed = RunTestInChild(QStringLiteral("RAVO_KILLED_EXPORT"), dir.path());
    ASSERT_TRUE(killed.crashed) << killed.output.toStdString();
    const QStringList left = FilesIn(dir);
    // The child leaves exactly one file, the book's temporary file, which exists before any Save.
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(QStringLiteral(".ravo-")) && left[0].endsWith(QStringLiteral(".tmp")))
        << left[0].toStdString();

    TXlsxWorkbook next(dir.path(), QStringLiteral("Лист"));
    next.SetCellText(1, 1, QStringLiteral("Бета"), {});
    EXPECT_FALSE(next.Save(QStringLiteral("Лист")).isEmpty());
    // After the next save only the new book is listed; the killed export's temporary file is gone.
    EXPECT_EQ(FilesIn(dir), QStringList{QStringLiteral("Лист.xlsx")});
}

TEST(XlsxWorkbookTest, TheReadBackRefusesABookWithAPartCutOrAChecksumWrong)
{
    const QByteArray types = "<?xml version=\"1.0\"?><Types><Default Extension=\"xml\"/></Types>";
    const QByteArray strings = "<sst count=\"1\"><si><t>Альфа и Бета</t></si></sst>";
    // A binary entry that holds "<si>" in its bytes, so the whole case below passes only if such
    // an entry is not taken for broken XML.
    const QByteArray picture("\x89PNG\r\n\x1a\n<si>", 12);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    const struct
    {
        const char *what;
        TZipEntries entries;
        bool whole;
    } cases[] = {
        {"whole, a picture besides",
         {{"[Content_Types].xml", types}, {"xl/sharedStrings.xml", strings}, {"xl/media/a.png", picture}},
         true},
        {"shared strings cut", {{"[Content_Types].xml", types}, {"xl/sharedStrings.xml", strings.left(30)}}, false},
        {"relations cut", {{"_rels/.rels", types.chopped(3)}}, false},
        {"a second root", {{"xl/workbook.xml", types + "<Types/>"}}, false},
        {"no entry", {}, false},
    };
    for (const auto &c : cases) {
        // WriteZip creates a fresh archive anyway. Removing first keeps a case from seeing the
        // previous one's file if creation fails.
        QFile::remove(path);
        WriteZip(path, c.entries);
        EXPECT_EQ(IsWholeWorkbook(path), c.whole) << c.what;
    }

    WriteZip(path, {{"[Content_Types].xml", types}, {"xl/sharedStrings.xml", strings}});
    const QByteArray bytes = ReadFileBytes(path);
    QByteArray wrongChecksum = bytes;
    // The entries are stored unpacked, so the text is present in the file bytes. Changing one
    // letter breaks the stored checksum while keeping every length the same.
    wrongChecksum.replace(QByteArray("Бета"), QByteArray("Вета"));
    ASSERT_NE(wrongChecksum, bytes);
    ASSERT_TRUE(WriteFileBytes(path, wrongChecksum));
    EXPECT_FALSE(IsWholeWorkbook(path)) << "checksum";
    // Dropping the last 10 bytes cuts into the archive's ending records.
    ASSERT_TRUE(WriteFileBytes(path, bytes.chopped(10)));
    EXPECT_FALSE(IsWholeWorkbook(path)) << "the file cut";
    EXPECT_FALSE(IsWholeWorkbook(dir.filePath(QStringLiteral("none.xlsx"))));
}
