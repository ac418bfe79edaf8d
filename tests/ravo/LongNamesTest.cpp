// A team name longer than its cell is cut in the registration grid as in the results grid: letter
// by letter where the cell ends, with an ellipsis, not after the last word that fits.

#include "gui/registration/TRegGrid.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/shell/TResultsGrid.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"

#include <QImage>
#include <QTableWidget>
#include <QTest>

using namespace Ravo;

namespace {

const QString LongName = QStringLiteral("Каппа ") + QString(60, u'K');

// The right end of the print in a cell's picture: the last column with a dark pixel, the cell's
// edges left out (the editor of the cell above reaches a pixel into it).
int PrintEnd(const QImage &cell)
{
    int end = -1;
    for (int y = 2; y < cell.height() - 2; ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.pixelColor(x, y).lightness() < 100)
                end = std::max(end, x);
    return end;
}

} // namespace

using LongNamesTest = MainWindowFixture;

TEST_F(LongNamesTest, BothGridsCutALongNameWhereTheCellEnds)
{
    TFormMain &main = Start();
    auto game = MakeGame({3}, {"100", "110", "111"});
    game->GetTeamDataAll(1)->Team = LongName;
    main.Document().OpenGame(std::move(game), {.comment = QStringLiteral("Тест")});
    main.resize(1024, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // The room a cut leaves at most: the letter that did not fit, the ellipsis and the margins.
    const int slack = 3 * main.fontMetrics().horizontalAdvance(u'K') + 8;

    TResultsGrid &results = *main.findChild<TResultsGrid *>();
    const TResultsCells &cells = results.Cells();
    QPoint nameCell(-1, -1);
    for (int row = cells.FixedRows(); row < cells.RowCount(); ++row)
        for (int col = 0; col < cells.FixedCols(); ++col)
            if (cells.CellText({col, row}) == LongName)
                nameCell = {col, row};
    ASSERT_NE(nameCell, QPoint(-1, -1));
    const QRect resultsCell = results.CellRect(nameCell);
    const int resultsEnd = PrintEnd(results.viewport()->grab(resultsCell).toImage());
    EXPECT_GT(resultsEnd, resultsCell.width() - slack) << "of " << resultsCell.width();
    EXPECT_LT(resultsEnd, resultsCell.width());

    TFormRegTeams registration(&main, main.Services(), main.TeamSuggestions());
    registration.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&registration));
    QTableWidget &table = *registration.Grid->Table;
    const QList<QTableWidgetItem *> found = table.findItems(LongName, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QRect regCell = table.visualItemRect(found.front());
    const int regEnd = PrintEnd(table.viewport()->grab(regCell).toImage());
    EXPECT_GT(regEnd, regCell.width() - slack) << "of " << regCell.width();
    EXPECT_LT(regEnd, regCell.width());
}
