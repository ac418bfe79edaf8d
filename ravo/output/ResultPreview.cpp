#include "ravo/output/ResultPreview.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "gui/print/PreviewPrinter.h"
#include "gui/print/TFormPreview.h"
#include "platform/PagePrinter.h"
#include "ravo/output/CountedSource.h"
#include "ravo/output/pages/ResultPages.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

#include <functional>

namespace Ravo {

namespace {

// The preview of the table over its own copy of the game, counted as the window shows it; without
// a default printer it prints into a PDF file the user names, or, where nobody is there to name
// one, into a new one in the documents folder.
void RunOnPreview(QWidget *owner, const TRavoServices &services, TResultTableType type,
                  const IChampionshipResults *champ, bool askForPdf, const std::function<void(TFormPreview &)> &use)
{
    const TCountedSource counted = CountedSource(services, champ);
    TResultPages pages(type, counted.source, services.dialogs.Settings().GetIntParameter(RavoKeys::ChampGames));
    const QString name = type == rttChampionship && champ ? champ->ChampName() : counted.game->GetGameName();
    const auto printer = CreatePreviewPrinter(owner, services.files, name, askForPdf);
    TFormPreview preview(owner, services.dialogs, services.files, pages, *printer, QStringLiteral("preview.html"));
    use(preview);
}

} // namespace

void ShowResultPreview(QWidget *owner, const TRavoServices &services, TResultTableType type,
                       const IChampionshipResults *champ)
{
    RunOnPreview(owner, services, type, champ, true, [](TFormPreview &preview) { preview.exec(); });
}

void PrintResultTable(QWidget *owner, const TRavoServices &services, TResultTableType type, bool landscape)
{
    RunOnPreview(owner, services, type, nullptr, false, [landscape](TFormPreview &preview) {
        if (preview.Prepare(landscape))
            preview.PrintAllButtonClick();
    });
}

} // namespace Ravo
