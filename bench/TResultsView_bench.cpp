// One answer toggled in the results grid, end to end, at 1,000 teams x 150 questions: the undo
// snapshot, the recount with the harder-questions tie-break, the rebuild and the repaint of the
// changed visible cells through the offscreen platform's event loop. The baseline is one deep copy of the same game, the
// least a toggle costs since every undo step is one. Also a full repaint of the visible area and
// one hover move with the wide highlight.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TResultsGrid.h"
#include "ravo/shell/TResultsView.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QSpinBox>

#include <map>

using namespace Ravo;

namespace {

constexpr int Teams = 1000;
constexpr int Questions = 150;

// The main window's part: settings at their first-start values.
class BenchHost : public IResultsHost
{
public:
    BenchHost()
    {
        RavoKeys::AddMissingDefaults(settings, QString());
        for (const RavoKeys::TBoundKey &bound : RavoKeys::BoundKeys())
            settings.AddBoolParameter(bound.key, bound.defaultValue);
    }

    TKelSettings &Settings() override { return settings; }
    void OutMessage(const QString &, const QString &) override {}
    void ShowGameCaption(bool) override {}

    TKelSettings settings;
};

struct BenchWindow
{
    BenchWindow() : view(document, host, {&grid, &enter_q, &tours, &groups, &rating})
    {
        document.SetCountSettings(RavoKeys::CountSettingsOf(host.settings));
        grid.resize(1000, 500);
        grid.SetStyler(10, {QColor(250, 250, 250), QColor(220, 220, 220), QColor(210, 210, 210),
                            QColor(240, 240, 240)});
        // The real undo history, which the game starts.
        document.OpenGame(MakeRandomGame(Teams, Questions), {});
        grid.show();
        QApplication::processEvents();
        canvas.fill(Qt::white);
    }

    // What the event loop does with the area the grid asked to repaint.
    void Paint(const QRegion &region)
    {
        QPainter painter(&canvas);
        for (const QRect &rect : region)
            grid.PaintArea(painter, rect);
    }

    void PaintVisible() { Paint(QRect(QPoint(0, 0), grid.viewport()->size())); }

    BenchHost host;
    TRavoDocument document;
    TResultsGrid grid;
    QSpinBox enter_q;
    QComboBox tours, groups, rating;
    TResultsView view;
    QImage canvas{1000, 500, QImage::Format_RGB32};
};

// Made by main() inside the application's lifetime: widgets must go before the application.
BenchWindow *g_window = nullptr;

BenchWindow &Window()
{
    return *g_window;
}

void BM_GameCopy(benchmark::State &state)
{
    BenchWindow &w = Window();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.document.Game().GetCopy());
}
BENCHMARK(BM_GameCopy)->Unit(benchmark::kMicrosecond);

void BM_ToggleAnswer(benchmark::State &state)
{
    BenchWindow &w = Window();
    const TResultsCells &layout = w.grid.Cells();
    const QPoint cell(layout.FixedCols() + 3, layout.FixedRows() + 5);
    for (auto _ : state) {
        w.view.TableGrDblClick(cell);
        QApplication::processEvents(); // paints what the rebuild asked to repaint
    }
}
BENCHMARK(BM_ToggleAnswer)->Unit(benchmark::kMicrosecond);

// The parts of a toggle that do not depend on the game copy, to show where its time goes.
void BM_ToggleRecountPart(benchmark::State &state)
{
    BenchWindow &w = Window();
    // On a copy: the document's own count would rebuild the grid as well.
    const std::unique_ptr<TWWWGameData> game = w.document.GameCopy();
    const TRavoDocument::TCountSettings &count = w.document.CountSettings();
    for (auto _ : state)
        game->CountResult(0, count.ratingKind, count.hiRating, count.sortByRating);
}
BENCHMARK(BM_ToggleRecountPart)->Unit(benchmark::kMicrosecond);

void BM_ToggleRebuildPart(benchmark::State &state)
{
    BenchWindow &w = Window();
    for (auto _ : state)
        w.view.OutTable();
}
BENCHMARK(BM_ToggleRebuildPart)->Unit(benchmark::kMicrosecond);

void BM_RepaintVisible(benchmark::State &state)
{
    BenchWindow &w = Window();
    for (auto _ : state)
        w.PaintVisible();
}
BENCHMARK(BM_RepaintVisible)->Unit(benchmark::kMicrosecond);

// The mouse goes one cell further along a row: the old and the new cell's row and column are
// repainted.
void BM_HoverMoveWide(benchmark::State &state)
{
    BenchWindow &w = Window();
    const TResultsCells &layout = w.grid.Cells();
    const int row = layout.FixedRows() + 4;
    int col = layout.FixedCols();
    for (auto _ : state) {
        const QPoint previous(col, row);
        col = col + 1 < layout.FixedCols() + 20 ? col + 1 : layout.FixedCols();
        w.grid.m_cur_cell = QPoint(col, row);
        w.Paint(w.grid.HighlightRegion(previous) + w.grid.HighlightRegion(w.grid.m_cur_cell));
    }
}
BENCHMARK(BM_HoverMoveWide)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchWindow window;
    g_window = &window;
    return RunWithRatios(argc, argv, {{"BM_GameCopy", ""}});
}
