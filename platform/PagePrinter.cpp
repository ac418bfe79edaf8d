#include "platform/PagePrinter.h"

#include "core/formats/GameFileName.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <optional>

namespace RavoPlatform {

namespace {

class TQtPagePrinter : public IPagePrinter
{
public:
    // Without a name source: the printer given.
    TQtPagePrinter(const QPrinterInfo &info, TPdfNameSource pdfName)
        : m_printer(info, QPrinter::HighResolution), m_pdf_name(std::move(pdfName))
    {
        if (m_pdf_name)
            m_printer.setOutputFormat(QPrinter::PdfFormat);
    }

    void SetLandscape(bool landscape) override
    {
        m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

    QSize PageSize() const override { return {m_printer.width(), m_printer.height()}; }

    TJobStart BeginJob() override
    {
        if (m_pdf_name) {
            const QString name = m_pdf_name();
            if (name.isEmpty())
                return TJobStart::Cancelled;
            m_printer.setOutputFileName(name);
        }
        m_painter.emplace();
        if (!m_painter->begin(&m_printer)) {
            m_painter.reset();
            return TJobStart::Failed;
        }
        return TJobStart::Started;
    }

    QPainter &Painter() override { return *m_painter; }

    bool NewPage() override { return m_printer.newPage(); }

    bool EndJob() override
    {
        const bool ended = m_painter && m_painter->end();
        m_painter.reset();
        return ended && m_printer.printerState() != QPrinter::Error;
    }

private:
    QPrinter m_printer;
    TPdfNameSource m_pdf_name;
    std::optional<QPainter> m_painter;
};

} // namespace

std::unique_ptr<IPagePrinter> CreateDefaultPrinter(TPdfNameSource pdfName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return CreatePdfPrinter(std::move(pdfName));
    return std::make_unique<TQtPagePrinter>(info, nullptr);
}

std::unique_ptr<IPagePrinter> CreatePdfPrinter(TPdfNameSource pdfName)
{
    return std::make_unique<TQtPagePrinter>(QPrinterInfo(), std::move(pdfName));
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
    const QString base = GameFileNameStem(baseName, QStringLiteral("Ravo"), stamp.size() + kNumberAndExtensionBytes);
    const QString stem = QDir(folder).filePath(base + stamp);
    QString name = stem + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral(" (%1).pdf").arg(n);
    return name;
}

} // namespace RavoPlatform
