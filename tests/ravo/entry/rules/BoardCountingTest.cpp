#include "ravo/entry/rules/BoardCounting.h"

#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Ravo;

namespace {

// T1 takes the first question alone; T2 .. T6 take the second: after two questions all six share
// places 1 to 6. T6 has T1's name and town.
std::unique_ptr<TWWWGameData> TwoQuestionGame()
{
    auto game = MakeGame({2}, {"10", "01", "01", "01", "01", "01"});
    game->GetTeamDataAll(5)->Team = game->GetTeamDataAll(0)->Team;
    game->GetTeamDataAll(5)->Town = game->GetTeamDataAll(0)->Town;
    return game;
}

std::vector<double> Moves(const std::vector<ProgrType> &rows)
{
    std::vector<double> moves;
    for (const ProgrType &row : rows)
        moves.push_back(row.Pr);
    return moves;
}

} // namespace

TEST(BoardCountingTest, MovesSinceTheQuestionBefore)
{
    struct TCase
    {
        quint16 qres;
        quint16 counted;
        std::vector<double> moves;
    };
    const std::vector<double> none(6, 0);
    // After one question T1 is first and the rest share 2-6; after two all share 1-6. Equal
    // places keep the view order, so the rows stay T1 .. T6, and T6 keeps its own move although
    // it bears T1's name and town.
    const std::vector<double> second = {-2.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    const TCase cases[] = {{0, 2, none}, {1, 1, none}, {2, 2, second}, {7, 2, second}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.qres);
        auto game = TwoQuestionGame();
        TBoardCounting counting;
        counting.QRes = c.qres;
        // Without ratings the tie after two questions is not broken.
        counting.RatingType = 2;
        const std::vector<ProgrType> rows = CountBoardRows(*game, counting);
        EXPECT_EQ(CountedQuestion(*game, c.qres), c.counted);
        EXPECT_EQ(Moves(rows), c.moves);
        EXPECT_EQ(rows[5].Name, rows[0].Name);
    }
}

TEST(BoardCountingTest, RowsTakeScoreRatingAndPlaceInTheSettingsMode)
{
    auto game = MakeGame({3}, {"100", "111", "110"});
    TBoardCounting counting;
    counting.QRes = 3;
    counting.PlaceMode = 2;
    const std::vector<ProgrType> rows = CountBoardRows(*game, counting);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Name, QStringLiteral("T2"));
    EXPECT_EQ(rows[0].Q, 3);
    // Ratings of the questions: misses plus one: 1, 2 and 3.
    EXPECT_EQ(rows[0].R, 6);
    EXPECT_EQ(rows[2].Place, QStringLiteral("3"));
    EXPECT_EQ(rows[1].Town, QStringLiteral("C3"));
    EXPECT_TRUE(rows[0].GroupColor);
    EXPECT_FALSE(rows[1].GroupColor);
}
