/*
 * Writes the results sheet of a two-team leader game into a recording sheet and checks headings
 * and rows by cell name, once with leaders counted and once without. The game is recounted for
 * printing after each flag change, because places and point texts come from that count. With
 * leaders, Альфа's 10 team and 50 leader points put it first. Without, Бета's 20 beats Альфа's 10.
 */
#include "leader/output/LeaderSheet.h"

#include "leader/output/text/LeaderRanking.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/RecordingSheet.h"

#include <gtest/gtest.h>

using namespace Leader;

TEST(LeaderSheetTest, ResultsInPlaceOrderWithTheirPointsByTheLeadersFlag)
{
    auto game = MakeLeaderGame({{QStringLiteral("Тема")}},
                               {{QStringLiteral("Альфа"), {QStringLiteral("+0000")}, {QStringLiteral("0000+")}, QStringLiteral("Иванов")},
                                {QStringLiteral("Бета"), {QStringLiteral("0+000")}, {}, QStringLiteral("Петров")}});
    game->SetGameName(QStringLiteral("Финал"));
    struct Case
    {
        bool leaders;
        QString heading;
        QStringList firstRow;
        QStringList secondRow;
    };
    // Columns A to E hold place, team, town, leader or captain, and points. Rows 6 and 7 hold the
    // first and second places.
    for (const Case &c : {Case{true, QStringLiteral("Очки команды/лидера/сумма"),
                               {QStringLiteral("1"), QStringLiteral("Альфа"), QStringLiteral("Альфа town"), QStringLiteral("Иванов"), QStringLiteral("10/50/60")},
                               {QStringLiteral("2"), QStringLiteral("Бета"), QStringLiteral("Бета town"), QStringLiteral("Петров"), QStringLiteral("20/0/20")}},
                          Case{false, QStringLiteral("Очки"),
                               {QStringLiteral("1"), QStringLiteral("Бета"), QStringLiteral("Бета town"), QString(), QStringLiteral("20")},
                               {QStringLiteral("2"), QStringLiteral("Альфа"), QStringLiteral("Альфа town"), QString(), QStringLiteral("10")}}}) {
        game->SetLeaderOn(c.leaders);
        CountForPrinting(*game, true);
        TRecordingSheet sheet;
        WriteSheetLayout(sheet, LeaderSheetTable(*game, 0));
        EXPECT_EQ(sheet.Text(QStringLiteral("A1")), QStringLiteral("Результаты игры «Гонка за Лидером» (места, команды и очки):"));
        EXPECT_EQ(sheet.Text(QStringLiteral("A2")), QStringLiteral("Финал")) << "a game without a date has its name alone";
        EXPECT_EQ(sheet.Text(QStringLiteral("D5")), c.leaders ? QStringLiteral("Лидер") : QStringLiteral("Капитан"));
        EXPECT_EQ(sheet.Text(QStringLiteral("E5")), c.heading);
        for (int column = 1; column <= 5; ++column) {
            // Name turns a column and row number into a cell name, such as A6 for column 1 and row
            // 6.
            EXPECT_EQ(sheet.Text(TRecordingSheet::Name(column, 6)), c.firstRow[column - 1]) << column;
            EXPECT_EQ(sheet.Text(TRecordingSheet::Name(column, 7)), c.secondRow[column - 1]) << column;
        }
    }
}
