#pragma once

// The team information columns in front of the results grids and the row of every team: the
// same in the programs of every game kind.

#include <QString>

#include <initializer_list>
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

// The rows of the view teams both ways: the data row (from 0) of a view team and the view team
// of a data row, -1 for none.
class TTeamRowMap
{
public:
    TTeamRowMap() = default;
    TTeamRowMap(const TGameData &game, bool sort_by_places);

    int Count() const { return int(m_team_of_row.size()); }
    int TeamOfRow(int row) const;
    int RowOfTeam(int view_index) const;

private:
    std::vector<int> m_row_of_team;
    std::vector<int> m_team_of_row;
};

// Whether a team column is shown.
struct TColumnSwitch
{
    TInfoColumn column;
    bool shown;
};

// The shown columns of the switches in display order. With every column off the name column
// comes back, and nameShown turns on so that the caller can store it.
std::vector<TInfoColumn> ShownColumns(const std::vector<TColumnSwitch> &switches, bool &nameShown);

// The same for a program's view settings: the columns every game kind has, then the program's own.
template <class Settings>
std::vector<TInfoColumn> ShownInfoColumns(Settings &settings, std::initializer_list<TColumnSwitch> own = {})
{
    std::vector<TColumnSwitch> switches{
        {TInfoColumn::TeamNumber, settings.ShowTeamNumber}, {TInfoColumn::TeamName, settings.ShowTeamName},
        {TInfoColumn::Town, settings.ShowTown},             {TInfoColumn::Captain, settings.ShowCaptain},
        {TInfoColumn::Coach, settings.ShowCoach},           {TInfoColumn::Place, settings.ShowPlace},
        {TInfoColumn::Score, settings.ShowScore}};
    switches.insert(switches.end(), own);
    return ShownColumns(switches, settings.ShowTeamName);
}
