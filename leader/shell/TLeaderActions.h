#pragma once

// The actions of RavoLeader32's main window: one object per command, shared by the ribbon, the
// application menu and the quick-access bar.

#include <QAction>
#include <QList>

namespace Leader {

class TLeaderActions
{
public:
    // Creates every action with its caption, shortcut, hint, checkability and start state.
    explicit TLeaderActions(QObject *owner);

    QList<QAction *> All() const { return m_all; }
    // The commands that need a game: disabled at start and after a new game, enabled by an
    // opened file or a registration.
    QList<QAction *> GameCommands() const;
    // The seven team columns, in the order of the grid.
    QList<QAction *> ColumnSwitches() const;

    QAction *ActNew = nullptr;
    QAction *ActOpenFile = nullptr;
    QAction *ActMix = nullptr;
    QAction *ActSaveFile = nullptr;
    QAction *ActSaveAsFile = nullptr;
    QAction *ActRegister = nullptr;
    QAction *ActFillData = nullptr;
    QAction *ActUndo = nullptr;
    QAction *ActRedo = nullptr;
    QAction *ActCount = nullptr;
    QAction *ActAutoCount = nullptr;
    QAction *ActHiRating = nullptr;
    QAction *ActOfficialOnly = nullptr;
    QAction *ActOutNTeam = nullptr;
    QAction *ActOutTeam = nullptr;
    QAction *ActOutTown = nullptr;
    QAction *ActOutCapt = nullptr;
    QAction *ActOutCoach = nullptr;
    QAction *ActOutPlace = nullptr;
    QAction *ActOutScore = nullptr;
    QAction *ActSorting = nullptr;
    QAction *ActWideHilight = nullptr;
    QAction *ActOutResult = nullptr;
    QAction *ActScrResults = nullptr;
    QAction *ActOutputSettings = nullptr;
    QAction *ActFSUseCursor = nullptr;
    QAction *ActFSMoveByPage = nullptr;
    QAction *ActFSOutputCity = nullptr;
    QAction *ActFSSeparateCity = nullptr;
    QAction *ActResetSettWindows = nullptr;
    QAction *ActResetTeamsBuffer = nullptr;
    QAction *ActAbout = nullptr;
    QAction *ActHelp = nullptr;
    QAction *ActExit = nullptr;

private:
    QList<QAction *> m_all;
};

} // namespace Leader
