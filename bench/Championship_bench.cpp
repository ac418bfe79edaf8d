// The championship over 20 game files of 500 (and 5,000) teams x 36 questions: the same teams in
// every game, shuffled, their names and towns in varied letter case. The floor is reading the 20
// files; the whole add sequence (read, count, rebuild after each add) and one rebuild are measured
// against it, and one rebuild again at 5,000 teams. The ratios are of processor time, which a busy
// machine stretches less than the clock.
#include "bench/RatioReporter.h"
#include "core/model/RavoWWWUnit.h"
#include "ravo/entry/rules/ChampCounting.h"

#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <random>

using namespace Ravo;

namespace {

constexpr int Games = 20;
constexpr int Questions = 36;

QString VaryCase(const QString &text, std::mt19937 &random)
{
    return std::bernoulli_distribution(0.5)(random) ? text.toUpper() : text.toLower();
}

// The game files of one team count, written once per run.
const QStringList &GameFiles(int teams)
{
    static QTemporaryDir dir;
    static std::map<int, QStringList> written;
    QStringList &files = written[teams];
    if (!files.isEmpty())
        return files;
    std::mt19937 random(2026);
    std::bernoulli_distribution taken(0.4);
    std::vector<int> order(static_cast<size_t>(teams));
    for (int t = 0; t < teams; ++t)
        order[size_t(t)] = t;
    for (int g = 0; g < Games; ++g) {
        std::shuffle(order.begin(), order.end(), random);
        TWWWGameData game;
        game.AddTour(Questions, QStringLiteral("Тур 1"));
        std::vector<std::unique_ptr<TTeamData>> list;
        for (int t : order) {
            auto team = game.CreateTeamData();
            team->Team = VaryCase(QStringLiteral("Команда %1").arg(t + 1), random);
            team->Town = VaryCase(QStringLiteral("Город %1").arg(t % 40), random);
            list.push_back(std::move(team));
        }
        game.AddTeams(std::move(list));
        for (quint16 t = 0; t < game.GetQTAll(); ++t)
            for (quint16 q = 0; q < Questions; ++q)
                game.WWWTeamAll(t)->SetQuestAll(q, taken(random));
        files << dir.filePath(QStringLiteral("game%1-%2.cgk").arg(teams).arg(g));
        game.SaveFile(files.last(), 0);
    }
    return files;
}

TChampRules ByScore()
{
    TChampRules rules;
    rules.CountByScore = true;
    rules.ChampGames = 15;
    return rules;
}

void BM_ReadFiles(benchmark::State &state)
{
    const QStringList &files = GameFiles(int(state.range(0)));
    for (auto _ : state)
        for (const QString &file : files) {
            TWWWGameData game;
            benchmark::DoNotOptimize(game.OpenFile(file));
        }
}
BENCHMARK(BM_ReadFiles)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_AddSequence(benchmark::State &state)
{
    const QStringList &files = GameFiles(int(state.range(0)));
    for (auto _ : state) {
        TChampionship champ;
        for (const QString &file : files) {
            champ.AddGameFile(file, 0);
            benchmark::DoNotOptimize(champ.CountChamp(ByScore()));
        }
    }
}
BENCHMARK(BM_AddSequence)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_Rebuild(benchmark::State &state)
{
    TChampionship champ;
    for (const QString &file : GameFiles(int(state.range(0))))
        champ.AddGameFile(file, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(champ.CountChamp(ByScore()));
}
BENCHMARK(BM_Rebuild)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv, {{"BM_ReadFiles/500", "BM_"}, {"BM_ReadFiles/5000", "BM_"}}, true);
}
