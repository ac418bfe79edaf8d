/*
 * Counts a classic game for the full-screen board. It picks the question to count to, counts the
 * game there, reads each row's rating, and from the second question on counts the question before
 * for the place moves. Last, it orders the rows by place and marks score runs.
 */
#include "ravo/entry/rules/BoardCounting.h"

#include "core/model/RavoWWWUnit.h"

namespace Ravo {

quint16 CountedQuestion(const TWWWGameData &game, quint16 qres)
{
    const quint16 length = game.GetQQ();
    // With a 36-question tour, QRes 0 or 40 counts to 36 and QRes 12 counts to 12.
    return qres == 0 || qres > length ? length : qres;
}

std::vector<ProgrType> CountBoardRows(TWWWGameData &game, const TBoardCounting &counting)
{
    const quint16 question = CountedQuestion(game, counting.QRes);
    game.CountResult(question, counting.RatingType, counting.HiRating, counting.SortByRating);
    std::vector<ProgrType> rows = ViewRows(game, counting.PlaceMode);
    // Read before the count of the question before, so R holds the rating at the counted question.
    for (quint16 i = 0; i < rows.size(); ++i)
        rows[i].R = game.WWWTeam(i)->SumRating;
    // QRes 0 counts to the tour's end but shows no moves, since QRes is tested as well as
    // question.
    if (counting.QRes > 1 && question > 1) {
        game.CountResult(question - 1, counting.RatingType, counting.HiRating, counting.SortByRating);
        SetPlaceChanges(rows, ViewAveragePlaces(game));
    }
    SortByPlace(rows);
    MarkScoreRuns(rows);
    return rows;
}

} // namespace Ravo
