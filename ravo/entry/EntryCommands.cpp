#include "EntryCommands.h"

#include "TFormMain.h"
#include "TFormRegTeams.h"
#include "TMainActions.h"

namespace {

void ActRegisterExecute(TFormMain &main)
{
    TFormRegTeams form(&main, main);
    form.exec();
    if (form.ResultIsOK)
        main.AfterRegistration();
}

} // namespace

void BindEntryCommands(TFormMain &main)
{
    main.BindCommand(main.Actions().ActRegister, [&main] { ActRegisterExecute(main); });
}
