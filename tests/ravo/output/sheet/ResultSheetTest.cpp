/*
 * Checks how ResultSheetTable builds each result table type from a counted game or a championship,
 * and how WriteSheetLayout lays that table out on a recording sheet. The fixture points one
 * TTextExportSource at a four-team, three-question game and at a two-row championship stub. Any
 * test that swaps in another game must point m_source.game at it again. For each type the cases
 * compare merged ranges, chosen cell texts, blank cells and column widths. Other tests check that
 * an empty game pulls the footer up under the headings, and that the sign table's width follows
 * the question count up to the sheet's column limit.
 */
#include "ravo/output/sheet/ResultSheet.h"

#include "ravo/output/text/IChampionshipResults.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/RecordingSheet.h"

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Championship stub whose rows and byScore flag the test sets; byScore turns the last column from
// points into "taken / rating".
class TwoRowChampionship : public IChampionshipResults
{
public:
    QString ChampName() const override { return QStringLiteral("Чемпионат города"); }
    const std::vector<TeamResType> &Results() const override { return rows; }
    bool CountByScore() const override { return byScore; }

    // In the cases, the first row's 30 and 75 show as "30 / 75" when counting by score, its 3
    // lands in column D and its 12 is the points.
    std::vector<TeamResType> rows = {{QStringLiteral("Знатоки"), QStringLiteral("Минск"), QString(), QString(), 30, 75, 3, 1, 12},
                                     {QStringLiteral("Ёж"), QStringLiteral("Брест"), QString(), QString(), 20, 41, 2, 2, 9}};
    bool byScore = false;
};

struct TSheetCase
{
    TResultTableType type;
    bool byScore;
    QString sheetName;
    QStringList merges; // caption, title, the two footer lines
    std::vector<std::pair<QString, QString>> cells;
    std::vector<QString> blanks;
    std::map<int, double> widths; // the columns checked
};

// Four teams in view order T1..T4 take 1, 2, 3 and 0 of three questions, so the place order is
// T3, T2, T1, T4; the questions' ratings (misses + 1) are 2, 3 and 4.
class ResultSheetTest : public ::testing::Test
{
protected:
    ResultSheetTest() : m_game(MakeGame({3}, {"100", "110", "111", "000"}))
    {
        m_game->SetGameName(QStringLiteral("Кубок"));
        // T1 places third, so this captain shows in D8 of the tour table, while T3's captain cell
        // D6 stays blank.
        m_game->GetTeamData(0)->Capt = QStringLiteral("Иванов");
        m_game->CountResult(0, 0, false, false);
        // Both are raw pointers into the fixture, so replacing m_game leaves m_source pointing at
        // the old game until it is set again.
        m_source.game = m_game.get();
        m_source.championship = &m_champ;
    }

    TRecordingSheet Write(TResultTableType type)
    {
        TRecordingSheet sheet;
        WriteSheetLayout(sheet, ResultSheetTable(type, m_source));
        return sheet;
    }

    std::unique_ptr<TWWWGameData> m_game;
    TwoRowChampionship m_champ;
    TTextExportSource m_source;
};

} // namespace

TEST_F(ResultSheetTest, EveryTableTypeLaysOutItsSheet)
{
    // Tour results list teams by place from row 6: T3 first with rating 9 (2+3+4), T4 last with 0.
    // The sign table keeps view order, with question numbers and ratings in rows 5 and 6 from
    // column G. Its T1 row reads place 3, 1 taken, rating 2 and signs "+", "-", "-". The taken
    // table writes each question with its rating in brackets, and leaves T4's empty cell blank.
    const TSheetCase cases[] = {
        {rttTourResults, false, QStringLiteral("Результаты тура"), {"A1:F1", "A2:F3", "A11:F11", "A12:F12"},
         {{"A5", "Место"}, {"F5", "Рейтинг"}, {"A6", "1"}, {"B6", "T3"}, {"C6", "C3"}, {"E6", "3"}, {"F6", "9"},
          {"B7", "T2"}, {"B8", "T1"}, {"D8", "Иванов"}, {"A9", "4"}, {"B9", "T4"}, {"E9", "0"}, {"F9", "0"}},
         {"D6"},
         {{1, 6}, {4, 8}, {6, 8}}},
        {rttPlusMinus, false, QStringLiteral("Итоговая таблица"), {"A1:I1", "A2:I3", "A12:I12", "A13:I13"},
         {{"F5", "Вопр."}, {"G5", "1"}, {"I5", "3"}, {"A6", "#"}, {"D6", "М"}, {"F6", "Рейт."}, {"G6", "2"},
          {"I6", "4"}, {"A7", "1"}, {"B7", "T1"}, {"D7", "3"}, {"E7", "1"}, {"F7", "2"}, {"G7", "+"}, {"H7", "-"},
          {"I7", "-"}, {"B9", "T3"}, {"I9", "+"}, {"A10", "4"}, {"G10", "-"}},
         {"A5", "E5"},
         {{7, 2}, {6, 6}}},
        {rttTakenQuestions, false, QStringLiteral("Взятые вопросы"), {"A1:D1", "A2:D3", "A11:D11", "A12:D12"},
         {{"D5", "Взятые вопросы (рейтинг)"}, {"B6", "T1"}, {"D6", "1(2)"}, {"D7", "1(2), 2(3)"},
          {"D8", "1(2), 2(3), 3(4)"}, {"A9", "4"}},
         {"D9"},
         {{4, 25}}},
        {rttQuestionRatings, false, QStringLiteral("Рейтинги вопросов"), {"A1:B1", "A2:B3", "A10:B10", "A11:B11"},
         {{"A5", "Вопрос"}, {"B5", "Рейтинг"}, {"A6", "1"}, {"B6", "2"}, {"A8", "3"}, {"B8", "4"}},
         {},
         {{1, 20}, {2, 20}}},
        {rttChampionship, false, QStringLiteral("Результаты чемпионата"), {"A1:E1", "A2:E3", "A9:E9", "A10:E10"},
         {{"A2", "Чемпионат города"}, {"E5", "Очки"}, {"A6", "1"}, {"B6", "Знатоки"}, {"C6", "Минск"}, {"D6", "3"},
          {"E6", "12"}, {"B7", "Ёж"}, {"E7", "9"}},
         {},
         {{5, 5}}},
        {rttChampionship, true, QStringLiteral("Результаты чемпионата"), {"A1:E1", "A2:E3", "A9:E9", "A10:E10"},
         {{"E5", "Взято / рейтинг"}, {"E6", "30 / 75"}, {"E7", "20 / 41"}},
         {},
         {{5, 16}}},
    };
    for (const TSheetCase &c : cases) {
        SCOPED_TRACE(c.type);
        // byScore is only read by the championship type, and it is set before each table is built.
        m_champ.byScore = c.byScore;
        const TSheetTable table = ResultSheetTable(c.type, m_source);
        EXPECT_EQ(table.SheetName, c.sheetName);
        TRecordingSheet sheet;
        WriteSheetLayout(sheet, table);
        EXPECT_EQ(sheet.Merges, c.merges);
        EXPECT_FALSE(sheet.Text("A1").isEmpty());
        // section(':', 0, 0) takes the footer's top-left cell, "A11" from "A11:F11", which must
        // hold text.
        EXPECT_FALSE(sheet.Text(c.merges[2].section(':', 0, 0)).isEmpty());
        for (const auto &[cell, text] : c.cells)
            EXPECT_EQ(sheet.Text(cell), text) << cell.toStdString();
        for (const QString &cell : c.blanks)
            EXPECT_TRUE(sheet.Cells.count(cell) && sheet.Cells.at(cell).Blank) << cell.toStdString();
        for (const auto &[column, width] : c.widths)
            EXPECT_EQ(sheet.Widths[column], width) << column;
    }
    // The game was never given a date: its name stands alone.
    EXPECT_EQ(Write(rttTourResults).Text("A2"), QStringLiteral("Кубок"));
}

TEST_F(ResultSheetTest, AnEmptyGameHasItsHeadingsAndTheFooterRightBelow)
{
    // With no teams the footers sit four rows higher than in the counted game, 7 and 8 instead of
    // 11 and 12 for tour results: one row for each team of the fixture.
    m_game = MakeGame({3}, {});
    m_source.game = m_game.get();
    const std::pair<TResultTableType, QStringList> cases[] = {
        {rttTourResults, {"A1:F1", "A2:F3", "A7:F7", "A8:F8"}},
        {rttPlusMinus, {"A1:I1", "A2:I3", "A8:I8", "A9:I9"}},
        {rttTakenQuestions, {"A1:D1", "A2:D3", "A7:D7", "A8:D8"}},
    };
    for (const auto &[type, merges] : cases)
        EXPECT_EQ(Write(type).Merges, merges) << type;
}

TEST_F(ResultSheetTest, TheSignTableEndsAtTheColumnOfItsLastQuestion)
{
    // Six fixed columns come before the questions, so 20 questions end at column 26, Z; 21 end at
    // 27, AA; and 16378 end at 16384, XFD.
    const std::pair<int, QString> cases[] = {{20, "Z"}, {21, "AA"}, {16378, "XFD"}};
    for (const auto &[questions, last] : cases) {
        m_game = MakeGame({questions}, {"1"});
        m_source.game = m_game.get();
        const TRecordingSheet sheet = Write(rttPlusMinus);
        EXPECT_EQ(sheet.Merges, (QStringList{"A1:" + last + "1", "A2:" + last + "3", "A9:" + last + "9",
                                             "A10:" + last + "10"}));
        // Row 5 holds the last question's number. Row 7 holds the one team's sign for it, "-",
        // inside a bordered cell.
        EXPECT_EQ(sheet.Text(last + "5"), QString::number(questions));
        EXPECT_EQ(sheet.Text(last + "7"), QStringLiteral("-"));
        EXPECT_TRUE(sheet.Cells.at(last + "7").Format.Border);
    }
    // One more question and the table is wider than a sheet: it comes without rows.
    m_game = MakeGame({16379}, {"1"});
    m_source.game = m_game.get();
    // 16379 questions need 16385 columns, one more than RavoPlatform::SheetMaxColumns; the table
    // reports that width and has no rows at all.
    const TSheetTable wide = ResultSheetTable(rttPlusMinus, m_source);
    EXPECT_EQ(wide.Columns, RavoPlatform::SheetMaxColumns + 1);
    EXPECT_TRUE(wide.Rows.empty());
}
