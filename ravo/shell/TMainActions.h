#pragma once

// The actions of Ravo32's main window: one object per command, shared by the ribbon, the
// application menu, the quick-access bar and the grid's context menu.

#include <QAction>
#include <QList>

namespace Ravo {

class TMainActions
{
public:
    // Creates every action with its caption, shortcut, checkability and start state.
    explicit TMainActions(QObject *owner);

    QList<QAction *> All() const;
    // The commands that need a game; "enabling the game commands" enables all of them.
    QList<QAction *> GameCommands() const;

    QAction *ActNew = nullptr;
    QAction *ActOpenFile = nullptr;
    QAction *ActSaveFile = nullptr;
    QAction *ActSaveAsFile = nullptr;
    QAction *ActMix = nullptr;
    QAction *ActChamp = nullptr;
    QAction *ActRegister = nullptr;
    QAction *ActDigEnter = nullptr;
    QAction *ActDigEnterCurTeam = nullptr;
    QAction *ActDigEnterCurQuest = nullptr;
    QAction *ActUndo = nullptr;
    QAction *ActRedo = nullptr;
    QAction *ActOutResult = nullptr;
    QAction *ActScrResults = nullptr;
    QAction *ActStatAll = nullptr;
    QAction *ActStatTeam = nullptr;
    QAction *ActReport = nullptr;
    QAction *ActOutputSettings = nullptr;
    QAction *ActAllPlus = nullptr;
    QAction *ActAllMinus = nullptr;
    QAction *ActInverse = nullptr;
    QAction *ActCount = nullptr;
    QAction *ActOfficialOnly = nullptr;
    QAction *ActAutoCount = nullptr;
    QAction *ActHiRating = nullptr;
    QAction *ActSortByRating = nullptr;
    QAction *ActSorting = nullptr;
    QAction *ActOutRating = nullptr;
    QAction *ActOutNTeam = nullptr;
    QAction *ActOutTeam = nullptr;
    QAction *ActOutTown = nullptr;
    QAction *ActOutCapt = nullptr;
    QAction *ActOutCoach = nullptr;
    QAction *ActOutPlace = nullptr;
    QAction *ActOutScore = nullptr;
    QAction *ActOutSumRating = nullptr;
    QAction *ActWideHilight = nullptr;
    QAction *ActFSUseCursor = nullptr;
    QAction *ActFSPlaceChange = nullptr;
    QAction *ActFSGroupQuest = nullptr;
    QAction *ActFSMoveByPage = nullptr;
    QAction *ActFSOutputCity = nullptr;
    QAction *ActFSSeparateCity = nullptr;
    QAction *ActTimerStart = nullptr;
    QAction *ActTimerStop = nullptr;
    QAction *ActTimerSett = nullptr;
    QAction *SetTimerMode1 = nullptr;
    QAction *SetTimerMode2 = nullptr;
    QAction *SetTimerMode3 = nullptr;
    QAction *ActCheckUpdates = nullptr;
    QAction *ActInternetSettings = nullptr;
    QAction *ActGamesServer = nullptr;
    QAction *ActStoreUser = nullptr;
    QAction *ActSaveOnline = nullptr;
    QAction *ActShowLink = nullptr;
    QAction *ActRemindUpdates = nullptr;
    QAction *ActResetSettWindows = nullptr;
    QAction *ActResetTeamsBuffer = nullptr;
    QAction *ActHelp = nullptr;
    QAction *ActAbout = nullptr;
    QAction *ActExit = nullptr;

private:
    QList<QAction *> m_all;
};

} // namespace Ravo
