#include "EntryCommands.h"

#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TDigForm.h"
#include "TFormChamp.h"
#include "TFormMain.h"
#include "TFormRegTeams.h"
#include "TFormResultOptions.h"
#include "TFormResults.h"
#include "TMainActions.h"
#include "TStatAllForm.h"
#include "TStatTeamForm.h"

namespace {

void ActRegisterExecute(TFormMain &main)
{
    TFormRegTeams form(&main, main);
    form.exec();
    if (form.ResultIsOK)
        main.AfterRegistration();
}

// Digit entry on a page, at the grid's context question or team when asked.
void OpenDigitEntry(TFormMain &main, DigitRules::TPage page, bool atContextCell)
{
    TDigForm form(&main, main);
    form.SetPage(page);
    // Without a context cell the window keeps its own start.
    if (atContextCell && page == DigitRules::TPage::Questions && main.MenuQuestion() > 0)
        form.CQ = main.MenuQuestion();
    if (atContextCell && page == DigitRules::TPage::Teams && main.MenuTeam() >= 0)
        form.CT = main.MenuTeam() + 1;
    form.exec();
}

void ActDigEnterExecute(TFormMain &main)
{
    if (main.Game().GetQT() > 0)
        OpenDigitEntry(main, DigitRules::TPage::Questions, false);
}

void ActStatTeamExecute(TFormMain &main)
{
    TStatTeamForm form(&main, main);
    if (main.MenuTeam() >= 0)
        form.CurTeam = main.MenuTeam();
    form.exec();
}

void ActStatAllExecute(TFormMain &main)
{
    TStatAllForm form(&main, main);
    form.exec();
}

void ActScrResultsExecute(TFormMain &main)
{
    TFormResults form(&main, main, main.QRes);
    form.exec();
}

void ActChampExecute(TFormMain &main)
{
    TFormChamp form(&main, main, main.FileChooser());
    form.exec();
}

void ActOutputSettingsExecute(TFormMain &main)
{
    TFormResultOptions form(&main, main, RavoResultOptionsKeys());
    form.exec();
    // The place mode may have changed.
    main.OutTable();
}

} // namespace

void BindEntryCommands(TFormMain &main)
{
    using DigitRules::TPage;
    TMainActions &a = main.Actions();
    main.BindCommand(a.ActRegister, [&main] { ActRegisterExecute(main); });
    main.BindCommand(a.ActDigEnter, [&main] { ActDigEnterExecute(main); });
    main.BindCommand(a.ActDigEnterCurQuest, [&main] { OpenDigitEntry(main, TPage::Questions, true); });
    main.BindCommand(a.ActDigEnterCurTeam, [&main] { OpenDigitEntry(main, TPage::Teams, true); });
    main.BindCommand(a.ActStatAll, [&main] { ActStatAllExecute(main); });
    main.BindCommand(a.ActStatTeam, [&main] { ActStatTeamExecute(main); });
    main.BindCommand(a.ActScrResults, [&main] { ActScrResultsExecute(main); });
    main.BindCommand(a.ActChamp, [&main] { ActChampExecute(main); });
    main.BindCommand(a.ActOutputSettings, [&main] { ActOutputSettingsExecute(main); });
}

TResultOptionsKeys RavoResultOptionsKeys()
{
    return {RavoKeys::FSPlaceChange, RavoKeys::FSGroupQuest, QStringLiteral("resultoptions.html")};
}
