#include "LeaderOutputCommands.h"

#include "RavoFLUnit.h"
#include "TFormPrint.h"
#include "TFormResultOptions.h"
#include "TFormResults.h"
#include "TLeaderActions.h"
#include "TLeaderDocument.h"
#include "TMainWindowFrame.h"
#include "UrlOpener.h"

namespace Leader {

namespace {

void ActOutResultExecute(const TLeaderOutputParts &parts)
{
    TLeaderDocument &document = parts.document;
    if (document.Game().GetQT() == 0)
        return;
    document.Recount();
    static RavoPlatform::TDesktopUrlOpener opener;
    TLeaderOutputEnv env;
    env.chooser = &parts.chooser;
    env.opener = &opener;
    env.runCount = [&document] { document.RunCount(); };
    TFormPrint form(&parts.frame, parts.services, env);
    form.exec();
}

} // namespace

void BindLeaderOutputCommands(const TLeaderOutputParts &parts)
{
    const TLeaderActions &a = parts.actions;
    TMainWindowFrame &frame = parts.frame;
    frame.BindCommand(a.ActOutResult, [parts] { ActOutResultExecute(parts); });
    frame.BindCommand(a.ActScrResults, [parts] {
        TFormResults form(&parts.frame, parts.services, parts.document.Tab());
        form.exec();
    });
    frame.BindCommand(a.ActOutputSettings, [&frame] {
        TFormResultOptions form(&frame, frame.Dialogs(), {});
        form.exec();
        frame.OutTable();
    });
}

} // namespace Leader
