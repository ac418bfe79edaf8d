// Digit entry and the statistics windows at 5,000 teams x 48 questions. The floor is one count
// of the game (CountResult), the least any of these windows could be asked to do: the place
// history against 48 counts, one team step and the game figures with the histogram against
// one, and the opening of digit entry against the deep copy it starts from.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "ravo/entry/StatCharts.h"
#include "ravo/entry/TDigForm.h"
#include "ravo/entry/TPaintBox.h"
#include "ravo/entry/TStatTeamForm.h"
#include "ravo/entry/rules/StatRules.h"
#include "tests/ravo/support/FakeRavoServices.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

using namespace Ravo;


namespace {

constexpr int Teams = 5000;
constexpr int Questions = 48;

// Stronger teams take more: places spread as in a real game.
std::unique_ptr<TWWWGameData> MakeBenchGame()
{
    return MakeRandomGame(Teams, Questions, [](int t) { return 0.1 + 0.8 * t / Teams; });
}

FakeRavoServices *g_services = nullptr;
// The game the counting benchmarks count in place; the windows open over the same game.
TWWWGameData *g_game = nullptr;

FakeRavoServices &Services()
{
    return *g_services;
}

void CountOnce(TWWWGameData &game)
{
    game.CountResult(0, 0, true, true);
}

void BM_CountResult(benchmark::State &state)
{
    TWWWGameData &game = *g_game;
    for (auto _ : state)
        CountOnce(game);
}
BENCHMARK(BM_CountResult)->Unit(benchmark::kMillisecond);

void BM_CountResultTimesQ(benchmark::State &state)
{
    TWWWGameData &game = *g_game;
    for (auto _ : state)
        for (int q = 0; q < Questions; ++q)
            CountOnce(game);
}
BENCHMARK(BM_CountResultTimesQ)->Unit(benchmark::kMillisecond);

void BM_GetDataCopy(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Services().Document.GameCopy());
}
BENCHMARK(BM_GetDataCopy)->Unit(benchmark::kMillisecond);

void BM_PlaceHistory(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StatRules::CountPlaceHistory(*g_game, 0, true));
}
BENCHMARK(BM_PlaceHistory)->Unit(benchmark::kMillisecond);

// Next or previous team: its figures and its graph painted.
void BM_TeamStep(benchmark::State &state)
{
    TStatTeamForm form(nullptr, Services());
    form.CurTeam = Teams / 2;
    form.resize(1024, 600);
    form.show();
    QApplication::processEvents();
    QImage picture(form.Image->size(), QImage::Format_RGB32);
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            form.NextTeamClick();
        else
            form.PrevTeamClick();
        forward = !forward;
        form.Image->render(&picture);
    }
}
BENCHMARK(BM_TeamStep)->Unit(benchmark::kMillisecond);

// The game window's figures and its histogram painted.
void BM_GameFiguresAndHistogram(benchmark::State &state)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    const QPalette palette;
    for (auto _ : state) {
        const StatRules::TQuestionFigures figures = StatRules::CountQuestionFigures(*g_game, 0);
        benchmark::DoNotOptimize(StatRules::PenaltyCount(figures, 1, 1) + StatRules::CoffinCount(figures)
                                 + StatRules::ChildCount(figures));
        QPainter painter(&picture);
        StatCharts::PaintHistogram(painter, picture.size(), StatRules::RatingHistogram(figures, 0), palette);
    }
}
BENCHMARK(BM_GameFiguresAndHistogram)->Unit(benchmark::kMillisecond);

// Digit entry made, shown with its first page painted, and closed.
void BM_DigitEntryOpening(benchmark::State &state)
{
    for (auto _ : state) {
        TDigForm form(nullptr, Services());
        form.resize(503, 416);
        form.show();
        benchmark::DoNotOptimize(form.Im1->grab());
        form.close();
    }
}
BENCHMARK(BM_DigitEntryOpening)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FakeRavoServices services;
    services.Settings().SetIntParameter(RavoKeys::RatingType, 0);
    services.Settings().SetBoolParameter(RavoKeys::SortByRating, true);
    const std::unique_ptr<TWWWGameData> game = MakeBenchGame();
    services.SetGame(game->GetWWWCopy());
    g_services = &services;
    g_game = game.get();
    return RunWithRatios(argc, argv,
                         {{"BM_CountResult", "BM_"},
                          {"BM_CountResultTimesQ", "BM_PlaceHistory"},
                          {"BM_GetDataCopy", "BM_DigitEntryOpening"}});
}
