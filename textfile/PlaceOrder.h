#pragma once

// The teams of the game's view in place order: one stable sort by the rank index that counting
// sets, so that a stale or repeated index can neither drop nor double a team.

#include "core/model/RavoBaseUnit.h"

#include <vector>

// The view positions of the teams in place order.
std::vector<quint16> ViewInPlaceOrder(const TGameData &game);

// The teams as the game kind hands them out: team is the kind's accessor of view teams (such as
// TWWWGameData::WWWTeam), so that a program reads its own kind of team.
template <class Game, class Kind, class Team>
std::vector<const Team *> TeamsInPlaceOrder(const Game &game, Team *(Kind::*team)(quint16) const)
{
    std::vector<const Team *> teams;
    for (quint16 position : ViewInPlaceOrder(game))
        teams.push_back((game.*team)(position));
    return teams;
}

inline std::vector<const TTeamData *> TeamsInPlaceOrder(const TGameData &game)
{
    return TeamsInPlaceOrder(game, &TGameData::GetTeamData);
}
