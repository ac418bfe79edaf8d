#pragma once

// The team information columns in front of the results grids and the row of every team: the
// same in the programs of every game kind.

#include <QString>

#include <vector>

class TGameData;
class TTeamData;

enum class TInfoColumn
{
    TeamNumber,
    TeamName,
    Town,
    Captain,
    Coach,
    Place,
    Score,
    // Ravo32's own: the sum of the ratings of the questions a team took.
    TeamRating,
};

int InfoColumnWidth(TInfoColumn column, quint8 place_mode);
QString InfoColumnHeader(TInfoColumn column);
// The text of a team's cell in a column every game kind has; empty for the others.
QString TeamInfoText(TInfoColumn column, const TTeamData &team, quint8 place_mode);

// The data row (from 0) of every view team. By places only while the view's SIndex values are
// exactly 0 .. n-1; a view changed since the last count would give two teams one row, so then,
// as without sorting by places, the rows follow the team numbers.
std::vector<int> TeamRows(const TGameData &game, bool sort_by_places);
