/*
 * Checks how TLeaderPages splits the results and check sheets of a leader game into pages, and
 * what each page draws. The tests count pages, draw onto a recording canvas, and search the
 * recorded texts by content and position. GameOf builds games of a given size. Every game is
 * counted for printing before pages are made from it, because places and sums come from that
 * count. The portrait and landscape metrics share one size, with the sides swapped.
 */
#include "leader/output/LeaderPages.h"

#include "gui/print/RecordingCanvas.h"
#include "leader/output/text/LeaderRanking.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/PageBoxes.h"

#include <gtest/gtest.h>

using namespace Leader;

namespace {

const TPageMetrics Portrait = PageMetricsOf({2380, 3407});
// The same two sides as Portrait, swapped.
const TPageMetrics Landscape = PageMetricsOf({3407, 2380});

std::unique_ptr<TFLGameData> GameOf(int teams, int themes)
{
    std::vector<TLeaderThemeSpec> themeSpecs(size_t(themes), TLeaderThemeSpec{QStringLiteral("Т")});
    std::vector<TLeaderTeamSpec> teamSpecs;
    for (int i = 1; i <= teams; ++i)
        teamSpecs.push_back({QStringLiteral("Команда %1").arg(i)});
    auto game = MakeLeaderGame(themeSpecs, teamSpecs);
    // Counted before TLeaderPages reads the game, so places and sums exist for the pages.
    CountForPrinting(*game, true);
    return game;
}

} // namespace

TEST(LeaderPagesTest, PageCountsByKindOrientationTeamsAndThemes)
{
    struct Case
    {
        TLeaderOutputKind kind;
        bool landscape;
        int teams;
        int themes;
        int pages;
    };
    // Portrait results hold 47 teams, so 48 spill onto a second page, while landscape already
    // needs two pages for 31. An empty game still has one page.
    for (const Case &c : std::vector<Case>{{lokResults, false, 0, 0, 1},
                                           {lokResults, false, 47, 3, 1},
                                           {lokResults, false, 48, 3, 2},
                                           {lokResults, true, 31, 3, 2},
                                           {lokTeamCheck, false, 0, 0, 1},
                                           {lokTeamCheck, false, 31, 20, 4},
                                           {lokLeaderCheck, true, 31, 20, 6},
                                           {lokLeaderCheck, true, 30, 9, 1}}) {
        auto game = GameOf(c.teams, c.themes);
        TLeaderPages pages(c.kind, *game, 0);
        EXPECT_EQ(pages.CountPages(c.landscape), c.pages)
            << c.kind << " " << c.landscape << " " << c.teams << " teams, " << c.themes << " themes";
    }
}

TEST(LeaderPagesTest, LandscapeCheckSheetPageFourShowsTheLastTeamWithTheFirstNineThemes)
{
    // 31 teams and 20 themes give six landscape check pages. Page 4 holds team 31 alone with
    // themes 1 to 9.
    auto game = GameOf(31, 20);
    // Team index 30, that is Команда 31, gets "+-0+-" in theme 9 at index 8, so its answers must
    // appear on this page.
    SetLeaderAnswers(*LeaderTeamAt(*game, 30).GetTeamTheme(8), QStringLiteral("+-0+-"));
    TLeaderPages pages(lokTeamCheck, *game, 0);
    ASSERT_EQ(pages.CountPages(true), 6);
    TRecordingCanvas canvas;
    pages.DrawPage(canvas, Landscape, 4, 6);
    EXPECT_NE(canvas.Find(QStringLiteral("31")), nullptr);
    // No "30" on the page: neither team 30 nor a thirtieth theme is drawn here.
    EXPECT_EQ(canvas.Find(QStringLiteral("30")), nullptr);
    EXPECT_NE(canvas.Find(QStringLiteral("+-0+-")), nullptr);
    for (int theme = 1; theme <= 9; ++theme)
        EXPECT_NE(canvas.Find(QString::number(theme)), nullptr) << theme;
    // No theme 10 on this page, because the later themes go on other pages.
    EXPECT_EQ(canvas.Find(QStringLiteral("10")), nullptr);
    // The footer with the page number is drawn with its surrounding spaces.
    EXPECT_NE(canvas.Find(QStringLiteral("  Страница 4  ")), nullptr);
}

TEST(LeaderPagesTest, ResultsRankByTeamAndLeaderAndShowTheLeaderWithTheThreeSums)
{
    // Альфа takes 10 team points and 50 through its leader. Бета takes 20 as a team and nothing
    // through its leader.
    auto game = MakeLeaderGame({{QStringLiteral("Тема")}},
                               {{QStringLiteral("Альфа"), {QStringLiteral("+0000")}, {QStringLiteral("0000+")}, QStringLiteral("Иванов")},
                                {QStringLiteral("Бета"), {QStringLiteral("0+000")}, {}, QStringLiteral("Петров")}});
    // With leaders on, Альфа's sum of 60 ranks it first. With them off, Бета's 20 team points beat
    // Альфа's 10.
    for (const bool leaders : {true, false}) {
        game->SetLeaderOn(leaders);
        // Set on Бета so the run without leaders can show the captain drawn in place of the
        // leader.
        LeaderTeamAt(*game, 1).Capt = QStringLiteral("Козлов");
        // Counted again after every flag change, because the places depend on the flag.
        CountForPrinting(*game, true);
        TLeaderPages pages(lokResults, *game, 0);
        ASSERT_EQ(pages.CountPages(false), 1);
        TRecordingCanvas canvas;
        pages.DrawPage(canvas, Portrait, 1, 1);
        const TRecordedText *first = canvas.Find(QStringLiteral("1."));
        ASSERT_NE(first, nullptr);
        const TRecordedText *alpha = canvas.Find(QStringLiteral("Альфа"));
        const TRecordedText *beta = canvas.Find(QStringLiteral("Бета"));
        ASSERT_TRUE(alpha && beta);
        // The "1." place label and the first-ranked team name lie on the same line.
        EXPECT_EQ((leaders ? alpha : beta)->Y, first->Y) << leaders;
        if (leaders) {
            EXPECT_NE(canvas.Find(QStringLiteral("Иванов")), nullptr);
            // With leaders, each team's points are drawn as team/leader/sum.
            EXPECT_NE(canvas.Find(QStringLiteral("10/50/60")), nullptr);
            EXPECT_NE(canvas.Find(QStringLiteral("20/0/20")), nullptr);
        } else {
            EXPECT_NE(canvas.Find(QStringLiteral("Козлов")), nullptr);
            EXPECT_EQ(canvas.Find(QStringLiteral("Иванов")), nullptr);
            EXPECT_NE(canvas.Find(QStringLiteral("20")), nullptr);
            // No 60 without leaders, because only team points are shown.
            EXPECT_EQ(canvas.Find(QStringLiteral("60")), nullptr);
        }
    }
}

TEST(LeaderPagesTest, EveryTextKeepsToItsCellOnItsRowsLineAndThemesStandApartWithTheWidestPlacesAndNames)
{
    // Team 1 takes every question of every theme, its neighbour none; the other 118 share places
    // 2-119 and 120; team 1 has a name longer than any cell, team 2 a town of one letter.
    auto game = GameOf(120, 13);
    // Team index 0 gets "+" on every question as a team and as a leader, and team index 1 gets "-"
    // on every question as a team.
    for (quint16 theme = 0; theme < 13; ++theme) {
        SetLeaderAnswers(*LeaderTeamAt(*game, 0).GetTeamTheme(theme), QStringLiteral("+++++"));
        SetLeaderAnswers(*LeaderTeamAt(*game, 0).GetLeaderTheme(theme), QStringLiteral("+++++"));
        SetLeaderAnswers(*LeaderTeamAt(*game, 1).GetTeamTheme(theme), QStringLiteral("-----"));
    }
    // An 80-character game name, plus 60-character team and leader names below, longer than any
    // cell.
    game->SetGameName(QString(80, QChar(0x0416)));
    LeaderTeamAt(*game, 0).Team = QString(60, QChar(0x0416));
    LeaderTeamAt(*game, 0).Leader = QString(60, QChar(0x0416));
    LeaderTeamAt(*game, 1).Town = QStringLiteral("Х");
    game->SetLeaderOn(true);
    CountForPrinting(*game, true);
    for (const TLeaderOutputKind kind : {lokResults, lokTeamCheck, lokLeaderCheck}) {
        for (const bool landscape : {false, true}) {
            TLeaderPages pages(kind, *game, 2);
            const int count = pages.CountPages(landscape);
            const TPageMetrics metrics = landscape ? Landscape : Portrait;
            for (int page = 1; page <= count; ++page) {
                // The signs as wide as in the print font: "+" twice as wide as "-".
                TRecordingCanvas canvas;
                // Widths of the three answer signs as percentages, so answer strings take
                // realistic widths on the canvas.
                canvas.WidthPercent = {{QLatin1Char('+'), 84}, {QLatin1Char('-'), 42}, {QLatin1Char('0'), 70}};
                pages.DrawPage(canvas, metrics, page, count);
                const std::string where = std::to_string(kind) + (landscape ? " landscape" : " portrait") + " page "
                                          + std::to_string(page) + ": ";
                // A tenth of FHCommon is passed to CrowdedTexts, and every fault it reports is
                // printed when the list is not empty.
                const QStringList faults = CrowdedTexts(canvas, metrics.FHCommon / 10);
                EXPECT_TRUE(faults.isEmpty()) << where << faults.join(QStringLiteral("; ")).toStdString();
                // The place column is as wide as its widest place, and every cell and answer on
                // its row's line.
                EXPECT_EQ(SmallerUnder(canvas, QStringLiteral("М"), 57).join(QStringLiteral("; ")), QString()) << where;
                EXPECT_EQ(OffTheBaseLine(canvas, 299, 63, 57).join(QStringLiteral("; ")), QString()) << where;
            }
        }
    }
}
