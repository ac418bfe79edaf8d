/*
 * Binds the output command. It recounts the main window's game, asks before writing results that
 * were counted only partway, then opens the output chooser with the tour results selected. The
 * chooser copies the game in its constructor, so it is built only after the count.
 */
#include "ravo/output/OutputCommands.h"

#include "core/model/RavoWWWUnit.h"
#include "platform/MessagePrompter.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/output/TFormPrint.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRavoServices.h"

namespace Ravo {

namespace {

const QString PartCountedText = QStringLiteral("Результаты подсчитаны только до вопроса %1.\nВывести эти результаты?");
const QString PartCountedCaption = QStringLiteral("Вывод результатов");

void ActOutResultExecute(IRavoWindow &main)
{
    TRavoDocument &document = main.Document();
    const TRavoServices services = main.Services();
    // When GetQT() is zero, the command does nothing at all: no count and no dialog.
    if (document.Game().GetQT() == 0)
        return;
    // The scorer's own output recounts the game shown, so that the grid shows what is written.
    document.Count();
    const quint16 last = document.LastQuestion();
    // When the count stopped short of GetQQ(), the user must confirm. For example, a last question
    // of 12 out of 36 puts 12 into the question, and any answer but Yes cancels.
    if (last != document.Game().GetQQ()
        && services.dialogs.OutDialog(PartCountedText.arg(last), PartCountedCaption, RavoPlatform::TButtons::YesNo)
               != RavoPlatform::TAnswer::Yes)
        return;
    // Made after Count(), so the game copy it takes in its constructor holds the fresh figures.
    TFormPrint form(main.DialogOwner(), services);
    form.SelectItem(rttTourResults);
    form.exec();
}

} // namespace

void BindOutputCommands(IRavoWindow &main)
{
    main.BindCommand(main.Actions().ActOutResult, [&main] { ActOutResultExecute(main); });
}

} // namespace Ravo
