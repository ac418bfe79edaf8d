#pragma once

// The printer the print preview prints on: the desktop's default printer or, where there is
// none, a PDF file. Tests give the PDF printer a file of their own.

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPainter;

namespace RavoPlatform {

enum class TJobStart { Started, Cancelled, Failed };

class IPagePrinter
{
public:
    virtual ~IPagePrinter() = default;
    virtual void SetLandscape(bool landscape) = 0;
    // The printable page in device pixels, in the orientation set.
    virtual QSize PageSize() const = 0;
    // Starts a job; its first page is the one drawn on Painter(). Cancelled when the user chose
    // no file to print to.
    virtual TJobStart BeginJob() = 0;
    virtual QPainter &Painter() = 0;
    virtual bool NewPage() = 0;
    // Ends the job: false when it could not be completed.
    virtual bool EndJob() = 0;
    // The file the pages go into; empty for a printer.
    virtual QString OutputFile() const = 0;
    // Why the last job could not be begun or completed, in Russian; empty when the system did not
    // say.
    virtual QString Reason() const = 0;
};

// Asks for the name of the PDF file to print to; empty: the user cancelled.
using TPdfNameSource = std::function<QString()>;

// The default CUPS printer; without one, a PDF file named by pdfName when the job begins.
std::unique_ptr<IPagePrinter> CreateDefaultPrinter(TPdfNameSource pdfName);
// A PDF file, written as every file of the programs is: whole into a new file beside, which takes
// the name only when the job is complete, so a failed job leaves the old file or none.
std::unique_ptr<IPagePrinter> CreatePdfPrinter(TPdfNameSource pdfName);

// Where printing without a person goes when there is no printer: a new PDF file named after
// baseName in the user's documents folder.
QString GeneratedPdfName(const QString &baseName);

} // namespace RavoPlatform
