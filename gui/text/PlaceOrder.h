#pragma once

// The teams of the game's view in place order: one stable sort by the rank index that counting
// sets, so that a stale or repeated index can neither drop nor double a team.

#include <vector>

class TGameData;
class TTeamData;

std::vector<const TTeamData *> TeamsInPlaceOrder(const TGameData &game);
