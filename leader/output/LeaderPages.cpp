/*
 * Lays out the leader game's printed pages: the results in place order, or a check sheet of team
 * or leader answers. CountPages must run before DrawPage. It stores the orientation, and for the
 * results it fills m_place_order, which DrawResults reads. Each page first draws its frame with
 * the heading, the title for the kind and the game name, then the table for that kind.
 */
#include "leader/output/LeaderPages.h"

#include "core/model/RavoFLUnit.h"
#include "leader/output/text/LeaderRanking.h"
#include "textfile/PlaceOrder.h"

#include <array>

namespace Leader {

using namespace PageTexts;

namespace {

const QString RightHeading = QStringLiteral("Ravo Лидер");
// DrawPage picks the title by m_kind, so this order must follow the output kinds.
const std::array<QString, LeaderOutputKindCount> Titles = {
    QStringLiteral("Результаты игры"),
    QStringLiteral("Сверка команд"),
    QStringLiteral("Сверка лидеров"),
};
const QString LeaderHeading = QStringLiteral("Лидер");
const QString ScoreHeading = QStringLiteral("Очки");
const QString SumsHeading = QStringLiteral("Очки (к/л/сумма)");

} // namespace

TLeaderPages::TLeaderPages(TLeaderOutputKind kind, const TFLGameData &game, quint8 placeMode)
    : m_kind(kind), m_game(game), m_place_mode(placeMode)
{
}

int TLeaderPages::CountPages(bool landscape)
{
    m_landscape = landscape;
    const int rows = RowsPerPage(landscape);
    const int teams = m_game.GetQT();
    // A check sheet's page count comes from SignTablePages, which splits the teams by rows and the
    // themes by columns per page.
    if (m_kind != lokResults)
        return SignTablePages(rows, teams, m_game.GetThemeCount(), ThemeColumns(landscape));
    // The place order is built once here, so every page reads the same ranking.
    m_place_order = TeamsInPlaceOrder(m_game, &TFLGameData::FLTeam);
    // This rounds up: 95 teams at 47 rows give 94/47 + 1 = 3 pages. With no teams, -1/47 truncates
    // to 0, which still gives one page.
    return (teams - 1) / rows + 1;
}

void TLeaderPages::DrawPage(IPageCanvas &canvas, const TPageMetrics &metrics, int page, int pageCount)
{
    // Uses the orientation that CountPages stored.
    TTablePage drawn{canvas, TPageFrame(metrics), page, RowsPerPage(m_landscape)};
    TPageTexts texts;
    texts.RightHeading = RightHeading;
    texts.Title = Titles[m_kind];
    texts.Name = m_game.GetCurGameName();
    // The page label appears only when there is more than one page.
    if (pageCount > 1)
        texts.PageLabel = PageLabel.arg(page);
    drawn.Frame.Draw(canvas, texts);
    if (m_kind == lokResults)
        DrawResults(drawn);
    else
        DrawCheckSheet(drawn);
}

void TLeaderPages::DrawResults(TTablePage &page) const
{
    const TPageFrame &f = page.Frame;
    // In a game with leaders, the last two columns show the leader and the team/leader/sum points
    // instead of the captain and the points.
    const bool leaders = m_game.IsLeaderOn();
    std::vector<TPageColumn> columns = {
        {PlaceHeading, f.TableLeft(), f.X(7), f.X(1), Figures},
        {TeamHeading, f.X(8), f.X(34), f.X(8), Names},
        {TownHeading, f.X(35), f.X(54), f.X(35), Names},
        {leaders ? LeaderHeading : CaptainHeading, f.X(55), f.X(80), f.X(55), Names},
        {leaders ? SumsHeading : ScoreHeading, f.X(81), f.TableRight(), f.X(81), Figures},
    };
    // End limits the range to the team count, so the last page holds only the teams that are left.
    const int end = page.End(int(m_place_order.size()));
    std::vector<QString> places;
    // The places, each with a dot, are built before Widen, which is given them.
    for (int i = page.First(); i < end; ++i)
        places.push_back(m_place_order[size_t(i)]->GetPlace(m_place_mode) + QLatin1Char('.'));
    page.Band();
    page.Widen(columns, 0, 1, places);
    page.Headings(columns);
    for (int i = page.First(); i < end; ++i) {
        const TFLTeamData &team = *m_place_order[size_t(i)];
        const int row = i - page.First() + 1;
        page.Row(row, columns,
                 {places[size_t(i - page.First())], team.Team, team.Town, PrintedPerson(team, leaders),
                  PrintedPoints(team, leaders)});
        // A line is drawn between rows, but none below the last one.
        if (i + 1 < end)
            f.LineBelow(page.Canvas, row);
    }
}

void TLeaderPages::DrawCheckSheet(TTablePage &page) const
{
    const TPageFrame &f = page.Frame;
    // The leader sheet reads the leader answers and leader sums; the team sheet reads the team
    // ones.
    const bool leaderAnswers = m_kind == lokLeaderCheck;
    const TSignTable table(page, ThemeColumns(m_landscape), m_game.GetThemeCount());
    std::vector<TPageColumn> columns = {
        {NumberHeading, f.TableLeft(), table.Xf(7), table.Xf(1), Figures},
        {TeamHeading, table.Xf(8), table.Xf(44), table.Xf(8)},
        {ScoreHeading, table.Xf(45), table.Xf(57), table.Xf(45), Figures},
        // The place cell ends before the first theme column, a gap short of the answers.
        {PlaceHeading, table.Xf(58), table.PlaceRight(), table.Xf(58), Figures},
    };
    const int start = table.TeamStart();
    const int end = table.TeamEnd(m_game.GetQT());
    std::vector<QString> places;
    // A check sheet lists the teams in stored order, not in place order.
    for (int i = start; i < end; ++i)
        places.push_back(m_game.FLTeam(quint16(i))->GetPlace(m_place_mode));
    page.Band();
    page.Widen(columns, 3, 1, places);
    table.DrawNumbers(page);
    page.Headings(columns);
    // Five signs a theme: in a font that keeps the widest five of one sign inside their column,
    // with a quarter of it free before the next theme, on the rows' base line.
    const TCanvasFont rowFont = page.Canvas.Font();
    TCanvasFont answers = rowFont;
    // The five signs must fit in three quarters of the step between theme columns; for example, a
    // step of 80 gives a width of 80 - 20 = 60. The height is the smallest one that fits for any
    // of the three signs.
    const int pitch = table.Xc(2) - table.Xc(1);
    for (const char sign : {'+', '-', '0'}) {
        const QString five(TFLThemeQuest::kQuestCount, QLatin1Char(sign));
        answers.Height = std::min(answers.Height, HeightToFit(page.Canvas, pitch - pitch / 4, five));
    }
    const int drop = SetFontOnBaseLine(page.Canvas, answers, 0);
    // The normal font is restored so the row texts are not drawn at the smaller answer size.
    page.Canvas.SetFont(rowFont);
    for (int i = start; i < end; ++i) {
        const TFLTeamData &team = *m_game.FLTeam(quint16(i));
        const int row = i - start + 1;
        page.Row(row, columns,
                 {QString::number(team.NTeam), page.TeamWithTown(columns[1], team.Team, team.Town),
                  QString::number(team.GetSum(leaderAnswers ? kCountLeaders : kCountTeams)), places[size_t(i - start)]});
        const int y = f.RowY(row) + drop;
        page.Canvas.SetFont(answers);
        for (int j = 1; j <= table.Shown(); ++j) {
            // j counts from 1 within the page's block; for example, First 6 and Shown 6 give
            // themes 6 to 11.
            const quint16 theme = quint16(table.First() + j - 1);
            const TFLThemeQuest *set = leaderAnswers ? team.GetLeaderTheme(theme) : team.GetTeamTheme(theme);
            // A theme with no answer set leaves its cell blank.
            if (set)
                page.Canvas.TextOut(table.Xc(j), y, set->GetString());
        }
        page.Canvas.SetFont(rowFont);
        if (i + 1 < end)
            f.LineBelow(page.Canvas, row);
    }
}

} // namespace Leader
