// Fifty undo steps of a 1,000-team x 150-question classic game: recording them and undoing back
// to the first, against the copies that any snapshot history has to make (50 in, 49 back out).
// The memory the fifty snapshots hold is reported as the counter "held_MB" (target: under 30).
#include "core/document/TUndoRedo.h"
#include "core/model/RavoWWWUnit.h"

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int kTeams = 1000;
constexpr int kQuestions = 150;
constexpr int kSteps = 50;

// A fixed game of 10 tours of 15 questions each. An answer is taken when (i*31 + q*17) % 5 < 2;
// e.g. team 0 takes question 0 (0) but not question 1 (17 % 5 = 2).
std::unique_ptr<TWWWGameData> MakeGame()
{
    auto game = std::make_unique<TWWWGameData>();
    game->SetGameName(QStringLiteral("Кубок города"));
    for (int t = 0; t < 10; ++t)
        game->AddTour(kQuestions / 10, QStringLiteral("Тур %1").arg(t + 1));
    for (int i = 0; i < kTeams; ++i) {
        auto team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда знатоков № %1").arg(i);
        team->Town = QStringLiteral("Минск");
        team->Capt = QStringLiteral("Иванов Пётр");
        team->Trainer = QStringLiteral("Сидорова Анна");
        game->AddTeam(std::move(team));
        auto *added = game->WWWTeamAll(static_cast<quint16>(i));
        for (int q = 0; q < kQuestions; ++q)
            added->SetQuestAll(static_cast<quint16>(q), (i * 31 + q * 17) % 5 < 2);
    }
    return game;
}

// One scorer's edit: an answer of one team toggled.
void Edit(TWWWGameData &game, int step)
{
    // Step s toggles team s*13 and question s, so the 50 steps touch distinct pairs. The game is
    // shared across iterations, so each new run flips those answers back.
    auto *team = game.WWWTeamAll(static_cast<quint16>(step * 13 % kTeams));
    const auto question = static_cast<quint16>(step % kQuestions);
    team->SetQuestAll(question, !team->GetQuestAll(question));
}

class NoWindow : public TUndoRedoControls
{
public:
    void SetActionEnabled(Action, bool) override {}
    void SetUndoMenu(const QList<MenuItem> &items) override { benchmark::DoNotOptimize(items); }
    void RunUndo() override {}
};

size_t AllocatedBytes()
{
    return mallinfo2().uordblks;
}

// The floor: 50 copies recorded, then 49 copied back from step 48 down to 0.
void PlainCopies(benchmark::State &state)
{
    const std::unique_ptr<TWWWGameData> game = MakeGame();
    for (auto _ : state) {
        std::vector<std::unique_ptr<TGameData>> copies;
        for (int step = 0; step < kSteps; ++step) {
            Edit(*game, step);
            copies.push_back(game->GetCopy());
        }
        for (int step = kSteps - 2; step >= 0; --step)
            benchmark::DoNotOptimize(copies[static_cast<size_t>(step)]->GetCopy());
    }
}

void History(benchmark::State &state)
{
    const std::unique_ptr<TWWWGameData> game = MakeGame();
    NoWindow window;
    double held_mb = 0;
    for (auto _ : state) {
        // mallinfo2's uordblks counts the bytes in use. The difference is taken after the 50 steps
        // and before undoing, and only the last iteration's value is reported.
        const size_t before = AllocatedBytes();
        TUndoRedo history(&window);
        for (int step = 0; step < kSteps; ++step) {
            Edit(*game, step);
            history.AddChangeData(*game, QStringLiteral("Ответ"));
        }
        held_mb = static_cast<double>(AllocatedBytes() - before) / (1024.0 * 1024.0);
        // Undoes until GetUndoCopy yields null. Each returned copy is freed at the end of its loop
        // pass.
        while (std::unique_ptr<TGameData> previous = history.GetUndoCopy())
            benchmark::DoNotOptimize(previous);
    }
    state.counters["held_MB"] = held_mb;
}

BENCHMARK(PlainCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(History)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv, {{"PlainCopies", ""}});
}
