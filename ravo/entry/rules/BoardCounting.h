#pragma once

// The classic game's rows for the full-screen board: counted to the last question, with the
// moves since the question before, in place order.

#include "core/model/BoardRows.h"

#include <QtGlobal>

#include <vector>

class TWWWGameData;

namespace Ravo {

struct TBoardCounting
{
    quint16 QRes = 0; // the main window's last counted question
    quint8 RatingType = 0;
    bool HiRating = false;
    bool SortByRating = false;
    quint8 PlaceMode = 0;
};

// The question the board counts to: QRes, or the tour's length when QRes is 0 or beyond it.
quint16 CountedQuestion(const TWWWGameData &game, quint16 qres);

// Counts the game and gives its rows in board order. From the second question on it counts the
// question before too, for the moves.
std::vector<ProgrType> CountBoardRows(TWWWGameData &game, const TBoardCounting &counting);

} // namespace Ravo
