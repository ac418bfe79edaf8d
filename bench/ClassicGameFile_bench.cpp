// Opening and saving a large classic game, and its online string, against plainly reading,
// writing or converting the same number of bytes; the ratios are printed at the end.
#include "bench/RatioReporter.h"
#include "core/formats/ClassicGameFile.h"
#include "core/formats/TByteStream.h"
#include "core/model/RavoBaseUnit.h"
#include "core/model/RavoWWWUnit.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTeams = 1000;
constexpr int kTours = 10;
constexpr int kTourLength = 36; // 360 questions

// Builds a game of 1,000 teams in four groups with ten 36-question tours, with no random
// generator: a team takes question q when (q * 7 + i) % 5 < 2, two of every five, e.g. team 0
// takes questions 0 and 3 but not 1 or 2.
std::unique_ptr<TWWWGameData> BuildGame()
{
    auto game = std::make_unique<TWWWGameData>();
    game->SetGameName(QStringLiteral("Большой открытый кубок"));
    for (int t = 0; t < kTours; ++t)
        game->AddTour(kTourLength, QStringLiteral("Тур %1").arg(t + 1));
    for (int g = 0; g < 4; ++g)
        game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Лига %1").arg(g + 1)));
    for (int i = 0; i < kTeams; ++i) {
        std::unique_ptr<TTeamData> team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда номер %1").arg(i + 1);
        team->Town = QStringLiteral("Город %1").arg(i % 50);
        team->Capt = QStringLiteral("Капитан %1").arg(i);
        team->Trainer = QStringLiteral("Тренер %1").arg(i);
        team->m_id = QString::number(10000 + i);
        // The four groups are added first so GetGroup has them here, and i % 4 deals the teams
        // among them in turn.
        team->SetGroup(game->GetGroup(quint16(i % 4)));
        // The team has been moved into the game, so its answers are set through the position
        // AddTeam returns.
        const int position = game->AddTeam(std::move(team));
        TWWWTeamData *added = game->WWWTeamAll(quint16(position));
        for (int q = 0; q < kTours * kTourLength; ++q)
            added->SetQuestAll(quint16(q), (q * 7 + i) % 5 < 2);
    }
    return game;
}

// Members are set up in declaration order, so dir must come before path and plainPath, which take
// their paths from it.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TWWWGameData> game = BuildGame();
    QString path = dir.filePath(QStringLiteral("big.cgk"));
    QString plainPath = dir.filePath(QStringLiteral("plain.bin"));
    QByteArray bytes;

    Fixture()
    {
        // This one save at the newest format is both the file the Open runs read and the bytes the
        // Plain runs write and convert, so each pair handles the same byte count.
        game->SaveFile(path, kFormatNewest);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
};

Fixture &Shared()
{
    // Built on the first call, which every benchmark makes before its timed loop, so the game's
    // building and first save are never timed.
    static Fixture fixture;
    return fixture;
}

void SavePlain(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state) {
        QSaveFile file(f.plainPath);
        file.open(QIODevice::WriteOnly);
        file.write(f.bytes);
        benchmark::DoNotOptimize(file.commit());
    }
    // Records the file size alongside the times.
    state.counters["bytes"] = double(f.bytes.size());
}

void SaveGame(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.game->SaveFile(f.path, kFormatNewest));
}

void OpenPlain(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state) {
        // Reads path, the game file, not plainPath.
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void OpenGame(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state) {
        TWWWGameData game;
        benchmark::DoNotOptimize(game.OpenFile(f.path));
    }
}

// The text form of the same bytes, one character per byte, without building or scrambling.
void OnlinePlain(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(QString::fromLatin1(f.bytes));
}

void OnlineString(benchmark::State &state)
{
    Fixture &f = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.game->GetSaveOnlineString());
}

// The Save/, Open/ and Online/ prefixes are what main's ratio groups select by.
BENCHMARK(SavePlain)->Name("Save/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGame)->Name("Save/Game")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPlain)->Name("Open/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenGame)->Name("Open/Game")->Unit(benchmark::kMillisecond);
BENCHMARK(OnlinePlain)->Name("Online/Plain")->Unit(benchmark::kMillisecond);
BENCHMARK(OnlineString)->Name("Online/String")->Unit(benchmark::kMillisecond);

} // namespace


int main(int argc, char **argv)
{
    // Each Plain run is the baseline of its prefix, so, for example, Save/Game prints as its clock
    // time divided by Save/Plain's.
    return RunWithRatios(argc, argv,
                         {{"Save/Plain", "Save/"}, {"Open/Plain", "Open/"}, {"Online/Plain", "Online/"}});
}
