// The full-screen board at 5,000 teams x 48 questions. Its activation (two counts, the rows, the
// moves, the order by place) against one count of the game; painting one page of 5,000 rows
// against one page of 30, which must cost about the same.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "core/model/RavoWWWUnit.h"
#include "gui/board/BoardPainter.h"
#include "ravo/entry/rules/BoardCounting.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace Ravo;


namespace {

constexpr int Teams = 5000;
constexpr int Questions = 48;

TBoardCounting Counting()
{
    TBoardCounting counting;
    counting.QRes = Questions;
    counting.HiRating = true;
    return counting;
}

void BM_CountResult(benchmark::State &state)
{
    auto game = MakeRandomGame(Teams, Questions);
    const TBoardCounting counting = Counting();
    for (auto _ : state)
        game->CountResult(counting.QRes, counting.RatingType, counting.HiRating, counting.SortByRating);
}
BENCHMARK(BM_CountResult)->Unit(benchmark::kMillisecond);

void BM_Activation(benchmark::State &state)
{
    auto game = MakeRandomGame(Teams, Questions);
    const TBoardCounting counting = Counting();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountBoardRows(*game, counting));
}
BENCHMARK(BM_Activation)->Unit(benchmark::kMillisecond);

// One page from the middle of the table, with marks, towns and colour runs on.
void PaintPage(benchmark::State &state, int teams)
{
    auto game = MakeRandomGame(teams, Questions);
    const std::vector<ProgrType> rows = CountBoardRows(*game, Counting());
    BoardPage board{&rows, {teams / 2 / 15 * 15, 0}, 15, false, true, MakeBoardColumns(true, true, false, true)};
    QImage image(1024, 515, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        OutBoard(painter, image.size(), board);
    }
}

void BM_PaintPage30(benchmark::State &state)
{
    PaintPage(state, 30);
}
BENCHMARK(BM_PaintPage30)->Unit(benchmark::kMicrosecond);

void BM_PaintPage5000(benchmark::State &state)
{
    PaintPage(state, Teams);
}
BENCHMARK(BM_PaintPage5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunWithRatios(argc, argv, {{"BM_CountResult", "BM_Activation"}, {"BM_PaintPage30", "BM_PaintPage"}});
}
