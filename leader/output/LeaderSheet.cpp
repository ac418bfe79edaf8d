/*
 * Builds the results sheet for the spreadsheet export: the name, caption, title and footers, a
 * heading row, then one row per team in place order. The teams are ranked as the game was last
 * counted, because this function does no counting of its own.
 */
#include "leader/output/LeaderSheet.h"

#include "core/model/RavoFLUnit.h"
#include "leader/output/text/LeaderRanking.h"
#include "textfile/PlaceOrder.h"

namespace Leader {

namespace {

const QString SheetCaption = QStringLiteral("Результаты игры «Гонка за Лидером» (места, команды и очки):");
const QString SheetName = QStringLiteral("Результаты игры");
const QString Footer1 = QStringLiteral("Таблица подготовлена программой Ravo Лидер");
const QString Footer2 = QStringLiteral("Подсчет результатов игры «Гонка за Лидером»");
const QString PlaceHeading = QStringLiteral("Место");
const QString TeamHeading = QStringLiteral("Команда");
const QString TownHeading = QStringLiteral("Город");
const QString SheetLeaderHeading = QStringLiteral("Лидер");
const QString CaptainHeading = QStringLiteral("Капитан");
const QString SheetSumsHeading = QStringLiteral("Очки команды/лидера/сумма");
const QString SheetScoreHeading = QStringLiteral("Очки");

} // namespace

TSheetTable LeaderSheetTable(const TFLGameData &game, quint8 placeMode)
{
    // With leaders, the last two columns show the leader and the team/leader/sum points; without
    // them, the captain and the points.
    const bool leaders = game.IsLeaderOn();
    TSheetTable table;
    table.SheetName = SheetName;
    table.Caption = SheetCaption;
    table.Title = SheetGameTitle(game.GetCurGameName(), game.DateAsStr());
    // This must equal the number of cells in the heading row and in each team row.
    table.Columns = 5;
    table.Footer1 = Footer1;
    table.Footer2 = Footer2;
    table.Rows.push_back({PlaceHeading, TeamHeading, TownHeading, leaders ? SheetLeaderHeading : CaptainHeading,
                          leaders ? SheetSumsHeading : SheetScoreHeading});
    for (const TFLTeamData *row : TeamsInPlaceOrder(game, &TFLGameData::FLTeam)) {
        const TFLTeamData &team = *row;
        // The place is written without the trailing dot that the printed pages add.
        table.Rows.push_back({team.GetPlace(placeMode), team.Team, team.Town, PrintedPerson(team, leaders),
                              PrintedPoints(team, leaders)});
    }
    return table;
}

} // namespace Leader
