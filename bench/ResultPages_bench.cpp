// The printed pages of the tour results, the sign table and the taken-question lists at 1,000
// and 2,000 teams x 150 questions: the page count and every page drawn on a recording canvas.
// The floor of each table formats the same texts in a plain loop; the pages should stay within
// 3 times of it, and doubling the teams should about double the time.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "core/model/RavoWWWUnit.h"
#include "gui/print/RecordingCanvas.h"
#include "ravo/output/pages/ResultPages.h"

#include <map>

using namespace Ravo;

namespace {

// This is also the loop bound in FloorTexts, so it has to match the game built below.
constexpr int Questions = 150;

// One counted game per team count is cached here and shared by the floor and the page runs.
// Captains are filled in before counting because the tour-results texts include them.
const TWWWGameData &Game(int teams)
{
    static std::map<int, std::unique_ptr<TWWWGameData>> made;
    std::unique_ptr<TWWWGameData> &game = made[teams];
    if (!game) {
        game = MakeRandomGame(teams, Questions);
        for (quint16 t = 0; t < game->GetQT(); ++t)
            game->GetTeamData(t)->Capt = QStringLiteral("Капитан %1").arg(t + 1);
        game->CountResult(0, 0, false, false);
    }
    return *game;
}

// The texts of every row as the pages draw them, without the layout.
std::vector<QString> FloorTexts(const TWWWGameData &game, TResultTableType type)
{
    std::vector<QString> texts;
    // Ratings are looked up once per call. The taken-question lines then index this array instead
    // of asking the game for each taken answer.
    std::vector<int> ratings(Questions);
    for (int q = 0; q < Questions; ++q)
        ratings[size_t(q)] = game.QuestRating(q, 0);
    // Every team gets three common texts: its place with a dot, its name with the first two
    // letters of its town in brackets, and score / rating sum.
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        const TWWWTeamData &team = *game.WWWTeam(t);
        texts.push_back(team.GetPlace(0) + QLatin1Char('.'));
        texts.push_back(team.Team + QStringLiteral(" (") + team.Town.left(2) + QLatin1Char(')'));
        texts.push_back(QString::number(team.Score) + QStringLiteral(" / ") + QString::number(team.SumRating));
        if (type == rttTourResults) {
            texts.push_back(team.Town);
            texts.push_back(team.Capt);
        }
        // The sign table adds one text per question, 153 per team in all. At 1,000 teams that is
        // 153,000 texts.
        if (type == rttPlusMinus)
            for (quint16 q = 0; q < Questions; ++q)
                texts.push_back(team.GetQuest(q) ? QStringLiteral("+") : QStringLiteral("-"));
        // Question numbers are 1-based and each entry keeps its trailing separator. Example:
        // questions 3 and 7 taken, with ratings 12 and 5, give "3(12), 7(5), ".
        if (type == rttTakenQuestions) {
            QString line;
            for (quint16 q = 0; q < Questions; ++q)
                if (team.GetQuest(q))
                    line += QString::number(q + 1) + QLatin1Char('(') + QString::number(ratings[q]) + QStringLiteral("), ");
            texts.push_back(line);
        }
    }
    return texts;
}

void BM_Floor(benchmark::State &state, TResultTableType type)
{
    const TWWWGameData &game = Game(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorTexts(game, type));
}
// The captured name (0, 1 or 2) and the Arg form run names such as BM_Floor/0/1000, which main
// pairs up.
BENCHMARK_CAPTURE(BM_Floor, 0, rttTourResults)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, 1, rttPlusMinus)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, 2, rttTakenQuestions)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_Pages(benchmark::State &state, TResultTableType type)
{
    const TWWWGameData &game = Game(int(state.range(0)));
    const TPageMetrics metrics = PageMetricsOf({2479, 3508});
    for (auto _ : state) {
        // The pages object is built inside the loop, so construction and page counting are timed
        // along with drawing. The canvas is cleared before each page, so it holds one page at a
        // time.
        TResultPages pages(type, {&game, 0, 0, 0, nullptr}, 0);
        const int count = pages.CountPages(false);
        TRecordingCanvas canvas;
        for (int p = 1; p <= count; ++p) {
            canvas.Clear();
            pages.DrawPage(canvas, metrics, p, count);
            benchmark::DoNotOptimize(canvas.Texts.data());
        }
    }
}
BENCHMARK_CAPTURE(BM_Pages, 0, rttTourResults)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pages, 1, rttPlusMinus)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pages, 2, rttTakenQuestions)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

// The first three pairs set each table's pages against its floor at 1,000 teams. The last three
// set the 1,000-team pages against the pages of each size.
int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_Floor/0/1000", "BM_Pages/0/"},
                          {"BM_Floor/1/1000", "BM_Pages/1/"},
                          {"BM_Floor/2/1000", "BM_Pages/2/"},
                          {"BM_Pages/0/1000", "BM_Pages/0/"},
                          {"BM_Pages/1/1000", "BM_Pages/1/"},
                          {"BM_Pages/2/1000", "BM_Pages/2/"}},
                         true);
}
