/*
 * Checks TResultsCells, the layout a results grid is drawn from. From a game and TGridSettings it
 * gives header rows, the information columns chosen by the settings, question columns, column
 * widths, each cell's text and a two-way mapping between rows and teams. Games come from MakeGame:
 * the first list holds the tour sizes and each string is one team's answers, with '1' for a right
 * one. Row 0 holds the headers, and with question ratings row 1 does too. The last two tests cover
 * DataCellColor and FixedCellBold, which choose a data cell's fill and a fixed cell's weight from
 * the hovered cell and the wide highlight.
 */
#include "ravo/shell/TResultsCells.h"

#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Texts of one grid row, column by column.
QStringList Row(const TResultsCells &cells, int row)
{
    QStringList texts;
    for (int col = 0; col < cells.ColCount(); ++col)
        texts << cells.CellText(QPoint(col, row));
    return texts;
}

// Column widths as one space-separated string, for example "25 40 30 30 30".
QString Widths(const TResultsCells &cells)
{
    QStringList widths;
    for (int col = 0; col < cells.ColCount(); ++col)
        widths << QString::number(cells.ColumnWidth(col));
    return widths.join(QLatin1Char(' '));
}

// Team names from the top data row down.
QString NamesDown(const TResultsCells &cells, const TWWWGameData &game)
{
    QStringList names;
    // Rows from FixedRows onward are data rows; each is mapped back to its team index to read the
    // name.
    for (int row = cells.FixedRows(); row < cells.RowCount(); ++row)
        names << game.GetTeamData(quint16(cells.TeamOfRow(row)))->Team;
    return names.join(QLatin1Char(' '));
}

// Turns off the number, name, place and score columns and the question-rating header row, so each
// case switches on only what it tests.
TGridSettings NoColumns()
{
    TGridSettings s;
    s.ShowTeamNumber = s.ShowTeamName = s.ShowPlace = s.ShowScore = false;
    s.ShowQuestRating = false;
    return s;
}

} // namespace

TEST(TResultsCellsTest, ColumnsFollowTheSettings)
{
    auto game = MakeGame({2}, {"10", "11"});
    // Counted once so that place and score have values.
    game->CountResult(0, 0, false, false);
    struct Case
    {
        std::function<void(TGridSettings &)> change;
        QString headers;
        QString widths;
        QString first_team;
    };
    // Each case gives the header texts, column widths and first team row, joined as shown. In the
    // first case T1 has one right answer and T2 has two, so T1 shows place 2 and score 1.
    // PlaceMode 2 widens the place column from 40 to 50. The third case shows empty captain and
    // coach cells.
    const Case cases[] = {
        {[](TGridSettings &s) { s.ShowTeamNumber = s.ShowPlace = s.ShowScore = true; },
         "N|М|О|1|2", "25 40 30 30 30", "1|2|1|+|-"},
        {[](TGridSettings &s) { s.ShowTeamName = s.ShowPlace = true; s.PlaceMode = 2; },
         "Команда|М|1|2", "160 50 30 30", "T1|2|+|-"},
        {[](TGridSettings &s) { s.ShowTown = s.ShowCaptain = s.ShowCoach = s.ShowTeamRating = true; },
         "Город|Капитан|Тренер|Р|1|2", "80 80 80 30 30 30", "C1|||1|+|-"},
    };
    for (const Case &c : cases) {
        TGridSettings settings = NoColumns();
        c.change(settings);
        const TResultsCells cells(*game, settings);
        EXPECT_EQ(Row(cells, 0).join(QLatin1Char('|')), c.headers);
        EXPECT_EQ(Widths(cells), c.widths);
        EXPECT_EQ(Row(cells, 1).join(QLatin1Char('|')), c.first_team);
    }
}

TEST(TResultsCellsTest, AllColumnsOffBringsTheNameColumnBack)
{
    TGridSettings settings = NoColumns();
    // With no column switched on, InfoColumns falls back to the name column and writes
    // ShowTeamName back into the settings it was given.
    const std::vector<TInfoColumn> columns = InfoColumns(settings);
    EXPECT_EQ(columns, std::vector<TInfoColumn>{TInfoColumn::TeamName});
    EXPECT_TRUE(settings.ShowTeamName);

    auto game = MakeGame({1}, {"1"});
    // The layout follows the same rule: one fixed column that holds the team name.
    const TResultsCells cells(*game, NoColumns());
    EXPECT_EQ(cells.FixedCols(), 1);
    EXPECT_EQ(cells.CellText(QPoint(0, 1)), QStringLiteral("T1"));
}

TEST(TResultsCellsTest, HeaderRowsWithAndWithoutQuestionRatings)
{
    auto game = MakeGame({3}, {"110", "100", "000"});
    TGridSettings settings;
    settings.ShowTeamNumber = false;
    settings.ShowPlace = settings.ShowScore = false;

    // Ratings in row 1 are misses plus one. Question 1 is missed by one team of three, giving 2,
    // and question 3 by all three, giving 4.
    settings.ShowQuestRating = true;
    const TResultsCells two(*game, settings);
    EXPECT_EQ(two.FixedRows(), 2);
    EXPECT_EQ(Row(two, 0), QStringList({"", "1", "2", "3"}));
    EXPECT_EQ(Row(two, 1), QStringList({"Команда", "2", "3", "4"})); // misses + 1
    // The information header sits in the last header row beside the ratings, not in row 0.
    EXPECT_TRUE(two.IsInfoHeader(QPoint(0, 1)));
    EXPECT_FALSE(two.IsInfoHeader(QPoint(0, 0)));

    // RatingType 1 drops the plus one and shows the misses alone.
    settings.RatingType = 1;
    EXPECT_EQ(Row(TResultsCells(*game, settings), 1), QStringList({"Команда", "1", "2", "3"}));

    settings.ShowQuestRating = false;
    const TResultsCells one(*game, settings);
    EXPECT_EQ(one.FixedRows(), 1);
    EXPECT_EQ(Row(one, 0), QStringList({"Команда", "1", "2", "3"}));
    EXPECT_EQ(Row(one, 1), QStringList({"T1", "+", "+", "-"}));
    // Column 0 is the only information column here, so (1,2) is a question cell.
    EXPECT_TRUE(one.IsInfo(QPoint(0, 2)));
    EXPECT_FALSE(one.IsInfo(QPoint(1, 2)));
}

TEST(TResultsCellsTest, RowOrderByNumberOrByPlaces)
{
    auto game = MakeGame({3}, {"100", "111", "110", "000"});
    // Without place sorting, rows follow team numbers, so NTeam 9 puts T1 after T4.
    game->GetTeamDataAll(0)->NTeam = 9; // T1 now comes last by number
    TGridSettings settings;
    EXPECT_EQ(NamesDown(TResultsCells(*game, settings), *game), QStringLiteral("T2 T3 T4 T1"));

    // Scores after the count: T2 3, T3 2, T1 1, T4 0.
    settings.SortByPlaces = true;
    game->CountResult(0, 0, false, false);
    EXPECT_EQ(NamesDown(TResultsCells(*game, settings), *game), QStringLiteral("T2 T3 T1 T4"));

    // Counting off: answers changed since the count, rows keep the last count's order.
    game->WWWTeamAll(3)->SetQuest(0, true);
    game->WWWTeamAll(3)->SetQuest(1, true);
    game->WWWTeamAll(3)->SetQuest(2, true);
    EXPECT_EQ(NamesDown(TResultsCells(*game, settings), *game), QStringLiteral("T2 T3 T1 T4"));

    const TResultsCells cells(*game, settings);
    // TeamOfRow and RowOfTeam must undo each other for every team.
    for (int t = 0; t < game->GetQT(); ++t)
        EXPECT_EQ(cells.TeamOfRow(cells.RowOfTeam(t)), t);
}

TEST(TResultsCellsTest, StaleSortIndicesOfAChangedViewFallBackToTeamNumbers)
{
    auto game = MakeGame({2}, {"00", "11", "10"});
    game->GetTeamDataAll(1)->Official = false;
    game->CountResult(0, 0, false, false); // SIndex: T2 0, T3 1, T1 2
    game->SetOfficialOnly(true);           // view T1, T3 with SIndex 2 and 1
    TGridSettings settings;
    settings.SortByPlaces = true;
    // By SIndex T3 would come before T1; getting number order instead shows that the indices left
    // over from before the view change were not used.
    const TResultsCells cells(*game, settings);
    EXPECT_EQ(NamesDown(cells, *game), QStringLiteral("T1 T3"));
    // Two header rows plus the two teams in the view.
    EXPECT_EQ(cells.RowCount(), 2 + 2);

    // Two teams with one SIndex would share a row: numbers decide again.
    game->SetOfficialOnly(false);
    game->GetTeamDataAll(2)->SIndex = 0;
    EXPECT_EQ(NamesDown(TResultsCells(*game, settings), *game), QStringLiteral("T1 T2 T3"));
}

TEST(TResultsCellsTest, EmptyGameGivesAnEmptyGrid)
{
    TWWWGameData game;
    // Even with no teams, two header rows are counted; out-of-range rows and cells give -1 and an
    // empty string.
    const TResultsCells cells(game, TGridSettings());
    EXPECT_EQ(cells.RowCount(), 2);
    EXPECT_EQ(cells.TeamOfRow(2), -1);
    EXPECT_EQ(cells.CellText(QPoint(5, 5)), QString());
    // A default-constructed layout reports IsEmpty.
    EXPECT_TRUE(TResultsCells().IsEmpty());
}

TEST(TResultsCellsTest, DataCellColours)
{
    const int fixed_cols = 2; // questions start at column 2
    struct Case
    {
        QPoint cell;
        QPoint hovered;
        bool wide;
        quint16 qres;
        QColor expected;
    };
    const QPoint none(-1, -1);
    // The hovered cell's colour comes first, even on an uncounted question. With the wide
    // highlight, its row and column take WideColor, which also wins over an uncounted question.
    // qres is the number of counted questions: column 7 is question 6, past 5, so it takes
    // UncountedColor, and qres 0 counts every question.
    const Case cases[] = {
        {{3, 4}, {3, 4}, false, 0, TResultsCells::HoveredColor},
        {{3, 4}, {3, 4}, true, 1, TResultsCells::HoveredColor},
        {{5, 4}, {3, 4}, true, 0, TResultsCells::WideColor},  // same row
        {{3, 7}, {3, 4}, true, 0, TResultsCells::WideColor},  // same column
        {{5, 4}, {3, 4}, false, 0, TResultsCells::PlainColor},
        {{5, 7}, {3, 4}, true, 0, TResultsCells::PlainColor},
        {{6, 7}, none, false, 5, TResultsCells::PlainColor},   // question 5 of 5 counted
        {{7, 7}, none, false, 5, TResultsCells::UncountedColor}, // question 6
        {{11, 7}, none, false, 0, TResultsCells::PlainColor},  // 0 counts every question
        {{7, 4}, {3, 4}, true, 5, TResultsCells::WideColor},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DataCellColor(c.cell, c.hovered, c.wide, fixed_cols, c.qres), c.expected)
            << c.cell.x() << "," << c.cell.y();
    EXPECT_EQ(TResultsCells::HoveredColor.rgb(), QColor(QStringLiteral("#FBDBB5")).rgb());
    EXPECT_EQ(TResultsCells::WideColor.rgb(), QColor(QStringLiteral("#FFFDEB")).rgb());
}

TEST(TResultsCellsTest, FixedCellsBoldForTheHoveredCell)
{
    const int cols = 2, rows = 2;
    struct Case
    {
        QPoint cell;
        QPoint hovered;
        bool wide;
        bool bold;
    };
    // cols and rows are the fixed column and row counts. A fixed cell is bold when it is the
    // hovered cell. With the wide highlight it is also bold when it is a header of the hovered
    // question column or the information cell of the hovered team row.
    const Case cases[] = {
        {{4, 0}, {4, 0}, false, true},  {{4, 0}, {4, 6}, false, false},
        {{4, 0}, {4, 6}, true, true},   {{4, 1}, {4, 6}, true, true},
        {{0, 6}, {4, 6}, true, true},   {{0, 5}, {4, 6}, true, false},
        {{1, 0}, {1, 6}, true, false},  // an information column is no question column
        {{0, 1}, {5, 1}, true, false},  // nor is a header row a team row
    };
    for (const Case &c : cases)
        EXPECT_EQ(FixedCellBold(c.cell, c.hovered, c.wide, cols, rows), c.bold)
            << c.cell.x() << "," << c.cell.y();
}
