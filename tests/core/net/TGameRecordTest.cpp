#include "core/net/TGameRecord.h"

#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"

#include <gtest/gtest.h>

namespace W = GameServerWire;

namespace {

std::vector<TGameRecord> Read(const QString &children)
{
    const TServerReply reply = ClassifyServerReply(QStringLiteral("<games>") + children + QStringLiteral("</games>"),
                                                   W::kSearchRoot);
    EXPECT_EQ(reply.Kind, TServerReplyKind::Accepted);
    return GamesOfSearchReply(reply, QStringLiteral("ivan"));
}

} // namespace

TEST(TGameRecordTest, EveryAttributeOfAFoundGame)
{
    const auto games = Read(QStringLiteral(
        "<game id=\"17\" name=\"Кубок &amp; чаша\" tournament=\"Лига\" presenter=\"Петров\" city=\"Минск\""
        " owner=\"ivan\" date=\"86400\" updated=\"90000\" qq=\"36\" qt=\"12\" pub=\"1\"/>"));
    ASSERT_EQ(games.size(), 1u);
    const TGameRecord &g = games[0];
    EXPECT_EQ(g.id, 17);
    EXPECT_EQ(g.name, QStringLiteral("Кубок & чаша"));
    EXPECT_EQ(g.group_name, QStringLiteral("Лига"));
    EXPECT_EQ(g.presenter, QStringLiteral("Петров"));
    EXPECT_EQ(g.city, QStringLiteral("Минск"));
    EXPECT_EQ(g.owner, QStringLiteral("ivan"));
    EXPECT_TRUE(g.editable);
    EXPECT_EQ(g.date, QDateTime(QDate(1970, 1, 2), QTime(0, 0)));
    EXPECT_EQ(g.updated, QDateTime(QDate(1970, 1, 2), QTime(1, 0)));
    EXPECT_EQ(g.qq, 36);
    EXPECT_EQ(g.qt, 12);
    EXPECT_TRUE(g.pub);
}

// The reply is outside input: a missing, unreadable or zero id leaves the game out, unreadable
// numbers and dates become 0, and only the exact owner may change a game.
TEST(TGameRecordTest, UnreadableValuesOfAFoundGame)
{
    const struct
    {
        const char *child;
        int id; // 0: left out
        int qq;
        int qt;
        bool pub;
        bool editable;
        bool dayZero;
    } cases[] = {
        {"<game/>", 0, 0, 0, false, false, true},
        {"<game id=\"0\"/>", 0, 0, 0, false, false, true},
        {"<game id=\"65536\"/>", 65536, 0, 0, false, false, true},
        {"<game id=\"-3\"/>", -3, 0, 0, false, false, true},
        {"<game id=\"4x\"/>", 0, 0, 0, false, false, true},
        {"<game id=\"99999999999999999999\"/>", 0, 0, 0, false, false, true},
        {"<game id=\"65535\" qq=\"x\" qt=\"\" pub=\"true\" owner=\"Ivan\" date=\"1e3\"/>", 65535, 0, 0, false,
         false, true},
        {"<game id=\"1\" qq=\"99999999999\" qt=\"-2\" pub=\"01\" owner=\"iva\" date=\"99999999999\"/>", 1, 0, -2,
         false, false, true},
        {"<game id=\"2\" qq=\"5\" qt=\"6\" pub=\"0\" owner=\"ivan\" date=\"0\"/>", 2, 5, 6, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.child);
        const auto games = Read(QString::fromUtf8(c.child));
        if (c.id == 0) {
            EXPECT_TRUE(games.empty());
            continue;
        }
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].id, c.id);
        EXPECT_EQ(games[0].qq, c.qq);
        EXPECT_EQ(games[0].qt, c.qt);
        EXPECT_EQ(games[0].pub, c.pub);
        EXPECT_EQ(games[0].editable, c.editable);
        EXPECT_EQ(games[0].date == ServerDayZero(), c.dayZero);
        EXPECT_EQ(games[0].updated, ServerDayZero());
    }
}

TEST(TGameRecordTest, GamesKeepTheReplysOrderAndLeaveOutTheUnusable)
{
    const auto games = Read(QStringLiteral("<game id=\"3\"/>text<game id=\"0\"/><game id=\"1\"><x/></game><game id=\"2\"/>"));
    std::vector<int> ids;
    for (const TGameRecord &g : games)
        ids.push_back(g.id);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
}

TEST(TGameRecordTest, SortsByEveryColumnBothWays)
{
    const auto game = [](int id, const char *city, int qt, int day, bool pub) {
        TGameRecord g;
        g.id = id;
        g.city = QString::fromUtf8(city);
        g.qt = qt;
        g.date = QDateTime(QDate(2024, 1, day), QTime(0, 0));
        g.pub = pub;
        return g;
    };
    const std::vector<TGameRecord> games{game(1, "минск", 5, 3, true), game(2, "Брест", 7, 1, false),
                                         game(3, "МИНСК", 5, 2, true), game(4, "гомель", 1, 4, false)};
    const struct
    {
        int column;
        bool ascending;
        std::vector<int> ids;
    } cases[] = {
        {ColDate, false, {4, 1, 3, 2}},      {ColDate, true, {2, 3, 1, 4}},
        {ColCity, true, {2, 4, 1, 3}},       {ColCity, false, {1, 3, 4, 2}},
        {ColTeams, false, {2, 1, 3, 4}},     {ColTeams, true, {4, 1, 3, 2}},
        {ColAccess, true, {1, 3, 2, 4}},     {ColAccess, false, {2, 4, 1, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << (c.ascending ? " up" : " down"));
        std::vector<TGameRecord> sorted;
        for (const TGameRecord &g : games)
            sorted.push_back(g);
        SortGames(sorted, c.column, c.ascending);
        std::vector<int> ids;
        for (const TGameRecord &g : sorted)
            ids.push_back(g.id);
        EXPECT_EQ(ids, c.ids);
    }
}
