/*
 * Tests of TGameData and TTeamData through the smallest subclasses, PlainGame and PlainTeam. A
 * game owns its groups and its teams. Teams are numbered from 1 in list order through NTeam.
 * GetQTAll and GetTeamDataAll see every team, while GetQT and GetTeamData see a view filtered by
 * the current group (matched by name), by official-only and by no-authors. The team and group
 * counts are limited to 65535, and the limit is checked before anything changes. Copies are deep
 * and bind teams to the copy's own groups by name.
 */
#include "core/model/RangeError.h"
#include "core/model/RavoBaseUnit.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The smallest game kind: the base behaviour without answers.
class PlainTeam : public TTeamData
{
public:
    using TTeamData::TTeamData;
    // Counts the calls so the tests can check that each way of adding a team initialises its
    // buffer exactly once.
    void InitDataBuffer() override { ++buffer_inits; }
    // The new team is built under the given parent first and then takes this team's data through
    // Copy.
    std::unique_ptr<TTeamData> GetCopy(TGameData *parent) const override
    {
        auto team = std::make_unique<PlainTeam>(parent);
        team->Copy(*this, parent);
        return team;
    }
    int buffer_inits = 0;
};

class PlainGame : public TGameData
{
public:
    std::unique_ptr<TTeamData> CreateTeamData() override { return std::make_unique<PlainTeam>(this); }
    std::unique_ptr<TGameData> GetCopy() const override
    {
        auto game = std::make_unique<PlainGame>();
        game->Copy(*this);
        return game;
    }

protected:
    // Only PlainTeam objects count as this game's kind, since the dynamic_cast is non-null only
    // for them.
    bool IsOwnKind(const TTeamData &team) const override { return dynamic_cast<const PlainTeam *>(&team); }
};

struct TeamSpec {
    QString name;
    int group = 0; // 1-based group position; 0 = no group
    bool official = true;
    bool author = false;
};

// Groups are added in the order given. A spec's 1-based group becomes GetGroup(group - 1), and 0
// leaves the team ungrouped.
std::unique_ptr<PlainGame> MakePlainGame(const QStringList &groups, const std::vector<TeamSpec> &teams)
{
    auto game_ptr = std::make_unique<PlainGame>();
    PlainGame &game = *game_ptr;
    for (const QString &group : groups)
        game.AddGroup(std::make_unique<TGroupData>(group));
    for (const TeamSpec &spec : teams) {
        auto team = game.CreateTeamData();
        team->Team = spec.name;
        team->Official = spec.official;
        team->Author = spec.author;
        team->SetGroup(spec.group ? game.GetGroup(spec.group - 1) : nullptr);
        game.AddTeam(std::move(team));
    }
    return game_ptr;
}

// Walks the filtered view from 0 to GetQT() - 1, so the names come in view order.
QStringList ViewNames(const TGameData &game)
{
    QStringList names;
    for (quint16 i = 0; i < game.GetQT(); ++i)
        names << game.GetTeamData(i)->Team;
    return names;
}

QString GroupName(const TTeamData *team)
{
    return team->GetGroup() ? team->GetGroup()->GetName() : QStringLiteral("<none>");
}

} // namespace

// Mode 2 writes a range "low-high", mode 0 writes only the low place, and modes 1, 3 and 7 give
// the average here, with ".5" for a half. Equal bounds give a single number in every mode.
// GetAveragePlace uses the last bounds set, 10 and 13, so it returns 11.5.
TEST(RavoBaseUnitTest, PlaceTextByMode)
{
    struct Case {
        int low, high, mode;
        const char *text;
    };
    const Case cases[] = {
        {3, 4, 1, "3.5"}, {5, 5, 1, "5"}, {3, 4, 2, "3-4"}, {5, 5, 2, "5"},
        {3, 4, 0, "3"},   {5, 5, 0, "5"}, {2, 6, 7, "4"},   {10, 13, 3, "11.5"},
    };
    PlainGame game;
    PlainTeam team(&game);
    for (const Case &c : cases) {
        team.PlaceMin = c.low;
        team.PlaceMax = c.high;
        EXPECT_EQ(team.GetPlace(quint8(c.mode)), QString::fromLatin1(c.text)) << c.low << "-" << c.high;
    }
    EXPECT_DOUBLE_EQ(team.GetAveragePlace(), 11.5);
}

TEST(RavoBaseUnitTest, NewTeamDefaults)
{
    PlainGame game;
    PlainTeam team(&game);
    EXPECT_EQ(team.GetParent(), &game);
    EXPECT_EQ(team.GetGroup(), nullptr);
    EXPECT_TRUE(team.Official);
    EXPECT_FALSE(team.Author);
    EXPECT_EQ(team.NTeam, 0);
}

// AddTeam returns the team's index, its number is the index + 1, and it takes the game as parent.
// Removing B renumbers the team after it, so C becomes number 2. An index past the end fails to
// remove and gives nullptr from both the full list and the view.
TEST(RavoBaseUnitTest, AddAndRemoveKeepNumbersConsecutive)
{
    PlainGame game;
    auto first = game.CreateTeamData();
    auto *first_ptr = static_cast<PlainTeam *>(first.get());
    EXPECT_EQ(game.AddTeam(std::move(first)), 0);
    EXPECT_EQ(first_ptr->NTeam, 1);
    EXPECT_EQ(first_ptr->buffer_inits, 1);
    EXPECT_EQ(first_ptr->GetParent(), &game);

    auto three_ptr = MakePlainGame({}, {{"A"}, {"B"}, {"C"}});
    PlainGame &three = *three_ptr;
    ASSERT_TRUE(three.RemoveTeam(1));
    EXPECT_EQ(three.GetQTAll(), 2);
    EXPECT_EQ(three.GetTeamDataAll(1)->Team, "C");
    EXPECT_EQ(three.GetTeamDataAll(1)->NTeam, 2);
    EXPECT_EQ(ViewNames(three), QStringList({"A", "C"}));
    EXPECT_FALSE(three.RemoveTeam(2));
    EXPECT_EQ(three.GetTeamDataAll(2), nullptr);
    EXPECT_EQ(three.GetTeamData(2), nullptr);
}

// Teams added together are numbered 4, 5 and 6 after the three existing ones, and each gets its
// parent and one buffer initialisation. With official-only set, the non-official E is left out of
// the view.
TEST(RavoBaseUnitTest, TeamsAddedTogetherAreNumberedAndShownAsIfAddedOneByOne)
{
    auto game_ptr = MakePlainGame({}, {{"A"}, {"B"}, {"C"}});
    PlainGame &game = *game_ptr;
    game.SetOfficialOnly(true);
    std::vector<std::unique_ptr<TTeamData>> teams;
    for (const char *name : {"D", "E", "F"}) {
        teams.push_back(game.CreateTeamData());
        teams.back()->Team = QString::fromLatin1(name);
    }
    teams[1]->Official = false;
    auto *first = static_cast<PlainTeam *>(teams[0].get());
    game.AddTeams(std::move(teams));
    ASSERT_EQ(game.GetQTAll(), 6);
    for (quint16 i = 3; i < 6; ++i)
        EXPECT_EQ(game.GetTeamDataAll(i)->NTeam, i + 1);
    EXPECT_EQ(first->GetParent(), &game);
    EXPECT_EQ(first->buffer_inits, 1);
    EXPECT_EQ(ViewNames(game), QStringList({"A", "B", "C", "D", "F"}));
}

namespace {

// Filled the way a file reader fills a game, without a view rebuild per team.
class FullGame : public PlainGame
{
public:
    // Fills the lists directly, up to 65535 teams and 65535 groups, and rebuilds the group view
    // once at the end. Only the last team gets a group.
    FullGame()
    {
        for (int i = 0; i < 65535; ++i) {
            m_teams.push_back(CreateTeamData());
            m_groups.push_back(std::make_unique<TGroupData>(QString::number(i)));
        }
        m_teams.back()->SetGroup(m_groups.back().get());
        RebuildGroupTeams();
    }
};

} // namespace

TEST(RavoBaseUnitTest, SixteenBitLimitsAreCheckedBeforeChanging)
{
    FullGame game;
    // The 65536th team throws, while the 65536th group is refused with false. Neither changes any
    // count.
    EXPECT_THROW(game.AddTeam(game.CreateTeamData()), RangeError);
    EXPECT_FALSE(game.AddGroup(std::make_unique<TGroupData>("new")));
    EXPECT_EQ(game.GetQTAll(), 65535);
    EXPECT_EQ(game.GetQT(), 65535);
    EXPECT_EQ(game.GetGroupsCount(), 65535);

    // A team whose group the game lacks cannot bring it along.
    PlainGame other;
    other.AddGroup(std::make_unique<TGroupData>("new"));
    auto team = other.CreateTeamData();
    team->Team = "X";
    team->SetGroup(other.GetGroup(0));
    // Binding X would need to append "new" as a 65536th group, so the update throws before
    // touching team 0, whose name stays empty.
    EXPECT_THROW(game.UpdateTeamData(0, *team), RangeError);
    EXPECT_EQ(game.GetGroupsCount(), 65535);
    EXPECT_EQ(game.GetTeamDataAll(0)->Team, "");

    // Copies keep every team and group.
    std::unique_ptr<TGameData> copy = game.GetCopy();
    EXPECT_EQ(copy->GetQTAll(), 65535);
    EXPECT_EQ(copy->GetGroupsCount(), 65535);
    EXPECT_EQ(copy->GetTeamDataAll(65534)->GetGroup(), copy->GetGroup(65534));

    // Teams added together are all refused when they would not all fit.
    ASSERT_TRUE(game.RemoveTeam(0));
    std::vector<std::unique_ptr<TTeamData>> two;
    two.push_back(game.CreateTeamData());
    two.push_back(game.CreateTeamData());
    // One slot is free but two teams arrive, so the whole batch is refused and the count stays
    // 65534.
    EXPECT_THROW(game.AddTeams(std::move(two)), RangeError);
    EXPECT_EQ(game.GetQTAll(), 65534);
}

TEST(RavoBaseUnitTest, ViewFollowsGroupNamesAndFilters)
{
    // The groups are "Юниоры" and "Взрослые", plus a second object named "Взрослые" added below. C
    // is not official and D is an author. The current group index is 1-based, with 0 meaning all
    // teams.
    auto game_ptr = MakePlainGame({"Юниоры", "Взрослые"}, {{"A", 1}, {"B", 2}, {"C", 2, false}, {"D", 0, true, true}});
    PlainGame &game = *game_ptr;
    // A second group object of the same name still belongs to the view of the first.
    game.AddGroup(std::make_unique<TGroupData>("Взрослые"));
    game.GetTeamDataAll(0)->SetGroup(game.GetGroup(2));

    EXPECT_EQ(ViewNames(game), QStringList({"A", "B", "C", "D"}));
    // Group 2 is the first "Взрослые", and it also shows A, which is bound to the second object of
    // that name.
    ASSERT_TRUE(game.SetCurGroup(2));
    EXPECT_EQ(ViewNames(game), QStringList({"A", "B", "C"}));
    // GetGroupTeamsCount counts per group object, not per name: B and C in one, A alone in the
    // other.
    EXPECT_EQ(game.GetGroupTeamsCount(game.GetGroup(1)), 2);
    EXPECT_EQ(game.GetGroupTeamsCount(game.GetGroup(2)), 1);

    game.SetOfficialOnly(true);
    EXPECT_EQ(ViewNames(game), QStringList({"A", "B"}));
    EXPECT_EQ(game.GetQTAll(), 4);
    game.SetCurGroup(0);
    game.SetNoAuthors(true);
    EXPECT_EQ(ViewNames(game), QStringList({"A", "B"}));
    game.SetOfficialOnly(false);
    EXPECT_EQ(ViewNames(game), QStringList({"A", "B", "C"}));

    // With three groups, 3 is the highest valid index. A refused index leaves the current group as
    // it was.
    EXPECT_FALSE(game.SetCurGroup(4));
    EXPECT_EQ(game.GetCurGroup(), 0);
    EXPECT_TRUE(game.SetCurGroup(3));
}

TEST(RavoBaseUnitTest, RemoveGroupKeepsTheCurrentGroup)
{
    const QStringList groups = {"G1", "G2", "G3"};
    const std::vector<TeamSpec> teams = {{"A", 1}, {"B", 2}, {"C", 3}};
    struct Case {
        int current, removed, current_after;
        QStringList view_after;
    };
    // current and current_after are 1-based with 0 meaning all teams, while removed is a 0-based
    // group index. Team i sits in group i, so the team at index removed must end up ungrouped.
    const Case cases[] = {
        {3, 0, 2, {"C"}},           // an earlier group goes: the index follows the group
        {3, 1, 2, {"C"}},
        {2, 1, 0, {"A", "B", "C"}}, // the current group itself goes: all teams
        {3, 2, 0, {"A", "B", "C"}},
        {1, 2, 1, {"A"}},           // a later group goes: nothing moves
        {0, 1, 0, {"A", "B", "C"}},
    };
    for (const Case &c : cases) {
        auto game_ptr = MakePlainGame(groups, teams);
        PlainGame &game = *game_ptr;
        game.SetCurGroup(quint16(c.current));
        ASSERT_TRUE(game.RemoveGroup(quint16(c.removed)));
        EXPECT_EQ(game.GetCurGroup(), c.current_after) << c.current << " " << c.removed;
        EXPECT_EQ(ViewNames(game), c.view_after) << c.current << " " << c.removed;
        EXPECT_EQ(GroupName(game.GetTeamDataAll(quint16(c.removed))), "<none>");
    }
    auto game_ptr = MakePlainGame(groups, teams);
    PlainGame &game = *game_ptr;
    // A group index equal to the count and a null group are both refused.
    EXPECT_FALSE(game.RemoveGroup(3));
    EXPECT_FALSE(game.AddGroup(nullptr));
}

TEST(RavoBaseUnitTest, RemoveGroupUngroupsEveryTeamOfThatName)
{
    auto game_ptr = MakePlainGame({"X", "Y"}, {{"A", 1}, {"B", 2}});
    PlainGame &game = *game_ptr;
    // B is moved to a second group named "X". Removing the first "X" ungroups both A and B, yet
    // only one group object goes, which leaves 2.
    game.AddGroup(std::make_unique<TGroupData>("X"));
    game.GetTeamDataAll(1)->SetGroup(game.GetGroup(2));
    game.RemoveGroup(0);
    EXPECT_EQ(GroupName(game.GetTeamDataAll(0)), "<none>");
    EXPECT_EQ(GroupName(game.GetTeamDataAll(1)), "<none>");
    EXPECT_EQ(game.GetGroupsCount(), 2);
}

TEST(RavoBaseUnitTest, GameCopyIsDeepAndBindsToItsOwnGroups)
{
    // The groups are G1, G2 and a second G1. B sits in that second G1, and D and E in G2.
    auto game_ptr = MakePlainGame({"G1", "G2", "G1"}, {{"A", 1}, {"B", 3}, {"C", 0}, {"D", 2}, {"E", 2, false}});
    PlainGame &game = *game_ptr;
    // A group that is not among the game's groups (left over from elsewhere).
    TGroupData stray("Чужая");
    game.GetTeamDataAll(3)->SetGroup(&stray);
    game.SetGameName("Кубок");
    game.SetGameGroupName("Лига");
    game.SetGamePresenter("Ведущий");
    game.SetGameCity("Город");
    game.SetDate(45000);
    game.SetOnlineId(77);
    game.SetCurGroup(2);
    game.SetOfficialOnly(true);
    game.GetTeamDataAll(0)->Score = 9;
    game.GetTeamDataAll(0)->PlaceMin = 2;
    game.GetTeamDataAll(0)->PlaceMax = 3;
    game.GetTeamDataAll(0)->SIndex = 1;
    game.GetTeamDataAll(0)->m_id = "42";

    // The copy has new group objects with the same names. B's second G1 maps to the copy's first
    // G1. D's stray group has no counterpart, so D ends ungrouped.
    std::unique_ptr<TGameData> copy = game.GetCopy();
    ASSERT_EQ(copy->GetGroupsCount(), 3);
    ASSERT_EQ(copy->GetQTAll(), 5);
    for (quint16 i = 0; i < 3; ++i) {
        EXPECT_NE(copy->GetGroup(i), game.GetGroup(i));
        EXPECT_EQ(copy->GetGroup(i)->GetName(), game.GetGroup(i)->GetName());
    }
    // Bound to the first group of that name, of the copy itself.
    EXPECT_EQ(copy->GetTeamDataAll(0)->GetGroup(), copy->GetGroup(0));
    EXPECT_EQ(copy->GetTeamDataAll(1)->GetGroup(), copy->GetGroup(0));
    EXPECT_EQ(copy->GetTeamDataAll(2)->GetGroup(), nullptr);
    EXPECT_EQ(copy->GetTeamDataAll(3)->GetGroup(), nullptr);
    EXPECT_EQ(copy->GetTeamDataAll(4)->GetGroup(), copy->GetGroup(1));
    for (quint16 i = 0; i < 5; ++i)
        EXPECT_EQ(copy->GetTeamDataAll(i)->GetParent(), copy.get());

    const TTeamData *a = copy->GetTeamDataAll(0);
    EXPECT_EQ(a->Score, 9);
    EXPECT_EQ(a->PlaceMin, 2);
    EXPECT_EQ(a->PlaceMax, 3);
    EXPECT_EQ(a->SIndex, 1);
    EXPECT_EQ(a->m_id, "42");
    // GetCurGameName joins the game name and the group name as "name [group]".
    EXPECT_EQ(copy->GetCurGameName(), "Кубок [Лига]");
    EXPECT_EQ(copy->GetGamePresenter(), "Ведущий");
    EXPECT_EQ(copy->GetGameCity(), "Город");
    EXPECT_EQ(copy->GetDate(), 45000);
    EXPECT_EQ(copy->GetOnlineId(), 77);
    EXPECT_EQ(copy->GetCurGroup(), 2);
    EXPECT_TRUE(copy->GetOfficialOnly());
    EXPECT_TRUE(ViewNames(*copy).isEmpty()); // "D" lost its stray group, "E" is not official

    // Changing a team and a group in the copy must leave the original's team and group untouched.
    copy->GetTeamDataAll(0)->Team = "changed";
    copy->GetGroup(0)->SetName("changed");
    EXPECT_EQ(game.GetTeamDataAll(0)->Team, "A");
    EXPECT_EQ(game.GetGroup(0)->GetName(), "G1");
}

TEST(RavoBaseUnitTest, UpdateTeamDataBindsByNameAndAppendsMissingGroups)
{
    // N1's group in other is "G1", which the game has, so N1 binds to the game's own G1. N2's "G2"
    // is missing and gets appended as group 1. The view is in list order, so N2 comes first.
    auto game_ptr = MakePlainGame({"G1"}, {{"A", 1}, {"B"}});
    PlainGame &game = *game_ptr;
    auto other_ptr = MakePlainGame({"G2", "G1"}, {{"N1", 2}, {"N2", 1}});
    PlainGame &other = *other_ptr;
    ASSERT_TRUE(game.UpdateTeamData(1, *other.GetTeamDataAll(0)));
    EXPECT_EQ(game.GetTeamDataAll(1)->Team, "N1");
    EXPECT_EQ(game.GetTeamDataAll(1)->GetGroup(), game.GetGroup(0));
    EXPECT_EQ(game.GetTeamDataAll(1)->GetParent(), &game);
    ASSERT_TRUE(game.UpdateTeamData(0, *other.GetTeamDataAll(1)));
    ASSERT_EQ(game.GetGroupsCount(), 2);
    EXPECT_EQ(game.GetTeamDataAll(0)->GetGroup(), game.GetGroup(1));
    EXPECT_EQ(game.GetGroup(1)->GetName(), "G2");
    EXPECT_EQ(ViewNames(game), QStringList({"N2", "N1"}));
    // Index 2 is past the game's two teams, so the update fails.
    EXPECT_FALSE(game.UpdateTeamData(2, *other.GetTeamDataAll(0)));
}

TEST(RavoBaseUnitTest, CopyTeamsDataTakesRegistrationOnly)
{
    // The source's groups are an empty name and "G". A is in G, is not official and is an author.
    // B has no group.
    auto source_ptr = MakePlainGame({"", "G"}, {{"A", 2, false, true}, {"B", 0}});
    PlainGame &source = *source_ptr;
    source.GetTeamDataAll(0)->Score = 5;
    source.GetTeamDataAll(0)->Capt = "Капитан";
    source.SetGameName("Игра");
    auto game_ptr = MakePlainGame({"Old"}, {{"X", 1}, {"Y"}, {"Z"}});
    PlainGame &game = *game_ptr;

    // The game's teams and groups are replaced by the source's. Registration fields such as name,
    // captain, official and author come across, but Score is reset to 0 and the game name is not
    // taken. Each team gets one buffer initialisation and the game as parent.
    ASSERT_TRUE(game.CopyTeamsData(&source));
    ASSERT_EQ(game.GetQTAll(), 2);
    ASSERT_EQ(game.GetGroupsCount(), 2);
    const auto *a = static_cast<PlainTeam *>(game.GetTeamDataAll(0));
    EXPECT_EQ(a->Team, "A");
    EXPECT_EQ(a->Capt, "Капитан");
    EXPECT_EQ(a->Score, 0);
    EXPECT_FALSE(a->Official);
    EXPECT_TRUE(a->Author);
    EXPECT_EQ(a->buffer_inits, 1);
    EXPECT_EQ(a->GetParent(), &game);
    EXPECT_EQ(a->GetGroup(), game.GetGroup(1));
    // Taking over registration binds an ungrouped team to a group with an empty name.
    EXPECT_EQ(game.GetTeamDataAll(1)->GetGroup(), game.GetGroup(0));
    EXPECT_EQ(game.GetGameName(), "");

    // A null source is accepted and leaves the game with no teams or groups.
    EXPECT_TRUE(game.CopyTeamsData(nullptr));
    EXPECT_EQ(game.GetQTAll(), 0);
    EXPECT_EQ(game.GetGroupsCount(), 0);
    EXPECT_EQ(game.GetQT(), 0);
}

TEST(RavoBaseUnitTest, ChangeTeamNumberSwapsPositions)
{
    auto game_ptr = MakePlainGame({"G"}, {{"A", 1}, {"B"}, {"C", 1}});
    PlainGame &game = *game_ptr;
    game.SetCurGroup(1);
    // Numbers 1 and 3 swap places in the list, and each team's number follows its new position. In
    // group G the view order becomes C, A. Number 0 and a number past the last team fail.
    ASSERT_TRUE(game.ChangeTeamNumber(1, 3));
    EXPECT_EQ(game.GetTeamDataAll(0)->Team, "C");
    EXPECT_EQ(game.GetTeamDataAll(0)->NTeam, 1);
    EXPECT_EQ(game.GetTeamDataAll(2)->Team, "A");
    EXPECT_EQ(game.GetTeamDataAll(2)->NTeam, 3);
    EXPECT_EQ(ViewNames(game), QStringList({"C", "A"}));
    EXPECT_FALSE(game.ChangeTeamNumber(0, 1));
    EXPECT_FALSE(game.ChangeTeamNumber(1, 4));
}

TEST(RavoBaseUnitTest, NextTeamByNumberWalksTheView)
{
    // With group G current, only B (number 2) and E (number 5) are in the view. GetNextTeamData
    // returns the view team with the smallest number larger than the one given, and nullptr when
    // there is none. GetNextTeamDataAll searches every team instead.
    auto game_ptr = MakePlainGame({"G"}, {{"A"}, {"B", 1}, {"C"}, {"D"}, {"E", 1}});
    PlainGame &game = *game_ptr;
    game.SetCurGroup(1);
    EXPECT_EQ(game.GetNextTeamData(0)->Team, "B");
    EXPECT_EQ(game.GetNextTeamData(2)->Team, "E");
    EXPECT_EQ(game.GetNextTeamData(5), nullptr);
    EXPECT_EQ(game.GetNextTeamData(6), nullptr);
    EXPECT_EQ(game.GetNextTeamDataAll(2)->Team, "C");

    // Numbers out of list order: the smallest larger number wins, the earlier on a tie.
    game.GetTeamDataAll(1)->NTeam = 5;
    game.GetTeamDataAll(4)->NTeam = 4;
    EXPECT_EQ(game.GetNextTeamData(0)->Team, "E");
}

TEST(RavoBaseUnitTest, NamesAndDates)
{
    PlainGame game;
    game.SetGameName("Осенний кубок");
    EXPECT_EQ(game.GetCurGameName(), "Осенний кубок");
    // SetDate keeps only the whole day: 45123.75 is stored as 45123.
    game.SetDate(45123.75);
    EXPECT_EQ(game.GetDate(), 45123);
    // OleDayToDate also drops the fraction, and DateToOleDay maps the date back to the same whole
    // day.
    EXPECT_EQ(OleDayToDate(45123.75), QDate(2023, 7, 16));
    EXPECT_EQ(OleDayToDate(0), QDate(1899, 12, 30));
    EXPECT_EQ(DateToOleDay(QDate(2023, 7, 16)), 45123);
    EXPECT_FALSE(game.DateAsStr().isEmpty());

    // The id key is global, so it is saved and put back for the tests that follow.
    const QString saved = GetIdKey();
    SetIdKey("key");
    EXPECT_EQ(GetIdKey(), "key");
    SetIdKey(saved);
}

// Without a language of its own (the plain C locale) the date is written the Russian way, as the
// rest of the program's texts are; a language the user chose is kept.
TEST(RavoBaseUnitTest, DateTextIsRussianUnlessTheUserChoseALanguage)
{
    // QLocale::setDefault is process-wide, so the default locale is saved here and restored after
    // the loop.
    const QLocale before;
    struct Case {
        QLocale locale;
        double day;
        QString text;
    };
    // Under the C locale the date is written day.month.year with a four-digit year, and day 0
    // gives an empty text. The German locale keeps its own short format with a two-digit year.
    const Case cases[] = {
        {QLocale::c(), 45360, QStringLiteral("09.03.2024")},
        {QLocale::c(), 0, QString()},
        {QLocale::c(), 1, QStringLiteral("31.12.1899")},
        {QLocale(QLocale::German, QLocale::Germany), 45360, QStringLiteral("09.03.24")},
    };
    PlainGame game;
    for (const Case &c : cases) {
        QLocale::setDefault(c.locale);
        game.SetDate(c.day);
        EXPECT_EQ(game.DateAsStr(), c.text) << c.locale.name().toStdString();
    }
    QLocale::setDefault(before);
}
