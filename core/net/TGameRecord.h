#pragma once

// One game found on the game server, read from a search reply, and the orders the list of
// found games can be shown in.

#include "core/net/GameServerReply.h"

#include <QDateTime>
#include <QString>

#include <vector>

struct TGameRecord
{
    QString name;
    QString group_name;
    QString city;
    QString presenter;
    QDateTime date;
    QDateTime updated;
    int qq = 0;
    int qt = 0;
    bool pub = false;
    QString owner;
    // The owner is the user of the list (exact comparison).
    bool editable = false;
    int id = 0;
};

// The day the server's dates count from: a date that is missing or no number.
QDateTime ServerDayZero();

// The games of an accepted search reply in document order; children whose id is missing, no
// number or 0 are left out, other numbers that cannot be read become 0.
std::vector<TGameRecord> GamesOfSearchReply(const TServerReply &reply, const QString &login);

// The table's columns, in order; the list sorts by any of them.
enum TGameColumn
{
    ColDate,
    ColCity,
    ColGroup,
    ColName,
    ColPresenter,
    ColTeams,
    ColQuestions,
    ColUpdated,
    ColOwner,
    ColAccess,
    GameColumnCount
};

// Sorts by a column, descending (newest date, greatest value first) or ascending, into the order
// an exchange of neighbours gives, each pass carrying one game into the sorted tail behind it,
// worked out in n log n. Descending keeps equal games in their order; ascending exchanges equal
// neighbours too, so that a second sort of the same column moves them. Texts compare by UTF-16 code units with the
// Latin letters a to z taken as capitals; an open game counts as less than a closed one.
void SortGames(std::vector<TGameRecord> &games, int column, bool ascending);
