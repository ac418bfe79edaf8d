/*
 * Collects the view's teams from GetTeamData in index order and stable-sorts them by ascending
 * SIndex, so teams with equal indexes keep that order.
 */
#include "PlaceOrder.h"

#include "RavoBaseUnit.h"

#include <algorithm>

std::vector<const TTeamData *> TeamsInPlaceOrder(const TGameData &game)
{
    std::vector<const TTeamData *> teams;
    teams.reserve(game.GetQT());
    for (quint16 i = 0; i < game.GetQT(); ++i)
        teams.push_back(game.GetTeamData(i));
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TTeamData *a, const TTeamData *b) { return a->SIndex < b->SIndex; });
    return teams;
}
