#include "EntryCommands.h"

#include "HelpPages.h"
#include "TFormMain.h"
#include "TFormRegTeams.h"
#include "TMainActions.h"
#include "UrlOpener.h"

namespace {

const QString HelpRegisterTopic = QStringLiteral("register.html");

void ShowHelpPage(const TFormMain &main, const QString &topic)
{
    RavoPlatform::TDesktopUrlOpener opener;
    RavoPlatform::ShowHelpTopic(RavoPlatform::HelpFolder(main.PathMain), topic, opener);
}

void ActRegisterExecute(TFormMain &main)
{
    TFormRegTeams form(&main, main);
    form.ShowHelp = [&main] { ShowHelpPage(main, HelpRegisterTopic); };
    form.exec();
    if (form.ResultIsOK)
        main.AfterRegistration();
}

} // namespace

void BindEntryCommands(TFormMain &main)
{
    main.BindCommand(main.Actions().ActRegister, [&main] { ActRegisterExecute(main); });
}
