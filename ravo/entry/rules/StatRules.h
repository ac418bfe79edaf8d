#pragma once

// The figures of the game and team statistics windows, apart from the windows: question takers
// and ratings (counted once per window), the question counts, the rating histogram, a team's
// averages, the place history of the tour and the geometry of both pictures.

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class TWWWGameData;
class TWWWTeamData;

namespace Ravo {

namespace StatRules {

// Takers and rating of every question of the current tour, over the teams of the view.
struct TQuestionFigures
{
    int teams = 0;
    std::vector<int> takers;
    std::vector<int> ratings;
};
TQuestionFigures CountQuestionFigures(const TWWWGameData &game, quint8 rating_type);

// Questions nobody took.
int CoffinCount(const TQuestionFigures &figures);
// Questions every team took. A view without teams has taken every question as much as it has
// missed it, so all three counts take every question then.
int ChildCount(const TQuestionFigures &figures);
// Questions taken by at most qt_min teams or by all teams but at most qt_max.
int PenaltyCount(const TQuestionFigures &figures, int qt_min, int qt_max);

// How many questions have each rating of the rating type's range lo .. hi.
struct THistogram
{
    int lo = 0;
    int hi = 0;
    int columns = 0; // the picture always has teams + 1 columns
    std::vector<int> counts; // by rating - lo
    int maxCount = 0;
};
THistogram RatingHistogram(const TQuestionFigures &figures, quint8 rating_type);

// A label step: raw lowered while above 1 and not a multiple of 5; 0 becomes 1.
int LabelStep(int raw);
// Whether value gets a label: the first, the last and every multiple of step.
bool IsLabelled(int value, int first, int last, int step);
// Of labels laid along one axis in order (each its start and end), the ones drawn: the first
// and the last always, any other only when it keeps gap pixels from its drawn neighbours, so
// that crowded labels never run into each other.
std::vector<size_t> SpacedLabels(const std::vector<std::pair<double, double>> &spans, double gap);
// Real coordinates are drawn rounded to the nearest pixel, halves to even.
int RoundEven(double value);

// The pixels between a left axis label and the axis.
inline constexpr int AxisLabelGap = 3;

// The chart grid: column width, row height and the top-left corner of the grid.
struct TChartGrid
{
    double cw = 0;
    double rh = 0;
    double x0 = 0;
    double y0 = 0;
};
// columns x rows cells centred in the picture, leaving room for labels of the digit size: two
// digits on each side at least, and on the left the widest count label with its gap to the axis.
TChartGrid HistogramGrid(QSize picture, int columns, int rows, QSize digit, int widestLabel);
// questions x places points (their lines, not cells) centred in the area.
TChartGrid PlaceGraphGrid(QRect area, int questions, int places, QSize digit);

// A team's state after a question of the tour.
struct ResQType
{
    int Quest = 0;
    int Rat = 0;
    int PlaceMin = 0;
    int PlaceMax = 0;
};
// By question, then by view position: the tour counted up to each question, ties always broken
// by the harder questions.
using TPlaceHistory = std::vector<std::vector<ResQType>>;
TPlaceHistory CountPlaceHistory(const TWWWGameData &game, quint8 rating_type, bool sort_by_rating);

// The best and worst place a view team held over the history; {0, 0} when it is empty.
struct TPlaceRange
{
    int lo = 0;
    int hi = 0;
};
TPlaceRange PlaceRange(const TPlaceHistory &history, int team);

struct TTeamFigures
{
    int maxRating = 0;   // of the questions the team took
    double average = 0;  // rating of a question the team took, on average
};
TTeamFigures TeamFigures(const TWWWTeamData &team, const TQuestionFigures &figures);
// Rating of a question of the tour, on average.
double GameAverage(const TQuestionFigures &figures);
// Rating of a taken answer, on average over all teams of the view.
double TakenAverage(const TQuestionFigures &figures);

// An average as shown: its decimal text cut to six characters.
QString AverageText(double value);
// The lead over the average: "- " and seven characters when behind, "+ " and six otherwise.
QString LeadText(double lead);

} // namespace StatRules

} // namespace Ravo
