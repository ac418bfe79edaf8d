// Opening and saving a large classic game, and its online string, against plainly reading,
// writing or converting the same number of bytes. Each benchmark reports "x_plain": its time
// divided by the plain operation's time, measured in the same run.
#include "RavoBaseUnit.h"
#include "RavoWWWUnit.h"
#include "TByteStream.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

constexpr int kTeams = 1000;
constexpr int kTours = 10;
constexpr int kTourLength = 36; // 360 questions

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
        team->SetGroup(game->GetGroup(quint16(i % 4)));
        const int position = game->AddTeam(std::move(team));
        TWWWTeamData *added = AsWWWTeamData(game->GetTeamDataAll(quint16(position)));
        for (int q = 0; q < kTours * kTourLength; ++q)
            added->SetQuestAll(quint16(q), (q * 7 + i) % 5 < 2);
    }
    return game;
}

double SecondsPerCall(const std::function<void()> &call)
{
    constexpr int kRepeats = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i)
        call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRepeats;
}

void Compare(benchmark::State &state, const std::function<void()> &operation,
             const std::function<void()> &plain)
{
    for (auto _ : state)
        operation();
    state.counters["x_plain"] = SecondsPerCall(operation) / SecondsPerCall(plain);
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TWWWGameData> game = BuildGame();
    QString path = dir.filePath(QStringLiteral("big.cgk"));
    QByteArray bytes;

    Fixture()
    {
        game->SaveFile(path, 0);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
};

Fixture &Shared()
{
    static Fixture fixture;
    return fixture;
}

void BM_SaveGame(benchmark::State &state)
{
    Fixture &f = Shared();
    const QString plainPath = f.dir.filePath(QStringLiteral("plain.bin"));
    Compare(
        state, [&] { benchmark::DoNotOptimize(f.game->SaveFile(f.path, 0)); },
        [&] {
            QSaveFile file(plainPath);
            file.open(QIODevice::WriteOnly);
            file.write(f.bytes);
            benchmark::DoNotOptimize(file.commit());
        });
    state.counters["bytes"] = double(f.bytes.size());
}

void BM_OpenGame(benchmark::State &state)
{
    Fixture &f = Shared();
    Compare(
        state,
        [&] {
            TWWWGameData game;
            benchmark::DoNotOptimize(game.OpenFile(f.path));
        },
        [&] {
            QFile file(f.path);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        });
}

void BM_OnlineString(benchmark::State &state)
{
    Fixture &f = Shared();
    Compare(
        state, [&] { benchmark::DoNotOptimize(f.game->GetSaveOnlineString()); },
        [&] { benchmark::DoNotOptimize(QString::fromLatin1(f.bytes)); });
}

} // namespace

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnlineString)->Unit(benchmark::kMillisecond);
