/*
 * Two page printers share one job protocol: SetLandscape, then PageSize and BeginJob, drawing on
 * Painter() with NewPage between pages, then EndJob. One drives the desktop's QPrinter. The other
 * streams a QPdfWriter through a QIODevice adapter into a file writer that keeps the result only
 * when it is committed. CreateDefaultPrinter picks the desktop printer when a default exists and
 * the PDF printer otherwise. GeneratedPdfName builds an unused, time-stamped PDF path in the
 * documents folder, or in the home folder when there is none.
 */
#include "platform/PagePrinter.h"

#include "core/formats/FileWriter.h"
#include "core/formats/GameFileName.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <optional>

namespace RavoPlatform {

namespace {

class TQtPagePrinter : public IPagePrinter
{
public:
    // HighResolution takes the printer's own resolution, so PageSize reports device pixels at that
    // resolution.
    explicit TQtPagePrinter(const QPrinterInfo &info) : m_printer(info, QPrinter::HighResolution) {}

    void SetLandscape(bool landscape) override
    {
        m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    QSize PageSize() const override { return {m_printer.width(), m_printer.height()}; }

    TJobStart BeginJob() override
    {
        m_painter.emplace();
        // On a failed begin the painter is dropped at once, so a later EndJob returns false
        // without ending a painter that never began.
        if (!m_painter->begin(&m_printer)) {
            m_painter.reset();
            return TJobStart::Failed;
        }
        return TJobStart::Started;
    }

    // Valid only between a Started BeginJob and EndJob: the optional is dereferenced unchecked.
    QPainter &Painter() override { return *m_painter; }

    bool NewPage() override { return m_printer.newPage(); }

    bool EndJob() override
    {
        const bool ended = m_painter && m_painter->end();
        m_painter.reset();
        // A painter that ended can still leave the printer in its error state, and that counts as
        // a failed job.
        return ended && m_printer.printerState() != QPrinter::Error;
    }

    QString OutputFile() const override { return {}; }
    QString Reason() const override { return {}; }

private:
    QPrinter m_printer;
    std::optional<QPainter> m_painter;
};

// The document's bytes go through the file writer as they come.
class TPdfFile : public QIODevice
{
public:
    explicit TPdfFile(const QString &fileName) : m_file(fileName) {}

    // The file writer opens first, and the device is marked open only after it, so QPdfWriter
    // never writes into a device whose file is not ready.
    bool Begin() { return m_file.Open() && open(QIODevice::WriteOnly); }
    bool Commit()
    {
        // Closing first ends the device's writes before the file is committed.
        close();
        return m_file.Commit();
    }
    QString Reason() const { return m_file.Reason(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A failed file write is reported as -1, which QIODevice passes back to the PDF writer as a
    // failed write.
    qint64 writeData(const char *data, qint64 size) override { return m_file.Write(data, size) ? size : -1; }

private:
    TFileWriter m_file;
};

// The page of a PDF printout: A4 with margins of 10 mm at 1200 dots per inch, as the desktop's
// print-to-file gives it.
constexpr int kPdfResolution = 1200;

class TPdfPagePrinter : public IPagePrinter
{
public:
    explicit TPdfPagePrinter(TPdfNameSource pdfName)
        : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
          m_pdf_name(std::move(pdfName))
    {
    }

    // Only the stored layout changes; it reaches the PDF writer in BeginJob, so the orientation
    // must be set before the job begins.
    void SetLandscape(bool landscape) override
    {
        m_layout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    // The paint rectangle inside the margins at 1200 dpi: A4 portrait is 190 by 277 mm inside its
    // 10 mm margins, about 8976 by 13087 pixels, and landscape swaps them.
    QSize PageSize() const override { return m_layout.paintRectPixels(kPdfResolution).size(); }

    TJobStart BeginJob() override
    {
        // The name is asked anew for every job, and an empty answer cancels before any file is
        // opened.
        m_file_name = m_pdf_name();
        if (m_file_name.isEmpty())
            return TJobStart::Cancelled;
        m_reason.clear();
        m_file.emplace(m_file_name);
        if (!m_file->Begin()) {
            // The reason is copied before the writer that holds it is destroyed.
            m_reason = m_file->Reason();
            m_file.reset();
            return TJobStart::Failed;
        }
        m_writer.emplace(&*m_file);
        // Resolution and layout are set before the painter begins, because the first page is
        // started with them.
        m_writer->setResolution(kPdfResolution);
        m_writer->setPageLayout(m_layout);
        m_painter.emplace();
        if (!m_painter->begin(&*m_writer)) {
            // Dropping the file uncommitted leaves no new file, and Reason stays empty.
            Discard();
            return TJobStart::Failed;
        }
        return TJobStart::Started;
    }

    QPainter &Painter() override { return *m_painter; }

    bool NewPage() override { return m_writer->newPage(); }

    bool EndJob() override
    {
        // Teardown runs painter, then writer, then commit, so nothing writes into the file after
        // it is committed.
        const bool ended = m_painter && m_painter->end();
        m_painter.reset();
        m_writer.reset();
        // Without an ended painter the file is dropped uncommitted, and the old file stays as it
        // was.
        const bool written = ended && m_file && m_file->Commit();
        // The reason is read after the commit attempt, so the reason for a failed commit is kept.
        if (m_file)
            m_reason = m_file->Reason();
        m_file.reset();
        return written;
    }

    // Kept after EndJob, so a caller can name the file just written.
    QString OutputFile() const override { return m_file_name; }
    QString Reason() const override { return m_reason; }

private:
    // The file writer drops what it wrote unless committed.
    void Discard()
    {
        m_painter.reset();
        m_writer.reset();
        m_file.reset();
    }

    QPageLayout m_layout;
    TPdfNameSource m_pdf_name;
    QString m_file_name;
    QString m_reason;
    // In the order they are made: each goes before the one it writes into.
    std::optional<TPdfFile> m_file;
    // Declared after m_file and before m_painter, so destruction runs painter, writer, file, each
    // going before what it writes into.
    std::optional<QPdfWriter> m_writer;
    std::optional<QPainter> m_painter;
};

} // namespace

std::unique_ptr<IPagePrinter> CreateDefaultPrinter(TPdfNameSource pdfName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer, printing goes to a PDF named by the same source.
    if (info.isNull())
        return CreatePdfPrinter(std::move(pdfName));
    return std::make_unique<TQtPagePrinter>(info);
}

std::unique_ptr<IPagePrinter> CreatePdfPrinter(TPdfNameSource pdfName)
{
    return std::make_unique<TPdfPagePrinter>(std::move(pdfName));
}

namespace {
// " (99999).pdf"
constexpr qsizetype kNumberAndExtensionBytes = 12;
} // namespace

QString GeneratedPdfName(const QString &baseName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    // Room for the stamp, a number that tells two printouts of one second apart and the extension.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral(" yyyy-MM-dd HH-mm-ss"));
    // The stamp is 20 characters, so 32 are reserved after the base name for stamp, number and
    // extension.
    const QString base = GameFileNameStem(baseName, QStringLiteral("Ravo"), stamp.size() + kNumberAndExtensionBytes);
    const QString stem = QDir(folder).filePath(base + stamp);
    QString name = stem + QStringLiteral(".pdf");
    // A name already taken gets a number from 2: stem.pdf, then stem (2).pdf, stem (3).pdf, until
    // a free name turns up.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral(" (%1).pdf").arg(n);
    return name;
}

} // namespace RavoPlatform
