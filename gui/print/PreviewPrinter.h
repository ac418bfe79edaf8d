#pragma once

// The printer of a print preview: the desktop's default printer, or, where there is none, a PDF
// file.

#include <QString>

#include <memory>

class QWidget;

namespace RavoPlatform {
class IFileChooser;
class IPagePrinter;
} // namespace RavoPlatform

// Without a default printer the pages of the table called name go into a PDF file: one the user
// names through the chooser when askForPdf, else, where nobody is there to name one, a new one in
// the documents folder. The chooser outlives the printer.
std::unique_ptr<RavoPlatform::IPagePrinter> CreatePreviewPrinter(QWidget *owner, RavoPlatform::IFileChooser &chooser,
                                                                  const QString &name, bool askForPdf);
