#pragma once

// The team-id lookup as registration runs it from its two ID buttons: the team list goes to the
// service through the wait dialog, a reply that cannot be used offers to ask again, and the ids
// found are stored in the working game (so they reach the program's game only with the
// registration's OK). Messages and questions go through the main window.
//
// From a registration dialog (after hiding its cell editors), on its working game DataTemp:
//     if (LookupAllTeamIds(this, services, *DataTemp)) ... refill the team grid ...
//     if (LookupTeamId(this, services, *DataTemp, row - 1)) ... refill the team grid ...
// Both give True when at least one id was stored.

#include <QString>

class IDialogServices;
class QWidget;
class TGameData;

// Looks up every team of the whole team list; nothing is sent for a game without teams.
bool LookupAllTeamIds(QWidget *owner, IDialogServices &services, TGameData &game);
// Looks up the team at position team of the whole team list; nothing happens for a position
// with no team (the empty row of the grid).
bool LookupTeamId(QWidget *owner, IDialogServices &services, TGameData &game, int team);

// The temporary team list: a fixed name in the folder of the program's settings file.
QString TeamListPath(IDialogServices &services);
