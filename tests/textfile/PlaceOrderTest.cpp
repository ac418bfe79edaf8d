/*
 * Checks that TeamsInPlaceOrder lists a game's teams by ascending SIndex, keeps teams that share
 * an index in list order, and lists only the teams of the current group view.
 */
#include "textfile/PlaceOrder.h"

#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

namespace {

QStringList Names(const std::vector<const TTeamData *> &teams)
{
    QStringList names;
    for (const TTeamData *team : teams)
        names << team->Team;
    return names;
}

} // namespace

TEST(PlaceOrderTest, SortsByRankIndexKeepingEveryTeamOnceAndTiesInListOrder)
{
    auto game = MakeGame({2}, {"00", "11", "10", "01"});
    // A stale count may leave repeated or missing indices: nobody is lost or doubled.
    const int index[] = {3, 0, 1, 1};
    for (quint16 t = 0; t < 4; ++t)
        game->GetTeamData(t)->SIndex = index[t];
    // With indices 3, 0, 1, 1 for T1 to T4, T2 comes first with 0. T3 and T4 tie on 1 and stay in
    // list order, and T1 comes last with 3.
    EXPECT_EQ(Names(TeamsInPlaceOrder(*game)),
              (QStringList{QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("T4"), QStringLiteral("T1")}));

    game->CountResult(0, 0, false, false);
    EXPECT_EQ(Names(TeamsInPlaceOrder(*game)).first(), QStringLiteral("T2"));
}

TEST(PlaceOrderTest, TakesOnlyTheTeamsOfTheGroupView)
{
    auto game = MakeGame({1}, {"1", "0", "1"});
    PutInGroup(*game, 1, QStringLiteral("Юниоры"));
    game->SetCurGroup(1);
    EXPECT_EQ(Names(TeamsInPlaceOrder(*game)), QStringList{QStringLiteral("T2")});
}
