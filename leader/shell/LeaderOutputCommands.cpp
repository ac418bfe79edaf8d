#include "LeaderOutputCommands.h"

#include "RavoFLUnit.h"
#include "TFormMain.h"
#include "TFormPrint.h"
#include "TFormResultOptions.h"
#include "TFormResults.h"
#include "TLeaderActions.h"
#include "UrlOpener.h"

#include <QTabBar>

namespace Leader {

namespace {

void ActOutResultExecute(TFormMain &main)
{
    if (main.Game().GetQT() == 0)
        return;
    main.ActCountExecute();
    static RavoPlatform::TDesktopUrlOpener opener;
    TLeaderOutputEnv env;
    env.chooser = &main.FileChooser();
    env.opener = &opener;
    env.runCount = [&main] { main.ActCountExecute(); };
    TFormPrint form(&main, main, env);
    form.exec();
}

} // namespace

void BindLeaderOutputCommands(TFormMain &main)
{
    const TLeaderActions &a = main.Actions();
    main.BindCommand(a.ActOutResult, [&main] { ActOutResultExecute(main); });
    main.BindCommand(a.ActScrResults, [&main] {
        TFormResults form(&main, main, main.TabMode().currentIndex());
        form.exec();
    });
    main.BindCommand(a.ActOutputSettings, [&main] {
        TFormResultOptions form(&main, main, {});
        form.exec();
        main.OutTable();
    });
}

} // namespace Leader
