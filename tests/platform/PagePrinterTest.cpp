/*
 * Tests the PDF printer from CreatePdfPrinter and the naming of generated PDF files. The printer
 * is given a callback that supplies the output path, and BeginJob asks it for the path. Pages are
 * drawn through Painter, with NewPage between them, and EndJob finishes the file. Results are read
 * back from disk with PdfPageCount and PdfPageText. Other tests cover an empty name, a missing
 * folder and a size limit, each with its Reason text, and the names GeneratedPdfName produces
 * under a temporary home.
 */
#include "platform/PagePrinter.h"

#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"
#include "tests/support/core/PdfText.h"
#include "tests/support/core/TemporaryHome.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PagePrinterTest, ThePdfPrinterWritesOnePagePerSheetInTheOrientationSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    auto printer = RavoPlatform::CreatePdfPrinter([path] { return path; });
    const QSize portrait = printer->PageSize();
    printer->SetLandscape(true);
    const QSize landscape = printer->PageSize();
    EXPECT_GT(portrait.height(), portrait.width());
    // Landscape swaps the two sides exactly. For example, a portrait size of 595×842 becomes
    // 842×595.
    EXPECT_EQ(landscape, portrait.transposed());

    ASSERT_EQ(printer->BeginJob(), RavoPlatform::TJobStart::Started);
    for (int page = 1; page <= 3; ++page) {
        // NewPage is called only between pages, so three pages take two calls.
        if (page > 1) {
            ASSERT_TRUE(printer->NewPage());
        }
        printer->Painter().setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
        printer->Painter().drawText(QPoint(200, 400), QStringLiteral("Лист %1").arg(page));
    }
    ASSERT_TRUE(printer->EndJob());
    EXPECT_EQ(PdfPageCount(path), 3);
    // Pages are counted from 1 here, so page 2 holds the text drawn in the second pass.
    EXPECT_TRUE(PdfPageText(path, 2).contains(QStringLiteral("Лист 2")));
}

TEST(PagePrinterTest, NoFileNameCancelsAndAnUnwritableOneFails)
{
    QTemporaryDir dir;
    // An empty path from the callback means the user gave no name, and the job is cancelled rather
    // than failed.
    auto cancelled = RavoPlatform::CreatePdfPrinter([] { return QString(); });
    EXPECT_EQ(cancelled->BeginJob(), RavoPlatform::TJobStart::Cancelled);
    // The folder "missing" is never created, so the file cannot be opened.
    const QString missing = dir.filePath(QStringLiteral("missing/out.pdf"));
    auto failing = RavoPlatform::CreatePdfPrinter([missing] { return missing; });
    EXPECT_EQ(failing->BeginJob(), RavoPlatform::TJobStart::Failed);
    EXPECT_EQ(failing->OutputFile(), missing);
    EXPECT_EQ(failing->Reason(), QStringLiteral("такой папки нет"));
    // A job that never started cannot end, and no file is created at the path.
    EXPECT_FALSE(failing->EndJob());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A job that the disk cuts short leaves the old file whole, or no file where there was none, and
// no part of the new one beside them.
TEST(PagePrinterTest, AJobCutShortByAFullDiskLeavesTheOldFileOrNoneAndSaysWhy)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.pdf"));
    ASSERT_TRUE(WriteFileBytes(old, "old"));
    const QString fresh = dir.filePath(QStringLiteral("new.pdf"));
    for (const QString &path : {old, fresh}) {
        auto printer = RavoPlatform::CreatePdfPrinter([path] { return path; });
        // A file size cap of 2048 bytes, held for this job only. Three pages of embedded-font text
        // exceed it, so EndJob must fail.
        const FileSizeLimit fullDisk(2048);
        ASSERT_TRUE(fullDisk.IsSet());
        ASSERT_EQ(printer->BeginJob(), RavoPlatform::TJobStart::Started);
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                printer->NewPage();
            printer->Painter().setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
            printer->Painter().drawText(QPoint(200, 400), QStringLiteral("Лист %1").arg(page));
        }
        EXPECT_FALSE(printer->EndJob()) << path.toStdString();
        // The suffix saying the old file was not changed appears only when a file already stood at
        // the path.
        EXPECT_EQ(printer->Reason(), QStringLiteral("файл больше, чем позволено")
                                         + (path == old ? QStringLiteral("; старый файл не изменен") : QString()));
    }
    EXPECT_EQ(ReadFileBytes(old), QByteArray("old"));
    // Hidden files are listed too, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")});
}

TEST(PagePrinterTest, GeneratedNamesAreNewPdfFilesInTheDocumentsFolder)
{
    // A home without user-dirs.dirs: the documents folder is the default one.
    const TTemporaryHome home;
    ASSERT_TRUE(home.IsValid());
    // The '/' in the title cannot appear in a file name and becomes '-'. Something follows the
    // title before ".pdf".
    const QString first = RavoPlatform::GeneratedPdfName(QStringLiteral("Кубок 1/8"));
    EXPECT_TRUE(first.startsWith(home.Root() + QStringLiteral("/Documents/Кубок 1-8 "))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(".pdf")));
    // Creating the first file makes the next generated name differ from it.
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = RavoPlatform::GeneratedPdfName(QStringLiteral("Кубок 1/8"));
    EXPECT_NE(second, first);
    // An empty title falls back to the program's name.
    EXPECT_TRUE(RavoPlatform::GeneratedPdfName(QString()).contains(QStringLiteral("/Ravo ")));
}
