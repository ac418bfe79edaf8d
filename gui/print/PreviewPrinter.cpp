/*
 * Gives CreateDefaultPrinter a callback that yields a PDF path. Without askForPdf the path is a
 * generated name. With it, the path is the user's choice from a save dialog, or an empty string
 * when nothing is chosen. The callback holds the chooser by reference.
 */
#include "gui/print/PreviewPrinter.h"

#include "core/formats/GameFileName.h"
#include "platform/FileChooser.h"
#include "platform/PagePrinter.h"

std::unique_ptr<RavoPlatform::IPagePrinter> CreatePreviewPrinter(QWidget *owner, RavoPlatform::IFileChooser &chooser,
                                                                  const QString &name, bool askForPdf)
{
    return RavoPlatform::CreateDefaultPrinter([owner, &chooser, name, askForPdf] {
        if (!askForPdf)
            return RavoPlatform::GeneratedPdfName(name);
        RavoPlatform::TFileRequest request;
        request.title = QStringLiteral("Печать в файл PDF");
        request.filters = {{QStringLiteral("Документы PDF"), {QStringLiteral("pdf")}}};
        request.defaultSuffix = QStringLiteral("pdf");
        // An unnamed table suggests no file name; otherwise the suggestion is the stem
        // GameFileNameStem makes from the name, plus ".pdf".
        request.fileName = name.isEmpty() ? QString() : GameFileNameStem(name, QStringLiteral("Ravo"), 4) + QStringLiteral(".pdf");
        const auto choice = chooser.ChooseSaveFile(owner, request);
        return choice ? choice->fileName : QString();
    });
}
