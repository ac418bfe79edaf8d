/*
 * Gives the width, header and team text of each information column, and the data row of each view
 * team. TeamRows takes the teams' SIndex values when sorting by places and they form exactly 0 to
 * n-1; otherwise it ranks the teams by NTeam. TTeamRowMap stores that list and its inverse.
 * ShownColumns picks the switched-on columns in switch order and never returns an empty list.
 */
#include "gui/grid/TeamColumns.h"

#include "core/model/RavoBaseUnit.h"

#include <algorithm>
#include <numeric>

namespace {

// Takes a copy, because sorting it must not reorder the caller's rows. Any duplicate or gap fails:
// {2,0,1} passes, {0,0,2} does not.
bool IsIdentityPermutation(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] != int(i))
            return false;
    return true;
}

std::vector<int> RowsByNumber(const TGameData &game)
{
    const int count = game.GetQT();
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps teams with equal numbers in view order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return game.GetTeamData(quint16(a))->NTeam < game.GetTeamData(quint16(b))->NTeam;
    });
    std::vector<int> rows(count);
    // Inverts the ranking into rank-by-team. For NTeam {7,3,5}, order is {1,2,0}, so rows becomes
    // {2,0,1}.
    for (int row = 0; row < count; ++row)
        rows[order[row]] = row;
    return rows;
}

} // namespace

int InfoColumnWidth(TInfoColumn column, quint8 place_mode)
{
    switch (column) {
    case TInfoColumn::TeamNumber:
        return 25;
    case TInfoColumn::TeamName:
        return 160;
    case TInfoColumn::Town:
    case TInfoColumn::Captain:
    case TInfoColumn::Coach:
        return 80;
    case TInfoColumn::Place:
        return place_mode == 2 ? 50 : 40;
    case TInfoColumn::Score:
    case TInfoColumn::TeamRating:
        return 30;
    }
    return 0;
}

QString InfoColumnHeader(TInfoColumn column)
{
    switch (column) {
    case TInfoColumn::TeamNumber:
        return QStringLiteral("N");
    case TInfoColumn::TeamName:
        return QStringLiteral("Команда");
    case TInfoColumn::Town:
        return QStringLiteral("Город");
    case TInfoColumn::Captain:
        return QStringLiteral("Капитан");
    case TInfoColumn::Coach:
        return QStringLiteral("Тренер");
    case TInfoColumn::Place:
        return QStringLiteral("М");
    case TInfoColumn::Score:
        return QStringLiteral("О");
    case TInfoColumn::TeamRating:
        return QStringLiteral("Р");
    }
    return {};
}

QString TeamInfoText(TInfoColumn column, const TTeamData &team, quint8 place_mode)
{
    switch (column) {
    case TInfoColumn::TeamNumber:
        return QString::number(team.NTeam);
    case TInfoColumn::TeamName:
        return team.Team;
    case TInfoColumn::Town:
        return team.Town;
    case TInfoColumn::Captain:
        return team.Capt;
    case TInfoColumn::Coach:
        return team.Trainer;
    case TInfoColumn::Place:
        return team.GetPlace(place_mode);
    case TInfoColumn::Score:
        return QString::number(team.Score);
    case TInfoColumn::TeamRating:
        // This column is not common to every game kind, so it falls through to the empty text.
        break;
    }
    return {};
}

std::vector<int> TeamRows(const TGameData &game, bool sort_by_places)
{
    if (sort_by_places) {
        std::vector<int> rows(game.GetQT());
        for (quint16 t = 0; t < game.GetQT(); ++t)
            rows[t] = game.GetTeamData(t)->SIndex;
        if (IsIdentityPermutation(rows))
            return rows;
    }
    return RowsByNumber(game);
}

TTeamRowMap::TTeamRowMap(const TGameData &game, bool sort_by_places)
    : m_row_of_team(TeamRows(game, sort_by_places))
{
    // Both paths of TeamRows give a permutation of 0 to n-1, so every row gets exactly one team
    // and no -1 remains.
    m_team_of_row.assign(m_row_of_team.size(), -1);
    for (size_t t = 0; t < m_row_of_team.size(); ++t)
        m_team_of_row[m_row_of_team[t]] = int(t);
}

int TTeamRowMap::TeamOfRow(int row) const
{
    // Rows outside 0 to Count()-1 give -1 instead of indexing out of range.
    return row >= 0 && row < Count() ? m_team_of_row[row] : -1;
}

int TTeamRowMap::RowOfTeam(int view_index) const
{
    return view_index >= 0 && view_index < int(m_row_of_team.size()) ? m_row_of_team[view_index] : -1;
}

std::vector<TInfoColumn> ShownColumns(const std::vector<TColumnSwitch> &switches, bool &nameShown)
{
    std::vector<TInfoColumn> columns;
    for (const TColumnSwitch &column : switches)
        if (column.shown)
            columns.push_back(column.column);
    // nameShown is written only in this case; otherwise the caller's flag stays as it was.
    if (columns.empty()) {
        nameShown = true;
        columns.push_back(TInfoColumn::TeamName);
    }
    return columns;
}

