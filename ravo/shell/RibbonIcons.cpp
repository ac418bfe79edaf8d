/*
 * Pairs the window's commands with icon names from the desktop icon theme and passes the pairs,
 * together with the window's whole action list, to AssignIcons.
 */
#include "ravo/shell/RibbonIcons.h"

#include "gui/frame/CommandIcons.h"
#include "ravo/shell/TMainActions.h"

namespace Ravo {

void AssignCommandIcons(TMainActions &actions)
{
    // The start/pause command shows the countdown's state; the game timer draws it.
    const std::vector<TIconOf> icons = {
        {actions.ActNew, "document-new"},
        {actions.ActOpenFile, "document-open"},
        {actions.ActSaveFile, "document-save"},
        {actions.ActSaveAsFile, "document-save-as"},
        {actions.ActMix, "insert-object"},
        {actions.ActChamp, "emblem-favorite"},
        {actions.ActRegister, "contact-new"},
        {actions.ActDigEnter, "input-keyboard"},
        {actions.ActDigEnterCurTeam, "input-keyboard"},
        {actions.ActDigEnterCurQuest, "input-keyboard"},
        {actions.ActUndo, "edit-undo"},
        {actions.ActRedo, "edit-redo"},
        {actions.ActOutResult, "document-print"},
        {actions.ActScrResults, "view-fullscreen"},
        {actions.ActStatAll, "x-office-spreadsheet"},
        {actions.ActStatTeam, "system-users"},
        {actions.ActReport, "x-office-document"},
        {actions.ActOutputSettings, "document-properties"},
        {actions.ActAllPlus, "list-add"},
        {actions.ActAllMinus, "list-remove"},
        {actions.ActInverse, "object-flip-vertical"},
        {actions.ActCount, "accessories-calculator"},
        {actions.ActTimerStop, "media-playback-stop"},
        {actions.ActTimerSett, "preferences-system"},
        {actions.ActCheckUpdates, "system-software-update"},
        {actions.ActInternetSettings, "preferences-system-network"},
        {actions.ActGamesServer, "network-server"},
        {actions.ActSaveOnline, "document-send"},
        {actions.ActShowLink, "web-browser"},
        {actions.ActResetSettWindows, "edit-clear"},
        {actions.ActResetTeamsBuffer, "edit-delete"},
        {actions.ActHelp, "help-contents"},
        {actions.ActAbout, "help-about"},
        {actions.ActExit, "application-exit"},
    };
    // AssignIcons receives All() as well as the pairs. Actions that are absent from the pairs,
    // such as ActTimerStart, get no picture from this table.
    AssignIcons(icons, actions.All());
}

} // namespace Ravo
