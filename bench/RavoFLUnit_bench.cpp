// The leader game: CountResult for 500 and 2,000 teams × 20 themes, both grids, tie-break on,
// against the literal exchange sort (tie-break lists rebuilt at every comparison; printed as how
// many times slower it is); and opening and saving a 200-team × 60-theme file against plainly
// reading and writing its bytes. The ratios are printed at the end.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "core/model/RavoBaseUnit.h"
#include "core/model/RavoFLUnit.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// > 0: a better, < 0: b better; the tie-break lists are made anew at every comparison.
int LiteralCompare(const TFLTeamData &a, const TFLTeamData &b, int mode)
{
    // A higher Score always wins outright. The tie-break lists for the mode are fetched only when
    // the two scores are equal.
    if (a.Score != b.Score)
        return a.Score > b.Score ? 1 : -1;
    // Both lists are copied on every tied comparison. With many equal scores, this copying is most
    // of what the literal version pays for.
    const std::vector<qint32> listA = a.GetRightWorths(mode);
    const std::vector<qint32> listB = b.GetRightWorths(mode);
    if (listA == listB)
        return 0;
    // The arguments are passed in swapped order, so the result is 1 when b's list sorts before
    // a's, meaning a holds the larger worths. Example: a {3,1} against b {2,5} gives 1. If b is a
    // shorter prefix of a, a also wins.
    return std::lexicographical_compare(listB.begin(), listB.end(), listA.begin(), listA.end()) ? 1 : -1;
}

// Writes Score, PlaceMin, PlaceMax and SIndex straight into the game's own team objects. Running
// it twice on one game simply repeats the work.
void LiteralCount(TFLGameData &game, int mode)
{
    const int qt = game.GetQT();
    std::vector<TFLTeamData *> order;
    for (int i = 0; i < qt; ++i) {
        order.push_back(game.FLTeam(quint16(i)));
        order.back()->Score = order.back()->GetSum(mode);
    }
    // Each pass takes order[i-1] and bubbles it right past every strictly better team, so
    // order[i-1..qt-1] is sorted best first afterwards. Equal teams are never swapped, so ties
    // keep their index order. There is no early exit, so it always makes qt(qt-1)/2 comparisons:
    // 1,999,000 for 2,000 teams.
    for (int i = qt - 1; i >= 1; --i) {
        for (int j = i; j <= qt - 1; ++j) {
            if (LiteralCompare(*order[j - 1], *order[j], mode) < 0)
                std::swap(order[j - 1], order[j]);
        }
    }
    // A team tied with the team before it (same score and same lists) inherits that team's
    // PlaceMin. Otherwise its PlaceMin is its 1-based position. Example: scores 10, 8, 8, 5 with
    // equal lists give PlaceMin 1, 2, 2, 4.
    for (int i = 0; i < qt; ++i) {
        const bool shares = i > 0 && LiteralCompare(*order[i - 1], *order[i], mode) == 0;
        order[i]->PlaceMin = shares ? order[i - 1]->PlaceMin : i + 1;
        order[i]->SIndex = i;
    }
    // This backward pass depends on PlaceMin being complete. The last team of each shared run gets
    // its own position, and earlier members copy it from their neighbour. The example above gives
    // PlaceMax 1, 3, 3, 4.
    for (int i = qt - 1; i >= 0; --i) {
        const bool lastOfRun = i == qt - 1 || order[i + 1]->PlaceMin != order[i]->PlaceMin;
        order[i]->PlaceMax = lastOfRun ? i + 1 : order[i + 1]->PlaceMax;
    }
}

// Walks every team through the All accessors, by index. This assumes both games were built with
// the same arguments, so their teams line up one to one.
bool SameRanking(const TFLGameData &a, const TFLGameData &b)
{
    for (quint16 i = 0; i < a.GetQTAll(); ++i) {
        const TTeamData &x = *a.GetTeamDataAll(i);
        const TTeamData &y = *b.GetTeamDataAll(i);
        if (x.Score != y.Score || x.PlaceMin != y.PlaceMin || x.PlaceMax != y.PlaceMax
            || x.SIndex != y.SIndex)
            return false;
    }
    return true;
}

constexpr int kThemes = 20;

void BM_LiteralExchangeSort(benchmark::State &state)
{
    auto game = MakeLeaderBenchGame(int(state.range(0)), kThemes);
    for (auto _ : state)
        LiteralCount(*game, kCountBoth);
}

void BM_CountResult(benchmark::State &state)
{
    const int teams = int(state.range(0));
    auto game = MakeLeaderBenchGame(teams, kThemes);
    // A separate, identical game keeps the two rankings from writing over each other. A mismatch
    // turns the run into an error instead of a timing.
    auto literal = MakeLeaderBenchGame(teams, kThemes);
    LiteralCount(*literal, kCountBoth);
    game->CountResult(kCountBoth, true);
    if (!SameRanking(*game, *literal))
        state.SkipWithError("the literal exchange sort ranks differently");
    for (auto _ : state)
        game->CountResult(kCountBoth, true);
}

// Members initialise in declaration order, so dir must stay above path, which is taken from it.
struct FileFixture {
    QTemporaryDir dir;
    std::unique_ptr<TFLGameData> game = MakeLeaderBenchGame(200, 60);
    QString path = dir.filePath(QStringLiteral("big.cgkl"));
    QByteArray bytes;

    FileFixture()
    {
        game->SaveFile(path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }
};

// Built on first use and shared by the four file runs. BM_SaveFile rewrites the very path the read
// runs open.
FileFixture &Files()
{
    static FileFixture fixture;
    return fixture;
}

// QSaveFile replaces plain.bin only on commit, so this floor includes an all-or-nothing
// replacement. Using its own name leaves big.cgkl untouched.
void BM_PlainWrite(benchmark::State &state)
{
    FileFixture &f = Files();
    const QString plainPath = f.dir.filePath(QStringLiteral("plain.bin"));
    for (auto _ : state) {
        QSaveFile file(plainPath);
        file.open(QIODevice::WriteOnly);
        file.write(f.bytes);
        benchmark::DoNotOptimize(file.commit());
    }
    // Every file run reports the fixture's byte count, so their throughputs are measured over the
    // same size.
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_SaveFile(benchmark::State &state)
{
    FileFixture &f = Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.game->SaveFile(f.path));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_PlainRead(benchmark::State &state)
{
    FileFixture &f = Files();
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_OpenFile(benchmark::State &state)
{
    FileFixture &f = Files();
    for (auto _ : state) {
        TFLGameData game;
        benchmark::DoNotOptimize(game.OpenFile(f.path));
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

} // namespace

BENCHMARK(BM_LiteralExchangeSort)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountResult)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

// Each pair names a reference run first and the run set against it second.
int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv,
                         {{"BM_CountResult/500", "BM_LiteralExchangeSort/500"},
                          {"BM_CountResult/2000", "BM_LiteralExchangeSort/2000"},
                          {"BM_PlainWrite", "BM_SaveFile"},
                          {"BM_PlainRead", "BM_OpenFile"}});
}
