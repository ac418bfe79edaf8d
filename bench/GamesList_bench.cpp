// The online games list at 1,000 and 30,000 found games, 20 cities shared among them, each in
// three spellings, two of which differ only in the case of Latin letters (one key). Sort: a header press on the city
// column, ascending, from the order of the reply, against the exchange loop that defines the
// order, which exchanges whole games pass by pass. Fill: the table shows the sorted games, laid
// out and painted through the offscreen platform's event loop, against the table filled one item
// per cell, as the list did before.
#include "bench/RatioReporter.h"
#include "ravo/online/TGamesTableModel.h"
#include "tests/support/core/LiteralGameOrder.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

#include <map>
#include <random>
#include <string>

using namespace Ravo;

namespace {

constexpr int Cities = 20;

std::vector<TGameRecord> MakeGames(int count)
{
    std::mt19937 random{unsigned(count)};
    const QString spellings[] = {QStringLiteral("Minsk %1"), QStringLiteral("MINSK %1"), QStringLiteral("Город %1")};
    const QDateTime first(QDate(2022, 1, 1), QTime(10, 0));
    std::vector<TGameRecord> games;
    for (int id = 1; id <= count; ++id) {
        TGameRecord g;
        g.id = id;
        g.name = QStringLiteral("Игра номер %1").arg(id);
        g.group_name = QStringLiteral("Лига %1").arg(random() % 300);
        g.city = spellings[random() % 3].arg(random() % Cities);
        g.presenter = QStringLiteral("Ведущий %1").arg(random() % 500);
        g.owner = QStringLiteral("user%1").arg(random() % 200);
        g.date = first.addDays(random() % 1000);
        g.updated = g.date.addDays(random() % 30);
        g.qt = int(random() % 60);
        g.qq = 36;
        g.pub = random() % 2 == 0;
        g.editable = g.owner == QStringLiteral("user7");
        games.push_back(std::move(g));
    }
    return games;
}

const std::vector<TGameRecord> &Games(int count)
{
    static std::map<int, std::vector<TGameRecord>> made;
    auto &games = made[count];
    if (games.empty())
        games = MakeGames(count);
    return games;
}

template <typename Sort>
void BenchSort(benchmark::State &state, int count, Sort sort)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TGameRecord> games = Games(count);
        state.ResumeTiming();
        sort(games, ColCity, true);
        benchmark::DoNotOptimize(games.data());
    }
}

// The list's table and the former one of items, 1000 x 500 pixels on the screen.
struct FillTables
{
    FillTables()
    {
        for (QTableView *table : {static_cast<QTableView *>(&view), static_cast<QTableView *>(&items)}) {
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            table->verticalHeader()->hide();
            table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            table->verticalHeader()->setDefaultSectionSize(18);
            table->resize(1000, 500);
            table->show();
        }
        view.setModel(&model);
        QApplication::processEvents();
    }

    std::vector<TGameRecord> games;
    TGamesTableModel model{games};
    QTableView view;
    QTableWidget items{0, GameColumnCount};
};

FillTables *g_tables = nullptr;

void FillModel(benchmark::State &state, int count)
{
    FillTables &t = *g_tables;
    t.games = Games(count);
    for (auto _ : state) {
        t.model.Reset(ColCity, true);
        t.view.setCurrentIndex(t.model.index(0, 0));
        QApplication::processEvents();
    }
}

// The texts are the model's, so that both tables show the same.
void FillItems(benchmark::State &state, int count)
{
    FillTables &t = *g_tables;
    t.games = Games(count);
    t.model.Reset(ColCity, true);
    for (auto _ : state) {
        t.items.clearContents();
        t.items.setRowCount(count);
        for (int row = 0; row < count; ++row)
            for (int column = 0; column < GameColumnCount; ++column)
                t.items.setItem(row, column, new QTableWidgetItem(t.model.index(row, column).data().toString()));
        t.items.setCurrentCell(0, 0);
        QApplication::processEvents();
    }
}

void Register(int count)
{
    const std::string n = std::to_string(count);
    benchmark::RegisterBenchmark(("Sort/" + n + "/Literal").c_str(), [count](benchmark::State &state) {
        BenchSort(state, count, LiteralGameOrder::SortGames);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Sort/" + n + "/List").c_str(), [count](benchmark::State &state) {
        BenchSort(state, count, SortGames);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Fill/" + n + "/Items").c_str(), [count](benchmark::State &state) {
        FillItems(state, count);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Fill/" + n + "/List").c_str(), [count](benchmark::State &state) {
        FillModel(state, count);
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FillTables tables;
    g_tables = &tables;
    for (const int count : {1000, 30000})
        Register(count);
    // Processor time: the literal sort at 30,000 runs long enough for the machine's other work to
    // stretch its time on the clock.
    return RunWithRatios(argc, argv,
                         {{"Sort/1000/Literal", "Sort/1000/"},
                          {"Sort/30000/Literal", "Sort/30000/"},
                          {"Fill/1000/Items", "Fill/1000/"},
                          {"Fill/30000/Items", "Fill/30000/"}},
                         true);
}
