/*
 * Counts a game for a board view. The settings give the rating type, the tie-break, the sort and
 * the place mode. The game is counted to the chosen question and its view rows take the ratings.
 * When an earlier question exists, the game is counted once more one question earlier, so each row
 * can show its place change. The rows are then sorted by place and runs of equal scores are
 * marked.
 */
#include "BoardCounting.h"

#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TKelSettings.h"

TBoardCounting BoardCountingOf(const TKelSettings &settings, quint16 qres)
{
    TBoardCounting counting;
    counting.QRes = qres;
    counting.RatingType = quint8(settings.GetIntParameter(RavoKeys::RatingType));
    counting.HiRating = settings.GetBoolParameter(RavoKeys::HiRating);
    counting.SortByRating = settings.GetBoolParameter(RavoKeys::SortByRating);
    counting.PlaceMode = quint8(settings.GetIntParameter(RavoKeys::PlaceMode));
    return counting;
}

quint16 CountedQuestion(const TWWWGameData &game, quint16 qres)
{
    const quint16 length = game.GetQQ();
    // Zero or a question past the end means the whole game: with 12 questions, qres 0 or 15 gives
    // 12, while qres 7 gives 7.
    return qres == 0 || qres > length ? length : qres;
}

std::vector<ProgrType> CountBoardRows(TWWWGameData &game, const TBoardCounting &counting)
{
    const quint16 question = CountedQuestion(game, counting.QRes);
    game.CountResult(question, counting.RatingType, counting.HiRating, counting.SortByRating);
    std::vector<ProgrType> rows = ViewRows(game, counting.PlaceMode);
    for (quint16 i = 0; i < rows.size(); ++i)
        rows[i].R = game.WWWTeam(i)->SumRating;
    // This runs only for an explicit question above 1: QRes 0 counts the whole game and shows no
    // place change. Afterwards the game stays counted to question - 1.
    if (counting.QRes > 1 && question > 1) {
        game.CountResult(question - 1, counting.RatingType, counting.HiRating, counting.SortByRating);
        SetPlaceChanges(rows, ViewAveragePlaces(game));
    }
    // Sorting comes after the place changes are set, so each row keeps its own change.
    SortByPlace(rows);
    MarkScoreRuns(rows);
    return rows;
}
