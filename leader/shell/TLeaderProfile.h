#pragma once

// What tells the leader programs' main windows apart: RavoLeader32 has the whole window, the lite
// entry program RavoLeaderFill32 the same window with fewer commands, fixed counting and no
// clock, command line or team suggestions.

#include "gui/frame/TAboutForm.h"
#include "leader/shell/LeaderSettingsKeys.h"

#include <QList>
#include <QSize>
#include <QString>

#include <vector>

namespace Leader {

class TLeaderActions;

struct TLeaderProfile
{
    QString appName;
    QString ribbonCaption;
    // The program's own configuration folder level and file names.
    QString programLevel;
    QString settingsFileName;
    QString geometryFileName;
    QSize startSize;
    TAboutLook about;
    QString helpCaption;
    // The commands the window offers, none for all; the others are on no bar or menu and their
    // keys do nothing.
    QList<QAction *TLeaderActions::*> actions;
    std::vector<TBoundKey> boundKeys;
    std::vector<RavoKeys::TDefaultKey> defaultKeys;
    // Always recounted after a change, ties broken by the harder questions, rows by team number
    // and the lowest place of a shared range: the lite program has no settings for these.
    bool fixedCounting = false;
    bool clock = true;
    bool commandLine = true;
    bool suggestions = true;
    // Open takes the teams of classic and JWizard files too.
    bool teamsOfOtherFiles = true;

    QList<QAction *> Offered(const TLeaderActions &all) const;
};

// RavoLeader32's window.
const TLeaderProfile &RavoLeaderProfile();

} // namespace Leader
