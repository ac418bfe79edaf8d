/*
 * Checks how the results grid is laid out from a game and grid settings: the header and team
 * texts, places, scores and theme points for each counting mode, the colours of points and of the
 * hovered cell, the team columns picked by the switches, and a game with no teams or themes. Each
 * layout is built right after CountResult has counted the game in that mode, so the cells read the
 * figures that count left in the game.
 */
#include "leader/shell/TLeaderResultsCells.h"

#include "tests/leader/support/LeaderWindowFixture.h"

#include <gtest/gtest.h>

using namespace Leader;

namespace {

// Rows by team number, the default five team columns, then the two themes.
TLeaderGridSettings ByNumber(int mode)
{
    TLeaderGridSettings settings;
    // With places sorting off, rows follow team order, so team t sits in row t + 1.
    settings.SortByPlaces = false;
    settings.Mode = mode;
    return settings;
}

} // namespace

TEST(TLeaderResultsCellsTest, TextsPointsAndPlacesOfEveryTab)
{
    struct Case
    {
        int mode;
        // Per team (by number): place, score, points of theme 1 and theme 2.
        QStringList places;
        QStringList scores;
        std::vector<std::pair<qint32, qint32>> points;
    };
    // Worked from SmallGame: Альфа's own "++000" in Кино gives 10 + 20 = 30, and "0-000" in the
    // doubled Спорт with minus gives -20 * 2 = -40, so -10 in all. Its leader's "+0000" and
    // "00+00" give 10 and 30 * 2 = 60. Бета's and Гамма's leaders both end on 0 and share second
    // place, which reads "2".
    const Case cases[] = {
        {kCountTeams, {"3", "2", "1"}, {"-10", "100", "150"}, {{30, -40}, {0, 100}, {150, 0}}},
        {kCountLeaders, {"1", "2", "2"}, {"70", "0", "0"}, {{10, 60}, {0, 0}, {0, 0}}},
        {kCountBoth, {"3", "2", "1"}, {"60", "100", "150"}, {{40, 20}, {0, 100}, {150, 0}}},
    };
    const auto game = SmallGame();
    for (const Case &c : cases) {
        game->CountResult(c.mode, true);
        const TLeaderResultsCells layout(*game, ByNumber(c.mode));
        // Five team columns plus one column per theme make seven; one header row plus three teams
        // make four rows.
        ASSERT_EQ(layout.FixedCols(), 5) << c.mode;
        ASSERT_EQ(layout.ColCount(), 7) << c.mode;
        ASSERT_EQ(layout.RowCount(), 4) << c.mode;
        EXPECT_EQ(layout.CellText({0, 0}), "N");
        EXPECT_EQ(layout.CellText({5, 0}), "1. Кино");
        EXPECT_EQ(layout.CellText({6, 0}), "2. Спорт");
        EXPECT_TRUE(layout.IsInfoHeader({3, 0}));
        EXPECT_FALSE(layout.IsInfoHeader({5, 0}));
        for (int team = 0; team < 3; ++team) {
            const int row = team + 1;
            EXPECT_EQ(layout.CellText({0, row}), QString::number(team + 1));
            EXPECT_EQ(layout.CellText({3, row}), c.places[team]) << c.mode << " team " << team;
            EXPECT_EQ(layout.CellText({4, row}), c.scores[team]) << c.mode << " team " << team;
            EXPECT_EQ(layout.Points({5, row}), c.points[team].first) << c.mode << " team " << team;
            EXPECT_EQ(layout.Points({6, row}), c.points[team].second) << c.mode << " team " << team;
            EXPECT_EQ(layout.CellText({6, row}), QString::number(c.points[team].second));
            EXPECT_FALSE(layout.IsInfo({6, row}));
        }
    }
}

TEST(TLeaderResultsCellsTest, ColoursOfPointsAndHighlight)
{
    // Zero points get no colour; plus points are green and minus points red.
    EXPECT_FALSE(PointsColor(0).isValid());
    EXPECT_EQ(PointsColor(30), QColor(0, 200, 0));
    EXPECT_EQ(PointsColor(-40), QColor(200, 0, 0));
    struct Case
    {
        QPoint cell;
        QPoint hovered;
        bool wide;
        QColor fill;
    };
    // Only the hovered cell itself gets the strong fill. With wide on, cells in its row or column
    // get the light fill. Any other cell stays white.
    const Case cases[] = {
        {{6, 2}, {6, 2}, false, QColor(251, 219, 181)},
        {{6, 2}, {6, 2}, true, QColor(251, 219, 181)},
        {{5, 2}, {6, 2}, true, QColor(255, 253, 235)},
        {{6, 3}, {6, 2}, true, QColor(255, 253, 235)},
        {{5, 2}, {6, 2}, false, Qt::white},
        {{5, 3}, {6, 2}, true, Qt::white},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ThemeCellColor(c.cell, c.hovered, c.wide), c.fill) << c.cell.x() << "," << c.cell.y();
}

TEST(TLeaderResultsCellsTest, ColumnsByTheSwitchesAndTheNameComesBackWhenAllAreOff)
{
    TLeaderGridSettings settings;
    settings.ShowCaptain = true;
    settings.ShowPlace = false;
    settings.PlaceMode = 2;
    // ShowPlace off drops the place column even though PlaceMode is 2, and ShowCaptain adds the
    // captain column before the score.
    EXPECT_EQ(LeaderInfoColumns(settings),
              (std::vector<TInfoColumn>{TInfoColumn::TeamNumber, TInfoColumn::TeamName, TInfoColumn::Town,
                                        TInfoColumn::Captain, TInfoColumn::Score}));
    EXPECT_EQ(LeaderColumnWidth(TInfoColumn::Score, 0), 60);
    // In place mode 2 the place column is 50 wide.
    EXPECT_EQ(LeaderColumnWidth(TInfoColumn::Place, 2), 50);
    EXPECT_EQ(LeaderColumnWidth(TInfoColumn::TeamName, 0), 160);

    TLeaderGridSettings none{false, false, false, false, false, false, false};
    // With every switch off, the name column comes back, and the settings' ShowTeamName is turned
    // back on too.
    EXPECT_EQ(LeaderInfoColumns(none), std::vector<TInfoColumn>{TInfoColumn::TeamName});
    EXPECT_TRUE(none.ShowTeamName);
}

TEST(TLeaderResultsCellsTest, AGameWithoutThemesAndTeamsIsAnEmptyGrid)
{
    TFLGameData game;
    const TLeaderResultsCells layout(game, TLeaderGridSettings{});
    EXPECT_TRUE(layout.IsEmpty());
    // With no teams, team 0 maps to row 0 and row 1 maps to no team.
    EXPECT_EQ(layout.RowOfTeam(0), 0);
    EXPECT_EQ(layout.TeamOfRow(1), -1);
}
