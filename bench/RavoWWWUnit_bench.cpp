// Counting and ranking a classic game of 100, 1,000 and 5,000 teams by 36, 90 and 180 questions
// (about 40 % taken; every answer pattern shared by four teams, so ties are many), with the
// harder-questions tie-break on and off. Each count is compared in the same run with the literal
// exchange sort and with one plain pass over the answer matrix (the floor); GetCopy of the same
// games is compared with that pass too.
#include "bench/RatioReporter.h"
#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/LiteralRanking.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

namespace {

constexpr int kTourLength = 12;
constexpr int kTeamsPerPattern = 4;

std::unique_ptr<TWWWGameData> BuildGame(int team_count, int quest_count)
{
    auto game = std::make_unique<TWWWGameData>();
    for (int left = quest_count, t = 1; left > 0; left -= kTourLength, ++t)
        game->AddTour(quint16(std::min(left, kTourLength)), QStringLiteral("Тур %1").arg(t));
    std::mt19937 random(unsigned(team_count * 1000 + quest_count));
    std::bernoulli_distribution taken(0.4);
    const int pattern_count = std::max(1, team_count / kTeamsPerPattern);
    std::vector<std::vector<bool>> patterns(static_cast<size_t>(pattern_count));
    for (auto &pattern : patterns) {
        for (int q = 0; q < quest_count; ++q)
            pattern.push_back(taken(random));
    }
    for (int i = 0; i < team_count; ++i) {
        auto team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда %1").arg(i + 1);
        team->Town = QStringLiteral("Город");
        game->AddTeam(std::move(team));
        auto *added = game->WWWTeamAll(quint16(i));
        const auto &pattern = patterns[size_t(i % pattern_count)];
        for (int q = 0; q < quest_count; ++q)
            added->SetQuestAll(quint16(q), pattern[size_t(q)]);
    }
    return game;
}

TWWWGameData &Game(const benchmark::State &state)
{
    static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<TWWWGameData>> games;
    auto &game = games[{state.range(0), state.range(1)}];
    if (!game)
        game = BuildGame(int(state.range(0)), int(state.range(1)));
    return *game;
}

void Optimised(benchmark::State &state)
{
    TWWWGameData &game = Game(state);
    for (auto _ : state)
        game.CountResult(0, 0, state.range(2) != 0, false);
}

void Literal(benchmark::State &state)
{
    TWWWGameData &game = Game(state);
    for (auto _ : state)
        LiteralRanking::CountResult(game, 0, 0, state.range(2) != 0, false);
}

void PlainPass(benchmark::State &state)
{
    const TWWWGameData &game = Game(state);
    for (auto _ : state) {
        int taken = 0;
        for (quint16 t = 0; t < game.GetQT(); ++t) {
            const TWWWTeamData *team = game.WWWTeam(t);
            for (quint16 q = 0; q < game.GetQQ(); ++q)
                taken += team->GetQuestAll(q) ? 1 : 0;
        }
        benchmark::DoNotOptimize(taken);
    }
}

void GetCopy(benchmark::State &state)
{
    const TWWWGameData &game = Game(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(game.GetCopy());
}

void Sizes(benchmark::internal::Benchmark *bench, bool with_tie_break_flag)
{
    for (int64_t teams : {100, 1000, 5000}) {
        for (int64_t questions : {36, 90, 180}) {
            if (with_tie_break_flag) {
                bench->Args({teams, questions, 1});
                bench->Args({teams, questions, 0});
            } else {
                bench->Args({teams, questions});
            }
        }
    }
    bench->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Optimised)->Apply([](auto *b) { Sizes(b, true); });
BENCHMARK(Literal)->Apply([](auto *b) { Sizes(b, true); });
BENCHMARK(PlainPass)->Apply([](auto *b) { Sizes(b, false); });
BENCHMARK(GetCopy)->Apply([](auto *b) { Sizes(b, false); });

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int teams : {100, 1000, 5000}) {
        for (int questions : {36, 90, 180}) {
            const std::string size = std::to_string(teams) + "/" + std::to_string(questions);
            // How many times slower the literal sort is, tie-break on and off.
            for (const char *tie_break : {"/1", "/0"})
                reporter.PrintRatios("Optimised/" + size + tie_break, "Literal/" + size + tie_break);
            // The count and the copy against the floor.
            reporter.PrintRatios("PlainPass/" + size, "Optimised/" + size + "/");
            reporter.PrintRatios("PlainPass/" + size, "GetCopy/" + size);
        }
    }
    benchmark::Shutdown();
    return 0;
}
