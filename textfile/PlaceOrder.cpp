/*
 * Lists view positions 0 to GetQT()-1, sorted by each team's SIndex, with teams of equal index
 * kept in view order.
 */
#include "textfile/PlaceOrder.h"

#include <algorithm>
#include <numeric>

std::vector<quint16> ViewInPlaceOrder(const TGameData &game)
{
    std::vector<quint16> positions(game.GetQT());
    std::iota(positions.begin(), positions.end(), quint16(0));
    std::stable_sort(positions.begin(), positions.end(), [&game](quint16 a, quint16 b) {
        return game.GetTeamData(a)->SIndex < game.GetTeamData(b)->SIndex;
    });
    return positions;
}
