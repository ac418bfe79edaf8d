/*
 * Tests the FL game model: scoring of one five-question answer set against its theme's coefficient
 * and minus flag, team sums by counting kind, ranking through CountResult, theme removal, swapping
 * and adding, deep copies, kind-checked casts, and merging through AddData. Most tests build a
 * game with MakeLeaderGame. It adds every theme first, then each team, and only then writes the
 * given answer strings into that team's team and leader grids by theme position. Results are read
 * back through Grid and Places. ExpectBoundToOwnThemes checks by pointer that every answer set of
 * every team points at the theme object of its own game and position.
 */
#include "core/model/RangeError.h"
#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

// One theme for MakeLeaderGame, passed unchanged to the TFLThemeData constructor; a spec holding
// just a name gives coefficient 1 with minus off, so wrong answers cost nothing.
struct ThemeSpec {
    QString name;
    qint32 coeff = 1;
    bool minus = false;
};

// Answers per theme as "+", "-" and "0" characters, e.g. "+0-+0".
struct LeaderTeamSpec {
    // Used both as the team name and, with " town" appended, as its town; the permutation test
    // stores the team's number here.
    QString name;
    // Entry t fills the team grid's set on theme t. Fewer entries than themes leave the remaining
    // sets empty; more would reach a null set, since GetTeamTheme returns nullptr past the last
    // theme.
    QStringList team = {};
    // Same as team, but for the leader grid.
    QStringList leader = {};
};

// Writes the first kQuestCount characters into the set, so answers must hold at least that many;
// any character other than '+' or '-' clears that question.
void SetAnswers(TFLThemeQuest &set, const QString &answers)
{
    for (int q = 0; q < TFLThemeQuest::kQuestCount; ++q) {
        const QChar c = answers.at(q);
        set.Quest[q] = c == u'+' ? kAnswerRight : c == u'-' ? kAnswerWrong : kAnswerNone;
    }
}

// Dereferences without a check, so index must be below GetQTAll of game.
TFLTeamData &TeamAt(const TFLGameData &game, quint16 index)
{
    return *game.FLTeamAll(index);
}

// Themes go in before teams because AddTeam gives a new team one empty set per existing theme, and
// the answer strings are then written into those sets.
std::unique_ptr<TFLGameData> MakeLeaderGame(const std::vector<ThemeSpec> &themes,
                                      const std::vector<LeaderTeamSpec> &teams)
{
    auto game = std::make_unique<TFLGameData>();
    for (const ThemeSpec &theme : themes)
        game->AddTheme(std::make_unique<TFLThemeData>(theme.name, theme.coeff, theme.minus));
    for (const LeaderTeamSpec &spec : teams) {
        auto team = game->CreateTeamData();
        team->Team = spec.name;
        team->Town = spec.name + QStringLiteral(" town");
        // The team was moved into the game, so it is reached again through the index AddTeam
        // returns.
        const quint16 index = quint16(game->AddTeam(std::move(team)));
        TFLTeamData &added = TeamAt(*game, index);
        for (int t = 0; t < spec.team.size(); ++t)
            SetAnswers(*added.GetTeamTheme(quint16(t)), spec.team[t]);
        for (int t = 0; t < spec.leader.size(); ++t)
            SetAnswers(*added.GetLeaderTheme(quint16(t)), spec.leader[t]);
    }
    return game;
}

// Every answer set of every team sits on the game's theme of its position.
void ExpectBoundToOwnThemes(const TFLGameData &game)
{
    // Walks every team, including any outside the official-only view, and compares theme pointers,
    // so an equal but separate theme object fails.
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        const TFLTeamData &team = TeamAt(game, i);
        // ASSERT stops here on a count mismatch, so the loop below never asks for a set past the
        // end.
        ASSERT_EQ(team.GetThemesCount(), game.GetThemeCount());
        for (quint16 t = 0; t < game.GetThemeCount(); ++t) {
            EXPECT_EQ(team.GetTeamTheme(t)->Theme, game.GetThemeByIndex(t));
            EXPECT_EQ(team.GetLeaderTheme(t)->Theme, game.GetThemeByIndex(t));
        }
    }
}

// Returns one answer string per theme index, taken from the leader grid when leader is set, in the
// same '+', '-', '0' form SetAnswers reads.
QStringList Grid(const TFLTeamData &team, bool leader)
{
    QStringList answers;
    for (int t = 0; t < team.GetThemesCount(); ++t) {
        const quint16 index = quint16(t);
        answers << (leader ? team.GetLeaderTheme(index) : team.GetTeamTheme(index))->GetString();
    }
    return answers;
}

// "PlaceMin-PlaceMax" of each team in list order.
QStringList Places(const TFLGameData &game)
{
    // Covers all teams, so a team left out of a count shows whatever place it already had.
    QStringList places;
    for (quint16 i = 0; i < game.GetQTAll(); ++i)
        places << game.GetTeamDataAll(i)->GetPlace(2);
    return places;
}

// ---------------------------------------------------------------------------------------------
// Points
// ---------------------------------------------------------------------------------------------

struct PointsCase {
    qint32 coeff;
    bool minus;
    // Five characters in SetAnswers form; also the string GetString must give back.
    const char *answers;
    // Expected GetSum result.
    qint32 points;
};

// Per the cases, question q is worth 10·(q+1)·coeff: a right answer adds it and a wrong one
// subtracts it only when minus is set. For coeff 1, all right gives 10+20+30+40+50 = 150, and
// coeff -1 turns a right first answer into -10.
TEST(FLThemeQuestTest, PointsByCoefficientMinusFlagAndAnswers)
{
    const PointsCase cases[] = {
        {2, true, "+0-+0", 40},   // 20 + 0 - 60 + 80
        {2, false, "+0-+0", 100}, // the wrong answer costs nothing
        {1, false, "+++++", 150},
        {1, true, "-----", -150},
        {1, false, "-----", 0},
        {1, true, "00000", 0},
        {3, true, "0000+", 150},
        {0, true, "+-+-+", 0},
        {-1, true, "+0000", -10},
    };
    for (const PointsCase &c : cases) {
        TFLThemeData theme(QStringLiteral("Тема"), c.coeff, c.minus);
        TFLThemeQuest set(&theme);
        SetAnswers(set, QString::fromLatin1(c.answers));
        // The case values are streamed into the failure message to show which row failed.
        EXPECT_EQ(set.GetSum(), c.points) << c.coeff << c.minus << c.answers;
        EXPECT_EQ(set.GetString(), QString::fromLatin1(c.answers));
    }
}

// The last question alone is worth 50 × 50,000,000 = 2,500,000,000, above the qint32 maximum of
// 2,147,483,647, so GetSum must throw instead of wrapping.
TEST(FLThemeQuestTest, PointsOverflowIsARangeError)
{
    TFLThemeData theme(QStringLiteral("Тема"), 50'000'000, false);
    TFLThemeQuest set(&theme);
    SetAnswers(set, QStringLiteral("0000+"));
    EXPECT_THROW(set.GetSum(), RangeError);
}

// QuestAll gives the common answer when all five agree and -1 otherwise; SetQuestAll overwrites
// all five.
TEST(FLThemeQuestTest, QuestAllAndSetQuestAll)
{
    TFLThemeData theme;
    TFLThemeQuest set(&theme);
    SetAnswers(set, QStringLiteral("+++++"));
    EXPECT_EQ(set.QuestAll(), kAnswerRight);
    SetAnswers(set, QStringLiteral("++0++"));
    EXPECT_EQ(set.QuestAll(), -1);

    set.SetQuestAll(kAnswerWrong);
    EXPECT_EQ(set.GetString(), QStringLiteral("-----"));
    // Values other than the answer constants leave the set as it was, still all wrong.
    set.SetQuestAll(3);
    set.SetQuestAll(-1);
    EXPECT_EQ(set.GetString(), QStringLiteral("-----"));
    set.SetQuestAll(kAnswerNone);
    EXPECT_EQ(set.QuestAll(), kAnswerNone);
}

TEST(FLTeamDataTest, SumsByCountingKind)
{
    // Team 10 + 40 = 50, leader 30 in one theme of coefficient 1.
    auto game = MakeLeaderGame({{QStringLiteral("A")}}, {{QStringLiteral("T"), {"+00+0"}, {"00+00"}}});
    const TFLTeamData &team = TeamAt(*game, 0);
    EXPECT_EQ(team.GetSum(kCountTeams), 50);
    EXPECT_EQ(team.GetSum(kCountLeaders), 30);
    EXPECT_EQ(team.GetSum(kCountBoth), 80);
    // Counting kinds outside the three constants sum to nothing, and theme index 1 lies past the
    // only theme.
    EXPECT_EQ(team.GetSum(3), 0);
    EXPECT_EQ(team.GetSum(-1), 0);
    EXPECT_EQ(team.GetThemeSum(1, kCountBoth), 0);
    EXPECT_TRUE(team.HasData());
    // The temporary game lives to the end of this full expression, so the reference TeamAt returns
    // is still valid when HasData reads it.
    EXPECT_FALSE(TeamAt(*MakeLeaderGame({{QStringLiteral("A")}}, {{QStringLiteral("U")}}), 0).HasData());
}

// ---------------------------------------------------------------------------------------------
// Ranking
// ---------------------------------------------------------------------------------------------

struct RankingCase {
    const char *what;
    // kCountTeams, kCountLeaders or kCountBoth, passed as CountResult's first argument.
    int mode;
    // Turns on the tie-break among equal scores that several cases below trace.
    bool hi_rating;
    std::vector<LeaderTeamSpec> teams;
    QStringList places; // GetPlace(2) of each team in list order
    // Expected Score of each team in list order.
    std::vector<qint32> scores;
};

// With hi_rating, equal scores are split by the worths of right answers compared largest first. In
// one case a holds 30 and 100 against b's 10, 20 and 100, so a wins at 30 > 20. In another, b's 20
// - 20 + 100 = 100 holds list 100,20 and beats a's lone 100.
TEST(FLGameDataTest, RankingByModeAndTieBreak)
{
    // Theme worths: "c1" 10..50, "c2" 20..100, both with minus.
    const std::vector<ThemeSpec> themes = {{QStringLiteral("c1"), 1, true},
                                           {QStringLiteral("c2"), 2, true}};
    // In the last case a's lists from both grids give 20,10 while b holds only 30, so b wins
    // although both score 30.
    const std::vector<RankingCase> cases = {
        {"distinct and shared scores",
         kCountTeams, false,
         {{"a", {"+0000", "00000"}}, {"b", {"+++++", "00000"}}, {"c", {"0+000", "00000"}},
          {"d", {"0+000", "00000"}}},
         {"4", "1", "2-3", "2-3"},
         {10, 150, 20, 20}},
        {"leaders only",
         kCountLeaders, false,
         {{"a", {"+++++", "00000"}, {"00000", "+0000"}}, {"b", {"00000", "00000"}, {"00+00", "00000"}}},
         {"2", "1"},
         {20, 30}},
        {"team and leader summed",
         kCountBoth, false,
         {{"a", {"0000+", "00000"}, {"00+00", "00000"}}, {"b", {"+0000", "00000"}, {"00000", "0000+"}}},
         {"2", "1"},
         {80, 110}},
        {"100,30 beats 100,20,10",
         kCountTeams, true,
         {{"a", {"00+00", "0000+"}}, {"b", {"++000", "0000+"}}},
         {"1", "2"},
         {130, 130}},
        {"equal beginning: the longer list is better",
         kCountTeams, true,
         {{"a", {"00000", "0000+"}}, {"b", {"0+000", "-000+"}}},
         {"2", "1"},
         {100, 100}},
        {"right answers beat none at equal score",
         kCountTeams, true,
         {{"a", {"00000", "00000"}}, {"b", {"0+000", "-0000"}}},
         {"2", "1"},
         {0, 0}},
        {"two empty lists share",
         kCountTeams, true,
         {{"a", {"00000", "00000"}}, {"b", {"00000", "00000"}}, {"c", {"+0000", "00000"}}},
         {"2-3", "2-3", "1"},
         {0, 0, 10}},
        {"without tie-break equal scores share",
         kCountTeams, false,
         {{"a", {"00+00", "0000+"}}, {"b", {"++000", "0000+"}}, {"c", {"00000", "00000"}}},
         {"1-2", "1-2", "3"},
         {130, 130, 0}},
        {"tie-break in mode 2 takes both grids",
         kCountBoth, true,
         {{"a", {"0+000", "00000"}, {"+0000", "00000"}}, {"b", {"00+00", "00000"}, {"00000", "00000"}}},
         {"2", "1"},
         {30, 30}},
    };
    for (const RankingCase &c : cases) {
        // Each case gets a fresh game, so no case sees the scores of another.
        auto game = MakeLeaderGame(themes, c.teams);
        game->CountResult(c.mode, c.hi_rating);
        EXPECT_EQ(Places(*game), c.places) << c.what;
        for (quint16 i = 0; i < game->GetQTAll(); ++i)
            EXPECT_EQ(game->GetTeamDataAll(i)->Score, c.scores[i]) << c.what << " team " << i;
    }
}

// Team b is outside the official-only view. a scores 10 and c scores 30, so c gets SIndex 0 while
// a gets SIndex 1 and place 2. b's preset Score of 777 is left untouched.
TEST(FLGameDataTest, RankingCountsOnlyTheViewAndSetsSortedIndex)
{
    auto game = MakeLeaderGame({{QStringLiteral("A")}},
                         {{"a", {"+0000"}}, {"b", {"0+000"}}, {"c", {"00+00"}}});
    TeamAt(*game, 1).Official = false;
    TeamAt(*game, 1).Score = 777;
    game->SetOfficialOnly(true);
    game->CountResult(kCountTeams, true);
    EXPECT_EQ(TeamAt(*game, 0).SIndex, 1);
    EXPECT_EQ(TeamAt(*game, 2).SIndex, 0);
    EXPECT_EQ(Places(*game)[0], QStringLiteral("2"));
    EXPECT_EQ(TeamAt(*game, 1).Score, 777);
}

// Each right last answer is worth 50 × 40,000,000 = 2,000,000,000, which fits qint32 alone, but
// a's two themes sum to 4,000,000,000 and overflow. b's preset Score of 5 surviving the throw
// shows that no team was written before the failure.
TEST(FLGameDataTest, RankingOverflowLeavesTheGameAsItWas)
{
    auto game = MakeLeaderGame({{QStringLiteral("A"), 40'000'000}, {QStringLiteral("B"), 40'000'000}},
                         {{"a", {"0000+", "0000+"}}, {"b", {"+0000", "00000"}}});
    TeamAt(*game, 1).Score = 5;
    EXPECT_THROW(game->CountResult(kCountTeams, false), RangeError);
    EXPECT_EQ(TeamAt(*game, 1).Score, 5);
}

// Places must not depend on the order in which the teams were registered.
TEST(FLGameDataTest, PermutingTheTeamListNeverChangesPlaces)
{
    // A fixed seed makes every round repeatable.
    std::mt19937 random(7);
    // Few answers and small worths, so that equal scores (also with no right answer) abound.
    const std::vector<ThemeSpec> themes = {{QStringLiteral("a"), 1, true},
                                           {QStringLiteral("b"), 1, true},
                                           {QStringLiteral("c"), 2, false}};
    const auto randomAnswers = [&random] {
        QString answers;
        for (int q = 0; q < TFLThemeQuest::kQuestCount; ++q)
            answers += QStringLiteral("00000+-").at(int(random() % 7));
        return answers;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<LeaderTeamSpec> teams;
        for (int i = 0; i < 20; ++i) {
            // The name is the team's position in the unshuffled list, so its reference counterpart
            // can be found again by name.
            LeaderTeamSpec spec{QString::number(i), {}, {}};
            for (size_t t = 0; t < themes.size(); ++t) {
                spec.team << randomAnswers();
                spec.leader << randomAnswers();
            }
            teams.push_back(spec);
        }
        // Over each six rounds every mode meets both hi_rating values.
        const int mode = round % 3;
        const bool hi_rating = round % 2 == 0;
        auto reference = MakeLeaderGame(themes, teams);
        reference->CountResult(mode, hi_rating);
        // The shuffle draws from the same engine, so it too is fixed by the seed.
        std::shuffle(teams.begin(), teams.end(), random);
        auto shuffled = MakeLeaderGame(themes, teams);
        shuffled->CountResult(mode, hi_rating);
        for (quint16 i = 0; i < shuffled->GetQTAll(); ++i) {
            const TTeamData *team = shuffled->GetTeamDataAll(i);
            // In the reference the team named i was added i-th, so its number is its index there.
            const TTeamData *same = reference->GetTeamDataAll(quint16(team->Team.toInt()));
            EXPECT_EQ(team->GetPlace(2), same->GetPlace(2)) << "round " << round;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Theme operations
// ---------------------------------------------------------------------------------------------

std::unique_ptr<TFLGameData> ThreeThemeGame()
{
    // Three themes of coefficient 1 without minus. Team a's team grid has one right answer at
    // position t on theme t, so its team score is 10 + 20 + 30 = 60.
    return MakeLeaderGame({{QStringLiteral("t0")}, {QStringLiteral("t1")}, {QStringLiteral("t2")}},
                    {{"a", {"+0000", "0+000", "00+00"}, {"-0000", "0-000", "00-00"}},
                     {"b", {"+++++", "-----", "+-+-+"}, {"000+0", "0000+", "00000"}}});
}

// Both grids of every team must follow each theme operation, so that set t always belongs to theme
// t.
TEST(FLGameDataTest, ThemeOperationsKeepBothGridsOfEveryTeamOnTheirTheme)
{
    auto game = ThreeThemeGame();
    // Team b is outside the view: theme operations still reach it.
    TeamAt(*game, 1).Official = false;
    game->SetOfficialOnly(true);

    // Removing the middle theme drops set 1 from both grids of both teams, and t2's sets move to
    // index 1.
    ASSERT_TRUE(game->RemoveTheme(1));
    EXPECT_EQ(game->GetThemeByIndex(1)->Name, QStringLiteral("t2"));
    EXPECT_EQ(Grid(TeamAt(*game, 0), false), (QStringList{"+0000", "00+00"}));
    EXPECT_EQ(Grid(TeamAt(*game, 0), true), (QStringList{"-0000", "00-00"}));
    EXPECT_EQ(Grid(TeamAt(*game, 1), false), (QStringList{"+++++", "+-+-+"}));
    EXPECT_EQ(Grid(TeamAt(*game, 1), true), (QStringList{"000+0", "00000"}));
    ExpectBoundToOwnThemes(*game);

    // Swapping exchanges the sets in both grids together with the themes.
    ASSERT_TRUE(game->SwapThemes(0, 1));
    EXPECT_EQ(game->GetThemeByIndex(0)->Name, QStringLiteral("t2"));
    EXPECT_EQ(Grid(TeamAt(*game, 1), false), (QStringList{"+-+-+", "+++++"}));
    EXPECT_EQ(Grid(TeamAt(*game, 1), true), (QStringList{"00000", "000+0"}));
    ExpectBoundToOwnThemes(*game);

    // The new theme is appended, and every team gets an empty set for it in both grids.
    ASSERT_TRUE(game->AddTheme(std::make_unique<TFLThemeData>(QStringLiteral("t3"), 2, true)));
    EXPECT_EQ(Grid(TeamAt(*game, 1), false), (QStringList{"+-+-+", "+++++", "00000"}));
    EXPECT_EQ(Grid(TeamAt(*game, 1), true), (QStringList{"00000", "000+0", "00000"}));
    ExpectBoundToOwnThemes(*game);
}

// Index 3 equals the theme count, the first invalid index; every call must refuse it and leave
// themes and answers as they were.
TEST(FLGameDataTest, InvalidThemeIndicesChangeNothing)
{
    auto game = ThreeThemeGame();
    EXPECT_FALSE(game->RemoveTheme(3));
    EXPECT_FALSE(game->SwapThemes(0, 3));
    EXPECT_FALSE(game->SwapThemes(3, 0));
    EXPECT_FALSE(game->AddTheme(nullptr));
    EXPECT_EQ(game->GetThemeByIndex(3), nullptr);
    EXPECT_EQ(game->GetThemeCount(), 3);
    EXPECT_EQ(Grid(TeamAt(*game, 1), false), (QStringList{"+++++", "-----", "+-+-+"}));
    EXPECT_EQ(TeamAt(*game, 0).GetTeamTheme(3), nullptr);
    EXPECT_FALSE(TeamAt(*game, 0).RemoveTheme(3));
    EXPECT_FALSE(TeamAt(*game, 0).SwapThemes(3, 0));
}

TEST(FLGameDataTest, TeamAddedToAGameWithThemesGetsEmptySetsOnEachTheme)
{
    auto game = ThreeThemeGame();
    // The new team lands at index 2, after a and b.
    game->AddTeam(game->CreateTeamData());
    const TFLTeamData &added = TeamAt(*game, 2);
    EXPECT_EQ(Grid(added, false), (QStringList{"00000", "00000", "00000"}));
    EXPECT_EQ(Grid(added, true), (QStringList{"00000", "00000", "00000"}));
    ExpectBoundToOwnThemes(*game);
}

// ---------------------------------------------------------------------------------------------
// Copies
// ---------------------------------------------------------------------------------------------

TEST(FLGameDataTest, ACopyHasItsOwnThemesAndAnswers)
{
    // GetFLCopy must copy themes and answer sets deeply: edits to the copy's theme fields, answers
    // and theme list must not reach the original.
    auto game = ThreeThemeGame();
    game->SetLeaderOn(true);
    TeamAt(*game, 0).Leader = QStringLiteral("Иванов");

    const std::unique_ptr<TFLGameData> copy = game->GetFLCopy();
    EXPECT_TRUE(copy->IsLeaderOn());
    EXPECT_EQ(TeamAt(*copy, 0).Leader, QStringLiteral("Иванов"));
    EXPECT_EQ(Grid(TeamAt(*copy, 1), true), Grid(TeamAt(*game, 1), true));
    // Pointer check: the copy's sets point at the copy's own themes, not at the original's.
    ExpectBoundToOwnThemes(*copy);

    copy->GetThemeByIndex(0)->Name = QStringLiteral("renamed");
    copy->GetThemeByIndex(0)->Coeff = 9;
    copy->GetThemeByIndex(0)->WithMinus = true;
    TeamAt(*copy, 1).GetTeamTheme(0)->SetQuestAll(kAnswerNone);
    TeamAt(*copy, 1).GetLeaderTheme(1)->SetQuestAll(kAnswerRight);
    copy->RemoveTheme(2);

    EXPECT_EQ(game->GetThemeByIndex(0)->Name, QStringLiteral("t0"));
    EXPECT_EQ(game->GetThemeByIndex(0)->Coeff, 1);
    EXPECT_FALSE(game->GetThemeByIndex(0)->WithMinus);
    EXPECT_EQ(game->GetThemeCount(), 3);
    EXPECT_EQ(Grid(TeamAt(*game, 1), false), (QStringList{"+++++", "-----", "+-+-+"}));
    EXPECT_EQ(Grid(TeamAt(*game, 1), true), (QStringList{"000+0", "0000+", "00000"}));
    ExpectBoundToOwnThemes(*game);
}

TEST(FLGameDataTest, AnUndoSnapshotRestoresACoefficient)
{
    auto game = ThreeThemeGame();
    game->CountResult(kCountTeams, false);
    const std::unique_ptr<TFLGameData> snapshot = game->GetFLCopy();

    game->GetThemeByIndex(0)->Coeff = 5;
    game->CountResult(kCountTeams, false);
    // Coefficient 5 makes a's first theme worth 5 × 10 = 50.
    EXPECT_EQ(TeamAt(*game, 0).Score, 50 + 20 + 30);

    // Copying the snapshot again restores the earlier state and leaves the snapshot itself
    // reusable.
    auto restored = snapshot->GetFLCopy();
    TFLGameData &undone = *restored;
    EXPECT_EQ(undone.GetThemeByIndex(0)->Coeff, 1);
    undone.CountResult(kCountTeams, false);
    EXPECT_EQ(TeamAt(undone, 0).Score, 10 + 20 + 30);
}

// edited is bound to the copy's themes. After UpdateTeamData the game's team must carry its
// answers and leader, yet still point at the game's own themes.
TEST(FLGameDataTest, AnUpdatedTeamSitsOnTheThemesOfItsNewGame)
{
    auto game = ThreeThemeGame();
    auto copy = game->GetFLCopy();
    TFLTeamData &edited = *copy->FLTeamAll(0);
    edited.Leader = QStringLiteral("Петров");
    SetAnswers(*edited.GetTeamTheme(2), QStringLiteral("+++++"));

    ASSERT_TRUE(game->UpdateTeamData(0, edited));
    EXPECT_EQ(TeamAt(*game, 0).Leader, QStringLiteral("Петров"));
    EXPECT_EQ(Grid(TeamAt(*game, 0), false), (QStringList{"+0000", "0+000", "+++++"}));
    ExpectBoundToOwnThemes(*game);
}

// Null passes through the casts as null, while a WWW game or team raises RangeError from the
// casts, Copy, GetCopy and AddTeam.
TEST(FLGameDataTest, CastsRefuseTheOtherKind)
{
    TWWWGameData other;
    TWWWTeamData otherTeam(&other);
    EXPECT_EQ(AsFLGameData(static_cast<TGameData *>(nullptr)), nullptr);
    EXPECT_EQ(AsFLTeamData(static_cast<TTeamData *>(nullptr)), nullptr);
    EXPECT_THROW(AsFLGameData(&other), RangeError);
    EXPECT_THROW(AsFLTeamData(&otherTeam), RangeError);

    auto game = ThreeThemeGame();
    TFLTeamData team(game.get());
    EXPECT_THROW(team.Copy(otherTeam, game.get()), RangeError);
    EXPECT_THROW(TeamAt(*game, 0).GetCopy(&other), RangeError);
    // The game hands its teams out as its kind unchecked: one of another kind never gets in.
    const quint16 teams = game->GetQTAll();
    // The refused add must leave the team count unchanged.
    EXPECT_THROW(game->AddTeam(std::make_unique<TWWWTeamData>(&other)), RangeError);
    EXPECT_EQ(game->GetQTAll(), teams);
}

// ---------------------------------------------------------------------------------------------
// Merge
// ---------------------------------------------------------------------------------------------

struct RefusedMergeCase {
    // Label streamed into the failure messages.
    const char *what;
    // Makes the other game differ in shape before the merge.
    std::function<void(TFLGameData &)> change;
};

// AddData refuses a game with a different team count or theme count, and also a null game, by
// returning an empty result.
TEST(FLGameDataTest, MergeOfAnotherGameIsRefusedAndChangesNothing)
{
    const std::vector<RefusedMergeCase> cases = {
        {"team count", [](TFLGameData &g) { g.AddTeam(g.CreateTeamData()); }},
        {"theme count", [](TFLGameData &g) { g.RemoveTheme(2); }},
    };
    for (const RefusedMergeCase &c : cases) {
        auto game = ThreeThemeGame();
        // Clearing a's first set makes any merge visible: a merge would refill it with "+0000"
        // from the other game's team a.
        TeamAt(*game, 0).GetTeamTheme(0)->SetQuestAll(kAnswerNone);
        auto other = ThreeThemeGame();
        c.change(*other);
        EXPECT_FALSE(game->AddData(other.get())) << c.what;
        EXPECT_EQ(Grid(TeamAt(*game, 0), false), (QStringList{"00000", "0+000", "00+00"})) << c.what;
    }
    auto game = ThreeThemeGame();
    EXPECT_FALSE(game->AddData(nullptr));
}

// Teams and themes are paired by index only: game team a takes the answers of filled team b, while
// team and theme names stay those of the receiving game.
TEST(FLGameDataTest, MergeMatchesByPositionWhateverTheNames)
{
    const std::vector<ThemeSpec> themes = {{QStringLiteral("t0")}};
    auto game = MakeLeaderGame(themes, {{"a", {"00000"}, {"00000"}}, {"b", {"00000"}, {"00000"}}});
    auto filled = MakeLeaderGame({{QStringLiteral("renamed")}},
                           {{"b", {"+0000"}, {"00000"}}, {"a2", {"0-000"}, {"00000"}}});
    filled->GetTeamDataAll(0)->Town = QStringLiteral("Тверь");

    ASSERT_TRUE(game->AddData(filled.get()));
    EXPECT_EQ(Grid(TeamAt(*game, 0), false), QStringList{"+0000"});
    EXPECT_EQ(Grid(TeamAt(*game, 1), false), QStringList{"0-000"});
    EXPECT_EQ(game->GetTeamDataAll(0)->Team, "a");
    EXPECT_EQ(game->GetThemeByIndex(0)->Name, "t0");
}

// AddData writes an answer only where the receiver has none, and keeps any answer already set.
TEST(FLGameDataTest, MergeFillsEmptyAnswersAndKeepsSetOnes)
{
    const std::vector<ThemeSpec> themes = {{QStringLiteral("t0")}, {QStringLiteral("t1")}};
    auto game = MakeLeaderGame(themes, {{"a", {"+0000", "00000"}, {"00000", "-0000"}},
                                  {"b", {"00000", "00000"}, {"00000", "00000"}},
                                  {"c", {"+-000", "00000"}, {"00000", "00000"}}});
    auto filled = MakeLeaderGame(themes, {{"a", {"-+000", "00+00"}, {"00000", "++000"}},
                                    {"b", {"00000", "00000"}, {"0000-", "00000"}},
                                    {"c", {"00000", "00000"}, {"00000", "00000"}}});

    // taken is 4, because the wrong answer filled into b's leader grid counts beside the three '+'
    // noted below; kept is 2, one for each differing position. Team c keeps its answers, since the
    // filled game has none there.
    const std::optional<TFLMergeCounts> counts = game->AddData(filled.get());
    ASSERT_TRUE(counts);
    // Team grid of a: "-" at (0, 0) differs from the kept "+"; "+" at (0, 1) and (1, 2) taken.
    // Leader grid of a: "+" at (1, 0) differs from the kept "-"; "+" at (1, 1) taken.
    EXPECT_EQ(Grid(TeamAt(*game, 0), false), (QStringList{"++000", "00+00"}));
    EXPECT_EQ(Grid(TeamAt(*game, 0), true), (QStringList{"00000", "-+000"}));
    EXPECT_EQ(Grid(TeamAt(*game, 1), true), (QStringList{"0000-", "00000"}));
    EXPECT_EQ(Grid(TeamAt(*game, 2), false), (QStringList{"+-000", "00000"}));
    EXPECT_EQ(counts->taken, 4);
    EXPECT_EQ(counts->kept, 2);
}

} // namespace
