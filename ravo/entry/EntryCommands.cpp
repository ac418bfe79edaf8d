/*
 * Wires each data-entry command of the main window to a function that opens its modal form, with
 * the window's dialog owner and services. Every form is built on the stack, run with exec and
 * dropped on return. Some commands first read the grid's context question or team, and some act on
 * the main window afterwards.
 */
#include "ravo/entry/EntryCommands.h"

#include "core/model/RavoWWWUnit.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/entry/TDigForm.h"
#include "ravo/entry/TFormChamp.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/entry/TFormResults.h"
#include "ravo/entry/TStatAllForm.h"
#include "ravo/entry/TStatTeamForm.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRavoServices.h"

namespace Ravo {

namespace {

void ActRegisterExecute(IRavoWindow &main)
{
    TFormRegTeams form(main.DialogOwner(), main.Services(), main.TeamSuggestions());
    form.exec();
    // AfterRegistration runs only when the form ends with ResultIsOK.
    if (form.ResultIsOK)
        main.AfterRegistration();
}

// Digit entry on a page, at the grid's context question or team when asked.
void OpenDigitEntry(IRavoWindow &main, DigitRules::TPage page, bool atContextCell)
{
    TDigForm form(main.DialogOwner(), main.Services());
    form.SetPage(page);
    // Without a context cell the window keeps its own start.
    if (atContextCell && page == DigitRules::TPage::Questions && main.MenuQuestion() > 0)
        form.CQ = main.MenuQuestion();
    if (atContextCell && page == DigitRules::TPage::Teams && main.MenuTeam() >= 0)
        form.CT = main.MenuTeam() + 1;
    form.exec();
}

void ActDigEnterExecute(IRavoWindow &main)
{
    // Digit entry opens only when the game has teams.
    if (main.Document().Game().GetQT() > 0)
        OpenDigitEntry(main, DigitRules::TPage::Questions, false);
}

void ActStatTeamExecute(IRavoWindow &main)
{
    // The form counts the game, which rebuilds the grid and forgets its context cell.
    const int team = main.MenuTeam();
    TStatTeamForm form(main.DialogOwner(), main.Services());
    if (team >= 0)
        form.CurTeam = team;
    form.exec();
}

void ActStatAllExecute(IRavoWindow &main)
{
    TStatAllForm form(main.DialogOwner(), main.Services());
    form.exec();
}

void ActScrResultsExecute(IRavoWindow &main)
{
    TFormResults form(main.DialogOwner(), main.Services(), main.Document().LastQuestion());
    form.exec();
}

void ActChampExecute(IRavoWindow &main)
{
    TFormChamp form(main.DialogOwner(), main.Services());
    form.exec();
}

void ActOutputSettingsExecute(IRavoWindow &main)
{
    TFormResultOptions form(main.DialogOwner(), main.Services().dialogs, RavoResultOptionsKeys());
    form.exec();
    // The place mode may have changed.
    main.OutTable();
}

} // namespace

// Each lambda holds main by reference, so main must outlive the bound commands.
void BindEntryCommands(IRavoWindow &main)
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

} // namespace Ravo
