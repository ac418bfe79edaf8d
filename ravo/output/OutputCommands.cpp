#include "OutputCommands.h"

#include "MessagePrompter.h"
#include "RavoWWWUnit.h"
#include "TFormMain.h"
#include "TFormPrint.h"
#include "TMainActions.h"

namespace {

const QString PartCountedText = QStringLiteral("Результаты подсчитаны только до вопроса %1.\nВывести эти результаты?");
const QString PartCountedCaption = QStringLiteral("Вывод результатов");

void ActOutResultExecute(TFormMain &main)
{
    if (main.Game().GetQT() == 0)
        return;
    // The count command takes the last question from its box, recounts and rebuilds the grid.
    main.RunCountAction();
    if (main.QRes != main.Game().GetQQ()
        && main.OutDialog(PartCountedText.arg(main.QRes), PartCountedCaption, RavoPlatform::ButtonsYesNo)
               != RavoPlatform::AnswerYes)
        return;
    TFormPrint form(&main, main);
    form.SelectItem(rttTourResults);
    form.exec();
}

} // namespace

void BindOutputCommands(TFormMain &main)
{
    main.BindCommand(main.Actions().ActOutResult, [&main] { ActOutResultExecute(main); });
}
