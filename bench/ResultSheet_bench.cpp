// The spreadsheet export of the sign table at 1,000 teams x 150 questions, written to a real
// .xlsx file. The floor is libxlsxwriter writing the same texts with one format in a plain loop:
// the layout and the wrapper should stay within about twice its time.
#include "bench/BenchGames.h"
#include "bench/RatioReporter.h"
#include "ravo/output/sheet/ResultSheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <string>
#include <vector>

using namespace Ravo;

namespace {

constexpr int Teams = 1000;
constexpr int Questions = 150;

// Everything here is built once. The game is counted before the table is made from it, and the
// cells are converted outside the timed loop, so the floor times only the writer.
struct BenchData
{
    BenchData() : game(MakeRandomGame(Teams, Questions))
    {
        game->SetGameName(QStringLiteral("Открытый кубок"));
        game->CountResult(0, 0, false, false);
        source.game = game.get();
        table = ResultSheetTable(rttPlusMinus, source);
        // toStdString yields UTF-8, the encoding libxlsxwriter's string writes take.
        for (const QStringList &row : table.Rows) {
            cells.emplace_back();
            for (const QString &text : row)
                cells.back().push_back(text.toStdString());
        }
    }
    std::unique_ptr<TWWWGameData> game;
    TTextExportSource source;
    TSheetTable table;
    std::vector<std::vector<std::string>> cells;
    QTemporaryDir dir;
};

const BenchData &Data()
{
    static const BenchData data;
    return data;
}

void BM_Floor(benchmark::State &state)
{
    const BenchData &data = Data();
    // encodeName gives the local file-name bytes the C library expects.
    const QByteArray path = QFile::encodeName(data.dir.filePath(QStringLiteral("floor.xlsx")));
    for (auto _ : state) {
        lxw_workbook *book = workbook_new(path.constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        lxw_format *format = workbook_add_format(book);
        format_set_num_format(format, "@");
        format_set_border(format, LXW_BORDER_THIN);
        // Rows are written from index 4, each cell with the single text format carrying a thin
        // border.
        for (size_t r = 0; r < data.cells.size(); ++r)
            for (size_t c = 0; c < data.cells[r].size(); ++c)
                worksheet_write_string(sheet, lxw_row_t(r + 4), lxw_col_t(c), data.cells[r][c].c_str(), format);
        // workbook_close writes the whole .xlsx and frees the workbook, so every iteration
        // produces and finishes a complete file.
        benchmark::DoNotOptimize(workbook_close(book));
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_SignTable(benchmark::State &state)
{
    const BenchData &data = Data();
    // A fixed stamp keeps every iteration's input identical.
    const QDateTime stamp(QDate(2026, 12, 14), QTime(12, 0));
    for (auto _ : state) {
        // The table is rebuilt from the source on each pass, so layout is timed along with
        // writing. Each written file is removed so the directory does not accumulate copies.
        const TSheetExport written =
            WriteSheetWorkbook(ResultSheetTable(rttPlusMinus, data.source), data.dir.path(), stamp);
        QFile::remove(written.Path);
    }
}
BENCHMARK(BM_SignTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWithRatios(argc, argv, {{"BM_Floor", "BM_SignTable"}}, true);
}
