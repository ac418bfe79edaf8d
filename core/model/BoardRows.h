#pragma once

// The rows of the full-screen results board and the steps that put counted teams into board
// order: the moves since the previous question, the order by place and the runs of equal score.

#include <QString>

#include <vector>

class TGameData;
class TTeamData;

// One row of the board.
struct ProgrType
{
    QString Name;
    QString Town;
    int Q = 0; // the score
    int R = 0; // the rating, where the game has one
    // Places moved up since the previous question (negative: down).
    double Pr = 0;
    double PlaceAvg = 0;
    QString Place;
    // Flips with every run of equal score, so that neighbouring runs can be told apart.
    bool GroupColor = false;
};

// The row of a counted team, its place written in placeMode (0 lowest, 1 average, 2 range).
ProgrType RowOfTeam(const TTeamData &team, quint8 placeMode);

// The rows of the counted teams of the game's view, in view order.
std::vector<ProgrType> ViewRows(const TGameData &game, quint8 placeMode);

// The average places of the teams of the game's view, in view order.
std::vector<double> ViewAveragePlaces(const TGameData &game);

// rows are in view order and previous[i] is view team i's average place one question earlier:
// a recount keeps the view, so position matches team even where names repeat.
void SetPlaceChanges(std::vector<ProgrType> &rows, const std::vector<double> &previous);

// Best place first; rows of equal place keep their order.
void SortByPlace(std::vector<ProgrType> &rows);

// Sets GroupColor: true for the first run of equal score, false for the next, and so on.
void MarkScoreRuns(std::vector<ProgrType> &rows);

// The size of a move that is worth a number (more than one place), shortest form in the
// user's decimal notation; empty for smaller moves, which show the mark alone.
QString MoveText(double pr);

// "Q" or "Q/R".
QString ScoreText(const ProgrType &row, bool withRating);
