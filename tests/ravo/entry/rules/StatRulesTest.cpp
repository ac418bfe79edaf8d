/*
 * Checks the statistics rules over per-question figures: how many teams took each question and its
 * rating. The figures are then used for special question counts, the rating histogram, team
 * averages and their text in two number formats, the place history question by question, and the
 * layout of chart labels and grids. A helper builds ten-team games in which the first takers[q]
 * teams take question q, so every count can be read off the list.
 */
#include "ravo/entry/rules/StatRules.h"

#include "tests/support/core/DefaultLocale.h"
#include "tests/support/core/TestGames.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Ravo;

using namespace StatRules;

namespace {

// Ten teams; question q is taken by takers[q] of them.
std::unique_ptr<TWWWGameData> GameOfTakers(const std::vector<int> &takers)
{
    QStringList rows;
    for (int t = 0; t < 10; ++t) {
        QString row;
        for (int taken : takers)
            row += t < taken ? QLatin1Char('1') : QLatin1Char('0');
        rows << row;
    }
    return MakeGame({int(takers.size())}, rows);
}

} // namespace

TEST(StatRulesTest, CoffinChildAndPenaltyCountsUnderTwoLimitPairs)
{
    auto game = GameOfTakers({0, 1, 2, 5, 8, 9, 10, 10});
    const TQuestionFigures figures = CountQuestionFigures(*game, 0);
    EXPECT_EQ(figures.takers, (std::vector<int>{0, 1, 2, 5, 8, 9, 10, 10}));
    // The expected 1 and 2 equal the number of questions taken by no team and by all ten.
    EXPECT_EQ(CoffinCount(figures), 1);
    EXPECT_EQ(ChildCount(figures), 2);
    struct TCase
    {
        int qtMin;
        int qtMax;
        int expected;
    };
    // The expected counts fit taking each question whose takers are at most qtMin or at least ten
    // minus qtMax. With both limits at zero, that leaves the questions taken by 0, 10 and 10:
    // three.
    const TCase cases[] = {
        {1, 1, 5}, // taken by 0, 1, 9, 10, 10
        {1, 2, 6}, // and by 8
        {2, 0, 5}, // 0, 1, 2, 10, 10
        {0, 0, 3},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.qtMin << "/" << c.qtMax);
        EXPECT_EQ(PenaltyCount(figures, c.qtMin, c.qtMax), c.expected);
    }
}

TEST(StatRulesTest, HistogramColumnsFollowTheRatingType)
{
    // Ten teams: the question nobody took, one everybody took, two taken by 4.
    auto game = GameOfTakers({0, 10, 4, 4});
    struct TCase
    {
        quint8 type;
        int lo;
        int hi;
        std::vector<int> counts;
    };
    // Under type 0 a rating is misses plus one, so the questions rate 11, 1, 7 and 7, filling
    // columns 1, 7 and 11 of the range 1 to 11. Type 1 moves the range to 0 to 10 with the same
    // counts, type 2 puts all four questions in one column, and type 7 gives the same result as
    // type 0.
    const TCase cases[] = {
        {0, 1, 11, {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}},
        {1, 0, 10, {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}},
        {2, 0, 0, {4}},
        {7, 1, 11, {1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(int(c.type));
        const THistogram histogram = RatingHistogram(CountQuestionFigures(*game, c.type), c.type);
        EXPECT_EQ(histogram.lo, c.lo);
        EXPECT_EQ(histogram.hi, c.hi);
        EXPECT_EQ(histogram.columns, 11);
        EXPECT_EQ(histogram.counts, c.counts);
        EXPECT_EQ(histogram.maxCount, *std::max_element(c.counts.begin(), c.counts.end()));
    }
}

TEST(StatRulesTest, TeamFiguresOfAHandCountedGame)
{
    // Fixing the C locale makes the lead texts compare with a decimal point.
    const TDefaultLocale locale(QLocale::c());
    // Ratings (misses + 1): 2, 3, 3, 4.
    auto game = MakeGame({4}, {"1100", "1010", "0000"});
    // The main window counted the first question only: scores stop there, the averages do not.
    game->CountResult(1, 0, true, false);
    ASSERT_EQ(game->GetTeamData(0)->Score, 1);
    const TQuestionFigures figures = CountQuestionFigures(*game, 0);
    EXPECT_EQ(figures.ratings, (std::vector<int>{2, 3, 3, 4}));
    EXPECT_DOUBLE_EQ(GameAverage(figures), 3.0);
    EXPECT_DOUBLE_EQ(TakenAverage(figures), 2.5); // (2 + 2 + 3 + 3) / 4 answers
    struct TCase
    {
        int team;
        int maxRating;
        double average;
        const char *lead;
    };
    // Teams 0 and 1 each took questions rated 2 and 3, for an average of 2.5 and a best of 3, so
    // each leads the taken average by + 0. Team 2 took nothing, so its figures are 0 and its lead
    // is 0 - 2.5.
    const TCase cases[] = {
        {0, 3, 2.5, "+ 0"},
        {1, 3, 2.5, "+ 0"},
        {2, 0, 0.0, "- 2.5"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.team);
        const TTeamFigures team = TeamFigures(*game->WWWTeam(quint16(c.team)), figures);
        EXPECT_EQ(team.maxRating, c.maxRating);
        EXPECT_DOUBLE_EQ(team.average, c.average);
        EXPECT_EQ(LeadText(team.average - TakenAverage(figures)), QString::fromLatin1(c.lead));
    }
}

// The shortest decimal text of the number to fifteen significant digits, cut to six characters
// (seven with a minus), in the user's number format; never in exponent form, which the cut would
// make another number.
TEST(StatRulesTest, AveragesAndLeadsShowTheirShortestDecimalTextCut)
{
    struct TCase
    {
        double value;
        const char *average; // nullptr: no average is below 0
        const char *lead;
    };
    // Digits are cut, not rounded: 2/3 shows 0.6666, and 65536.25 keeps its point as the sixth
    // character. Values too small for six characters show as 0.0000 on either side of zero.
    const TCase cases[] = {
        {1.6, "1.6", "+ 1.6"},
        {1.0, "1", "+ 1"},
        {0.0, "0", "+ 0"},
        {2.0 / 3.0, "0.6666", "+ 0.6666"},
        {8.0 / 7.0, "1.1428", "+ 1.1428"},
        // Binary residue beyond what a double holds is no part of the number's text.
        {1.6 - 1.5, "0.1", "+ 0.1"},
        {1e-9, "0.0000", "+ 0.0000"},
        {1.5e-5, "0.0000", "+ 0.0000"},
        {65536.25, "65536.", "+ 65536."},
        {-0.125, nullptr, "- 0.125"},
        {-2.5, nullptr, "- 2.5"},
        {-7.0 / 3.0, nullptr, "- 2.3333"},
        {-1.5e-5, nullptr, "- 0.0000"},
    };
    TDefaultLocale locale(QLocale::c());
    // Each case runs under the C locale and Russian, whose decimal points differ. The shown lambda
    // swaps the point into the expected text, so each case is written only once.
    for (const QLocale &numbers : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
        locale.Set(numbers);
        const auto shown = [&numbers](const char *text) {
            return QString::fromLatin1(text).replace(QLatin1Char('.'), numbers.decimalPoint());
        };
        for (const TCase &c : cases) {
            SCOPED_TRACE(numbers.name().toStdString() + " " + c.lead);
            if (c.average != nullptr)
                EXPECT_EQ(AverageText(c.value), shown(c.average));
            EXPECT_EQ(LeadText(c.value), shown(c.lead));
        }
    }
}

TEST(StatRulesTest, PlaceHistoryCountsTheTourQuestionByQuestion)
{
    auto game = MakeGame({3}, {"110", "011", "001"});
    const TPlaceHistory history = CountPlaceHistory(*game, 0, false);
    ASSERT_EQ(history.size(), 3u);
    struct TCase
    {
        int question;
        int team;
        ResQType expected;
    };
    // Ratings after q1: 3; after q2: 3, 2; after q3: 3, 2, 2.
    const TCase cases[] = {
        {0, 0, {1, 3, 1, 1}}, {0, 1, {0, 0, 2, 3}}, {0, 2, {0, 0, 2, 3}},
        {1, 0, {2, 5, 1, 1}}, {1, 1, {1, 2, 2, 2}}, {1, 2, {0, 0, 3, 3}},
        {2, 2, {1, 2, 3, 3}},
    };
    // Each entry holds the answers taken so far, their summed rating and the team's place range.
    // After question 2, team 0 has 3 + 2 = 5 and team 1 has 2, so they are first and second, and
    // team 2, with nothing yet, is third.
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.question << "/" << c.team);
        const ResQType &got = history[size_t(c.question)][size_t(c.team)];
        EXPECT_EQ(got.Quest, c.expected.Quest);
        EXPECT_EQ(got.Rat, c.expected.Rat);
        EXPECT_EQ(got.PlaceMin, c.expected.PlaceMin);
        EXPECT_EQ(got.PlaceMax, c.expected.PlaceMax);
    }
    // Team 2's places over the history run from 2, shared with team 1 after question 1, to 3. An
    // index past the last team gives hi 0.
    EXPECT_EQ(PlaceRange(history, 2).lo, 2);
    EXPECT_EQ(PlaceRange(history, 2).hi, 3);
    EXPECT_EQ(PlaceRange(history, 3).hi, 0);
    // The copy was counted, not the game.
    EXPECT_EQ(game->GetTeamData(0)->PlaceMin, 0);
}

TEST(StatRulesTest, LabelStepsAndLabelledValues)
{
    // The cases lower a step to 1 below 5, to 5 from 5 to 9 and to 10 at 12, while 625 stays as it
    // is.
    const std::pair<int, int> steps[] = {{0, 1}, {1, 1}, {4, 1}, {5, 5}, {6, 5}, {9, 5}, {12, 10}, {625, 625}};
    for (const auto &[raw, step] : steps)
        EXPECT_EQ(LabelStep(raw), step) << raw;
    // 48 questions: step 48 div 8 = 6, lowered to 5.
    std::vector<int> labels;
    const int step = LabelStep(48 / 8);
    for (int n = 1; n <= 48; ++n)
        if (IsLabelled(n, 1, 48, step))
            labels.push_back(n);
    // Both ends are labelled besides the multiples of the step, so 1 and 48 join 5 to 45.
    EXPECT_EQ(labels, (std::vector<int>{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 48}));
}

TEST(StatRulesTest, CrowdedLabelsKeepTheirEndsAndTheirDistance)
{
    using TSpans = std::vector<std::pair<double, double>>;
    // Labels 10 wide, every 12 pixels: every other one fits with a gap of 3.
    TSpans crowded;
    for (int i = 0; i < 7; ++i)
        crowded.emplace_back(i * 12, i * 12 + 10);
    // Span 1 starts at 12, only 2 pixels after span 0 ends at 10, so it is dropped, while span 2
    // at 24 is far enough.
    EXPECT_EQ(SpacedLabels(crowded, 3), (std::vector<size_t>{0, 2, 4, 6}));
    // The one before the last gives way to the last.
    crowded.pop_back();
    // Span 4 ends at 58 and span 5 starts at 60, which is too close, so span 4 is dropped to keep
    // the last.
    EXPECT_EQ(SpacedLabels(crowded, 3), (std::vector<size_t>{0, 2, 5}));
    // Gaps of 10 keep every label, and a single span or none needs no choice.
    EXPECT_EQ(SpacedLabels(TSpans{{0, 10}, {20, 30}, {40, 50}}, 3), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(SpacedLabels(TSpans{{0, 10}}, 3), (std::vector<size_t>{0}));
    EXPECT_TRUE(SpacedLabels({}, 3).empty());
}

TEST(StatRulesTest, ChartGridsCentreTheirCells)
{
    const TChartGrid histogram = HistogramGrid({200, 100}, 10, 4, {6, 10}, 6);
    EXPECT_DOUBLE_EQ(histogram.cw, 17.6);
    EXPECT_DOUBLE_EQ(histogram.rh, 10.0);
    // Ten cells of 17.6 take 176 of the 200 pixels, leaving 12 on each side. Four rows of 10 take
    // 40 of the 100 pixels, so they start at 30.
    EXPECT_DOUBLE_EQ(histogram.x0, 12.0);
    EXPECT_DOUBLE_EQ(histogram.y0, 30.0);
    const TChartGrid graph = PlaceGraphGrid(QRect(0, 0, 400, 300), 10, 5, {6, 10});
    EXPECT_DOUBLE_EQ(graph.cw, 33.4);
    EXPECT_DOUBLE_EQ(graph.rh, 50.0);
    // The graph centres nine spans between ten points: 9 × 33.4 = 300.6 of 400, and four spans of
    // 50 in 300, so y0 is 50.
    EXPECT_DOUBLE_EQ(graph.x0, (400 - 9 * 33.4) / 2);
    EXPECT_DOUBLE_EQ(graph.y0, 50.0);
    // With no columns the cell width is zero.
    EXPECT_EQ(HistogramGrid({200, 100}, 0, 0, {6, 10}, 6).cw, 0.0);
    // Halves round to the even neighbour.
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
}
