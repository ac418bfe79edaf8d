#include "core/net/TGameRecord.h"

#include "core/net/GameServerWire.h"
#include "core/text/TransCodes.h"
#include "tests/support/core/LiteralGameOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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
        // Capitals (Cyrillic ones too) come before small Cyrillic letters; ascending exchanges
        // equal neighbours, descending keeps them.
        {ColDate, false, {4, 1, 3, 2}},      {ColDate, true, {2, 3, 1, 4}},
        {ColCity, true, {2, 3, 4, 1}},       {ColCity, false, {1, 4, 3, 2}},
        {ColTeams, false, {2, 1, 3, 4}},     {ColTeams, true, {4, 3, 1, 2}},
        {ColAccess, true, {3, 1, 2, 4}},     {ColAccess, false, {2, 4, 1, 3}},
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

namespace {

std::vector<int> Ids(const std::vector<TGameRecord> &games)
{
    std::vector<int> ids;
    for (const TGameRecord &g : games)
        ids.push_back(g.id);
    return ids;
}

std::vector<int> LiteralIds(std::vector<TGameRecord> games, int column, bool ascending)
{
    LiteralGameOrder::SortGames(games, column, ascending);
    return Ids(games);
}

std::vector<int> SortedIds(std::vector<TGameRecord> games, int column, bool ascending)
{
    SortGames(games, column, ascending);
    return Ids(games);
}

TGameRecord Named(int id, const QString &name)
{
    TGameRecord g;
    g.id = id;
    g.name = name;
    return g;
}

} // namespace

// Only a to z count as capitals; every other character, Cyrillic and beyond the 16-bit range
// included, sorts by its code units.
TEST(TGameRecordTest, NamesCompareByCodeUnitsWithLatinCapitals)
{
    const struct
    {
        const char *first; // the name that sorts first (ascending)
        const char *second;
    } cases[] = {
        {"Омск", "абв"},         // a small Cyrillic letter is no capital
        {"Я", "а"},              // every Cyrillic capital before every small letter
        {"Ё", "А"},              // Ё stands before А among the code units
        {"абв", "ё"},
        {"ABC", "abd"},          // Latin letters compare as capitals
        {"a1", "Z"},
        {"a", "["},              // ... so a comes before what lies between Z and a
        {"b", "_"},
        {"Кубок", "Кубок Москвы"}, // a name before its longer forms
        {"\U0001F600", "\uFF21"}, // code units: a surrogate pair before U+FF21
        {"9", "A"},
        {"Z", "Ä"},
        {"Ä", "ä"},              // beyond a to z nothing is upper-cased
    };
    for (const auto &c : cases) {
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        SCOPED_TRACE(first.toStdString() + " < " + second.toStdString());
        const std::vector<TGameRecord> games{Named(1, second), Named(2, first)};
        EXPECT_EQ(SortedIds(games, ColName, true), (std::vector<int>{2, 1}));
        EXPECT_EQ(SortedIds(games, ColName, false), (std::vector<int>{1, 2}));
    }
    // Latin letters of either case are one name: descending keeps them, ascending exchanges them.
    const std::vector<TGameRecord> same{Named(1, QStringLiteral("Kubok")), Named(2, QStringLiteral("KUBOK"))};
    EXPECT_EQ(SortedIds(same, ColName, false), (std::vector<int>{1, 2}));
    EXPECT_EQ(SortedIds(same, ColName, true), (std::vector<int>{2, 1}));
    // Cyrillic letters of either case are two names.
    const std::vector<TGameRecord> two{Named(1, QStringLiteral("кубок")), Named(2, QStringLiteral("КУБОК"))};
    EXPECT_EQ(SortedIds(two, ColName, false), (std::vector<int>{1, 2}));
    EXPECT_EQ(SortedIds(two, ColName, true), (std::vector<int>{2, 1}));
}

// Random names of few letters, Cyrillic and Latin of both cases, so that many are equal: the
// list's order is the reference's, equal neighbours included, both ways and for lists of every
// small length.
TEST(TGameRecordTest, RandomNamesSortAsTheReferenceDoes)
{
    const QString letters = QStringLiteral("aAbBzZаАбБяЯёЁ");
    std::mt19937 random(49);
    for (int round = 0; round < 300; ++round) {
        const int count = 1 + round % 40;
        std::vector<TGameRecord> games;
        for (int id = 1; id <= count; ++id) {
            QString name;
            const int length = int(random() % 3);
            for (int i = 0; i < length; ++i)
                name += letters[qsizetype(random() % letters.size())];
            games.push_back(Named(id, name));
        }
        for (const bool ascending : {false, true}) {
            SCOPED_TRACE(testing::Message() << "round " << round << (ascending ? " up" : " down"));
            EXPECT_EQ(SortedIds(games, ColName, ascending), LiteralIds(games, ColName, ascending));
        }
    }
}

namespace {

// A game whose every column takes one of the first `values` values of its kind, so that with few
// values most keys have equals: texts that differ only in the case of Latin letters are one key.
TGameRecord RandomGame(int id, int values, std::mt19937 &random)
{
    static const char *const texts[] = {"cup", "CUP", "Кубок", "Cup", "кубок", "", "Лига"};
    const auto pick = [&] { return int(random() % unsigned(values)); };
    const auto text = [&] { return QString::fromUtf8(texts[pick()]); };
    const auto day = [&] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)).addDays(pick()); };
    TGameRecord g;
    g.id = id;
    g.name = text();
    g.group_name = text();
    g.city = text();
    g.presenter = text();
    g.owner = text();
    g.date = day();
    g.updated = day();
    g.qt = pick();
    g.qq = pick();
    g.pub = pick() % 2 == 1;
    return g;
}

std::vector<TGameRecord> RandomGames(int count, int values, std::mt19937 &random)
{
    std::vector<TGameRecord> games;
    for (int id = 1; id <= count; ++id)
        games.push_back(RandomGame(id, values, random));
    return games;
}

std::vector<TGameRecord> Reversed(std::vector<TGameRecord> games)
{
    std::reverse(games.begin(), games.end());
    return games;
}

} // namespace

// Every column both ways gives the exchange loop's order, equal keys included: lists of every
// length to 40 and some of hundreds, with one (all keys equal) to six values a column, in random
// order, already sorted and reversed.
TEST(TGameRecordTest, EveryColumnSortsAsTheExchangeLoopDoes)
{
    std::mt19937 random(2026);
    std::vector<int> counts;
    for (int count = 0; count <= 40; ++count)
        counts.push_back(count);
    for (const int count : {97, 128, 255})
        counts.push_back(count);
    for (const int count : counts) {
        const int values = 1 + count % 6;
        const std::vector<TGameRecord> games = RandomGames(count, values, random);
        for (int column = 0; column < GameColumnCount; ++column) {
            std::vector<TGameRecord> sorted = games;
            LiteralGameOrder::SortGames(sorted, column, true);
            const std::pair<const char *, const std::vector<TGameRecord> *> shapes[] = {{"random", &games},
                                                                                        {"sorted", &sorted}};
            for (const auto &[shape, list] : shapes) {
                for (const bool ascending : {false, true}) {
                    SCOPED_TRACE(testing::Message() << count << " games, " << values << " values, column " << column
                                                    << ", " << shape << (ascending ? ", up" : ", down"));
                    EXPECT_EQ(SortedIds(*list, column, ascending), LiteralIds(*list, column, ascending));
                    EXPECT_EQ(SortedIds(Reversed(*list), column, ascending),
                              LiteralIds(Reversed(*list), column, ascending));
                }
            }
        }
    }
}

// Each header press sorts the order the previous one left, as does a new search by the same
// column: a column pressed again flips, another one sorts ascending.
TEST(TGameRecordTest, HeaderPressSequencesFollowTheExchangeLoop)
{
    std::mt19937 random(17);
    for (int round = 0; round < 40; ++round) {
        const int count = int(random() % 201);
        const int values = 1 + int(random() % 5);
        std::vector<TGameRecord> list = RandomGames(count, values, random);
        std::vector<TGameRecord> literal = list;
        int column = ColDate;
        bool ascending = false;
        for (int press = 0; press < 16; ++press) {
            const unsigned kind = random() % 4;
            if (kind == 0) {
                ascending = !ascending;
            } else if (kind != 1) {
                const int pressed = int(random() % GameColumnCount);
                ascending = pressed == column ? !ascending : true;
                column = pressed;
            }
            SortGames(list, column, ascending);
            LiteralGameOrder::SortGames(literal, column, ascending);
            ASSERT_EQ(Ids(list), Ids(literal)) << "round " << round << ", press " << press << ": " << count
                                               << " games, column " << column << (ascending ? " up" : " down");
        }
    }
}
