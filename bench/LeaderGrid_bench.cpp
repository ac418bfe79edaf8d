// RavoLeader32's open road for a 2,000-team, 60-theme game with leaders: reading the file, counting
// both grids with the tie-break and rebuilding the results grid (its layout and the texts of a
// screenful of rows), against plainly reading the file's bytes and against one deep copy of the
// game. The ratios are printed at the end.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "leader/shell/TLeaderResultsCells.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Teams = 2000;
constexpr int Themes = 60;
// The rows a window of the start size shows.
constexpr int ScreenRows = 30;

struct TFileFixture
{
    TFileFixture()
    {
        game = MakeLeaderBenchGame(Teams, Themes);
        path = folder.filePath(QStringLiteral("game.cgkl"));
        game->SaveFile(path);
    }
    QTemporaryDir folder;
    std::unique_ptr<TFLGameData> game;
    QString path;
};

TFileFixture &File()
{
    static TFileFixture fixture;
    return fixture;
}

void BM_PlainRead(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(File().path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void BM_GetCopy(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(File().game->GetCopy());
}

void BM_OpenCountRebuild(benchmark::State &state)
{
    for (auto _ : state) {
        TFLGameData game;
        game.OpenFile(File().path);
        game.CountResult(kCountBoth, true);
        Leader::TLeaderGridSettings settings;
        settings.Mode = kCountBoth;
        const Leader::TLeaderResultsCells layout(game, settings);
        for (int row = 0; row <= ScreenRows; ++row)
            for (int col = 0; col < layout.ColCount(); ++col)
                benchmark::DoNotOptimize(layout.CellText({col, row}));
    }
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCountRebuild)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_PlainRead", "BM_OpenCountRebuild"}, {"BM_GetCopy", "BM_OpenCountRebuild"}});
}
