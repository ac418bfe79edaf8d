/*
 * Gives the statistics figures. CountQuestionFigures finds how many view teams took each question
 * and each question's rating, and most other functions read those two index-parallel vectors.
 * Counts of special questions, the rating histogram, the averages and the team figures come from
 * them. The chart grids place the drawings, CountPlaceHistory recounts the game question by
 * question for the place graph, and the text functions cut averages and leads to field width.
 */
#include "ravo/entry/rules/StatRules.h"

#include "core/model/RavoWWWUnit.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Ravo {

namespace StatRules {

TQuestionFigures CountQuestionFigures(const TWWWGameData &game, quint8 rating_type)
{
    TQuestionFigures figures;
    figures.teams = game.GetQT();
    const int questions = game.GetQQ();
    const int start = game.GetStartQuest();
    figures.takers.assign(size_t(questions), 0);
    // Answers are read by absolute question: the tour's start is looked up once, not per answer.
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        const TWWWTeamData *team = game.WWWTeam(t);
        for (int q = 0; q < questions; ++q)
            figures.takers[size_t(q)] += team->GetQuestAll(quint16(start + q)) ? 1 : 0;
    }
    figures.ratings.reserve(size_t(questions));
    for (int taken : figures.takers) {
        const int missed = figures.teams - taken;
        // With 10 teams of which 3 took a question, the rating is 8 for type 0, 7 for type 1 and 0
        // for type 2.
        figures.ratings.push_back(rating_type == 1 ? missed : rating_type == 2 ? 0 : missed + 1);
    }
    return figures;
}

int CoffinCount(const TQuestionFigures &figures)
{
    // Questions that no view team took.
    return int(std::count(figures.takers.begin(), figures.takers.end(), 0));
}

int ChildCount(const TQuestionFigures &figures)
{
    // Questions that every view team took.
    return int(std::count(figures.takers.begin(), figures.takers.end(), figures.teams));
}

int PenaltyCount(const TQuestionFigures &figures, int qt_min, int qt_max)
{
    return int(std::count_if(figures.takers.begin(), figures.takers.end(), [&](int taken) {
        // With 10 teams, qt_min 1 and qt_max 2, a question counts when 8 or more teams took it, or
        // 1 or fewer.
        return taken >= figures.teams - qt_max || taken <= qt_min;
    }));
}

THistogram RatingHistogram(const TQuestionFigures &figures, quint8 rating_type)
{
    THistogram histogram;
    histogram.columns = figures.teams + 1;
    // Any other type counts as type 0, as the ratings do.
    histogram.lo = rating_type == 1 || rating_type == 2 ? 0 : 1;
    // With 10 teams: type 0 spans 1 .. 11, type 1 spans 0 .. 10, and type 2 has the single bucket
    // 0.
    histogram.hi = rating_type == 1 ? figures.teams : rating_type == 2 ? 0 : figures.teams + 1;
    histogram.counts.assign(size_t(histogram.hi - histogram.lo + 1), 0);
    for (int rating : figures.ratings) {
        if (rating >= histogram.lo && rating <= histogram.hi)
            ++histogram.counts[size_t(rating - histogram.lo)];
    }
    // hi is never below lo, so counts has at least one bucket to dereference.
    histogram.maxCount = *std::max_element(histogram.counts.begin(), histogram.counts.end());
    return histogram;
}

int LabelStep(int raw)
{
    int step = raw;
    // Steps down to a multiple of 5: 13 gives 10, 7 gives 5. 4 falls through to 1, as do 0 and
    // negatives.
    while (step > 1 && step % 5 != 0)
        --step;
    return std::max(step, 1);
}

bool IsLabelled(int value, int first, int last, int step)
{
    return value == first || value == last || value % step == 0;
}

std::vector<size_t> SpacedLabels(const std::vector<std::pair<double, double>> &spans, double gap)
{
    std::vector<size_t> kept;
    if (spans.empty())
        return kept;
    kept.push_back(0);
    const size_t last = spans.size() - 1;
    // Greedy: a middle label stays when it starts at least gap past the last kept label's end and
    // ends at least gap before the last label starts. The first and last labels always stay.
    for (size_t i = 1; i < last; ++i) {
        if (spans[i].first >= spans[kept.back()].second + gap && spans[i].second + gap <= spans[last].first)
            kept.push_back(i);
    }
    if (last > 0)
        kept.push_back(last);
    return kept;
}

int RoundEven(double value)
{
    // Under the default rounding mode this rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

TChartGrid HistogramGrid(QSize picture, int columns, int rows, QSize digit, int widestLabel)
{
    TChartGrid grid;
    if (columns <= 0 || rows <= 0)
        return grid;
    // Each side margin fits two digits or the widest label plus its gap, whichever is larger.
    const int side = std::max(2 * digit.width(), widestLabel + AxisLabelGap + 1);
    grid.cw = double(picture.width() - 2 * side) / columns;
    grid.rh = double(picture.height() - 6 * digit.height()) / rows;
    grid.x0 = (picture.width() - columns * grid.cw) / 2;
    grid.y0 = (picture.height() - rows * grid.rh) / 2;
    return grid;
}

TChartGrid PlaceGraphGrid(QRect area, int questions, int places, QSize digit)
{
    TChartGrid grid;
    if (questions <= 0 || places <= 0)
        return grid;
    grid.cw = double(area.width() - 11 * digit.width()) / questions;
    grid.rh = double(area.height() - 5 * digit.height()) / places;
    // x0 and y0 are the first question's and first place's point positions, with the points cw and
    // rh apart and centred in the area.
    grid.x0 = (area.width() - (questions - 1) * grid.cw) / 2 + area.left();
    grid.y0 = (area.height() - (places - 1) * grid.rh) / 2 + area.top();
    return grid;
}

TPlaceHistory CountPlaceHistory(const TWWWGameData &game, quint8 rating_type, bool sort_by_rating)
{
    // The counts run on the object GetWWWCopy returns, since the game passed in is const.
    const std::unique_ptr<TWWWGameData> copy = game.GetWWWCopy();
    const int questions = copy->GetQQ();
    const int teams = copy->GetQT();
    TPlaceHistory history(size_t(questions), std::vector<ResQType>(size_t(teams), ResQType{}));
    // history[q - 1] holds every team's figures after question q. With no teams every row stays
    // empty.
    for (int q = 1; q <= questions && teams > 0; ++q) {
        copy->CountResult(quint16(q), rating_type, true, sort_by_rating);
        std::vector<ResQType> &after = history[size_t(q - 1)];
        for (int t = 0; t < teams; ++t) {
            const TWWWTeamData *team = copy->WWWTeam(quint16(t));
            after[size_t(t)] = {team->Score, team->SumRating, team->PlaceMin, team->PlaceMax};
        }
    }
    return history;
}

TPlaceRange PlaceRange(const TPlaceHistory &history, int team)
{
    int lo = std::numeric_limits<int>::max();
    int hi = 0;
    for (const std::vector<ResQType> &after : history) {
        // A team outside the view gives the default range.
        if (team < 0 || size_t(team) >= after.size())
            return {};
        lo = std::min(lo, after[size_t(team)].PlaceMin);
        hi = std::max(hi, after[size_t(team)].PlaceMax);
    }
    return history.empty() ? TPlaceRange{} : TPlaceRange{lo, hi};
}

TTeamFigures TeamFigures(const TWWWTeamData &team, const TQuestionFigures &figures)
{
    TTeamFigures result;
    qint64 sum = 0;
    int taken = 0;
    for (size_t q = 0; q < figures.ratings.size(); ++q) {
        // q indexes questions of the current tour, matching the ratings' order.
        if (!team.GetQuest(quint16(q)))
            continue;
        sum += figures.ratings[q];
        ++taken;
        result.maxRating = std::max(result.maxRating, figures.ratings[q]);
    }
    // The average is over the team's taken questions only, so a team that took none shows 0.
    result.average = taken == 0 ? 0.0 : double(sum) / taken;
    return result;
}

double GameAverage(const TQuestionFigures &figures)
{
    if (figures.ratings.empty())
        return 0.0;
    return double(std::accumulate(figures.ratings.begin(), figures.ratings.end(), qint64(0))) / figures.ratings.size();
}

double TakenAverage(const TQuestionFigures &figures)
{
    qint64 sum = 0;
    qint64 answers = 0;
    for (size_t q = 0; q < figures.takers.size(); ++q) {
        // Weighted by takers. Ratings 8 and 2 with 2 and 8 takers give 32 / 10 = 3.2, while
        // GameAverage gives 5.
        sum += qint64(figures.ratings[q]) * figures.takers[q];
        answers += figures.takers[q];
    }
    return answers == 0 ? 0.0 : double(sum) / double(answers);
}

namespace {

// The shortest text of the number, cut: 1.6 is "1.6" and 1 is "1", not "1.6000" and "1.0000".
// Taken to the fifteen significant digits a double always holds, so that binary residue does not
// show (1.6 - 1.5 is "0.1", not "0.1000"); never in exponent form, which the cut would turn into
// another number (1.5e-05 into "1.5e-0").
QString DecimalText(double value, int length)
{
    constexpr int kSignificantDigits = 15;
    const double held = QString::number(value, 'g', kSignificantDigits).toDouble();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The text is cut, not rounded: 3.14159 at length 6 becomes "3.1415".
    return locale.toString(held, 'f', QLocale::FloatingPointShortest).left(length);
}

} // namespace

QString AverageText(double value)
{
    return DecimalText(value, 6);
}

QString LeadText(double lead)
{
    if (lead < 0)
        return QStringLiteral("- ") + DecimalText(lead, 7).mid(1);
    return QStringLiteral("+ ") + DecimalText(lead, 6);
}

} // namespace StatRules

} // namespace Ravo
