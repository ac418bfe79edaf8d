// The text export of every result table at 1,000 and 2,000 teams x 150 questions, built and
// encoded in memory. The floor is a plain loop that builds the plus/minus body straight from the
// answers and encodes it: each table should stay within a few times of it, and doubling the
// teams should about double the time. Every case makes its own game before its runs and frees it
// after, so that no case runs on what an earlier one left in memory; the ratios are of processor
// time, which a busy machine stretches less than the clock.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "core/model/RavoWWWUnit.h"
#include "core/text/Cp1251.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "ravo/output/text/TextExport.h"

using namespace Ravo;

namespace {

constexpr int Questions = 150;

std::unique_ptr<TWWWGameData> MakeBenchGame(int teams)
{
    auto game = MakeRandomGame(teams, Questions);
    game->SetGameName(QStringLiteral("Открытый кубок"));
    for (quint16 t = 0; t < game->GetQT(); ++t)
        game->GetTeamData(t)->Capt = QStringLiteral("Капитан %1").arg(t + 1);
    game->CountResult(0, 0, false, false);
    return game;
}

class BenchChampionship : public IChampionshipResults
{
public:
    explicit BenchChampionship(const TWWWGameData &game)
    {
        for (quint16 t = 0; t < game.GetQT(); ++t) {
            const TWWWTeamData *team = game.WWWTeam(t);
            rows.push_back(
                {team->Team, team->Town, team->Capt, QString(), team->Score, team->SumRating, 3, team->PlaceMin, 10});
        }
    }
    QString ChampName() const override { return QStringLiteral("Чемпионат"); }
    const std::vector<TeamResType> &Results() const override { return rows; }
    bool CountByScore() const override { return true; }

    std::vector<TeamResType> rows;
};

struct BenchData
{
    explicit BenchData(int teams) : game(MakeBenchGame(teams)), champ(*game)
    {
        source.game = game.get();
        source.qres = Questions;
        source.championship = &champ;
    }
    std::unique_ptr<TWWWGameData> game;
    BenchChampionship champ;
    TTextExportSource source;
};

void BM_Floor(benchmark::State &state)
{
    const BenchData data(int(state.range(0)));
    const TWWWGameData &game = *data.game;
    for (auto _ : state) {
        QString text;
        for (quint16 t = 0; t < game.GetQT(); ++t) {
            const TWWWTeamData *team = game.WWWTeam(t);
            text += QString::number(t + 1) + QLatin1Char('.') + team->Team + QLatin1Char('(') + team->Town.left(2)
                    + QStringLiteral(") ");
            for (quint16 q = 0; q < Questions; ++q)
                text += team->GetQuestAll(q) ? QLatin1Char('+') : QLatin1Char('-');
            text += QStringLiteral("\r\n");
        }
        benchmark::DoNotOptimize(UnicodeToCp1251(text));
    }
}
BENCHMARK(BM_Floor)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_Table(benchmark::State &state, TResultTableType type)
{
    const BenchData data(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeText(ResultText(type, data.source)));
}
BENCHMARK_CAPTURE(BM_Table, 0, rttTourResults)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Table, 1, rttPlusMinus)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Table, 2, rttTakenQuestions)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Table, 3, rttQuestionRatings)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Table, 4, rttChampionship)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_Floor/1000", "BM_Table/"},
                          {"BM_Floor/1000", "BM_Floor/"},
                          {"BM_Table/0/1000", "BM_Table/0/"},
                          {"BM_Table/1/1000", "BM_Table/1/"},
                          {"BM_Table/2/1000", "BM_Table/2/"},
                          {"BM_Table/3/1000", "BM_Table/3/"},
                          {"BM_Table/4/1000", "BM_Table/4/"}},
                         true);
}
