/*
 * Builds board rows from the teams of a game's current view and then reworks them in place.
 * SetPlaceChanges pairs rows with places by position, so it has to run while the rows are still in
 * view order, before SortByPlace. MarkScoreRuns colours the rows in whatever order it is given.
 */
#include "core/model/BoardRows.h"

#include "core/model/RavoBaseUnit.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

ProgrType RowOfTeam(const TTeamData &team, quint8 placeMode)
{
    ProgrType row;
    row.Name = team.Team;
    row.Town = team.Town;
    row.Q = team.Score;
    row.PlaceAvg = team.GetAveragePlace();
    row.Place = team.GetPlace(placeMode);
    return row;
}

std::vector<ProgrType> ViewRows(const TGameData &game, quint8 placeMode)
{
    std::vector<ProgrType> rows;
    const quint16 count = game.GetQT();
    rows.reserve(count);
    for (quint16 i = 0; i < count; ++i)
        rows.push_back(RowOfTeam(*game.GetTeamData(i), placeMode));
    return rows;
}

std::vector<double> ViewAveragePlaces(const TGameData &game)
{
    std::vector<double> places;
    const quint16 count = game.GetQT();
    places.reserve(count);
    for (quint16 i = 0; i < count; ++i)
        places.push_back(game.GetTeamData(i)->GetAveragePlace());
    return places;
}

void SetPlaceChanges(std::vector<ProgrType> &rows, const std::vector<double> &previous)
{
    // Only positions present in both lists are set, and extra rows keep Pr at 0. Example: a
    // previous average of 5 and a current one of 2.5 give Pr 2.5, a move up.
    const size_t count = std::min(rows.size(), previous.size());
    for (size_t i = 0; i < count; ++i)
        rows[i].Pr = previous[i] - rows[i].PlaceAvg;
}

void SortByPlace(std::vector<ProgrType> &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ProgrType &a, const ProgrType &b) { return a.PlaceAvg < b.PlaceAvg; });
}

void MarkScoreRuns(std::vector<ProgrType> &rows)
{
    bool flag = false;
    int previous = -1;
    // first starts a run at the first row whatever its score, so the first run is always true.
    bool first = true;
    for (ProgrType &row : rows) {
        if (first || row.Q != previous) {
            previous = row.Q;
            flag = !flag;
            first = false;
        }
        row.GroupColor = flag;
    }
}

QString MoveText(double pr)
{
    const double size = std::fabs(pr);
    // A move of one place or less, either way, gives empty text. A Pr of -1.5 shows as 1.5.
    if (size <= 1)
        return {};
    return QLocale().toString(size, 'g', QLocale::FloatingPointShortest);
}

QString ScoreText(const ProgrType &row, bool withRating)
{
    if (!withRating)
        return QString::number(row.Q);
    return QString::number(row.Q) + QLatin1Char('/') + QString::number(row.R);
}
