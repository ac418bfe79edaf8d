/*
 * Tests the registration checks. RegApplyQuestionCount first parses the typed question count and
 * fits the game's tours to it, then RegCheckTeams checks the teams against ClassicRegColumns. Each
 * case builds a game with MakeGame, spoils one thing in it, and compares the first failure whole:
 * message, focus kind and cell point. The case order also pins down the order of the checks: count
 * before teams, row before row, name before town, and each pair of rows before the next pair.
 */
#include "ravo/entry/RegQuestionCount.h"

#include "core/model/RavoWWWUnit.h"
#include "gui/dialogs/EntryTexts.h"
#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Ravo;

namespace {

// Two official teams T1/C1 and T2/C2 in one tour of three questions: every check passes.
std::unique_ptr<TWWWGameData> ValidGame(int teams = 2)
{
    // One "000" row per team gives each team three unanswered questions in the one tour.
    QStringList rows;
    for (int i = 0; i < teams; ++i)
        rows << QStringLiteral("000");
    return MakeGame({3}, rows);
}

TTeamData &Team(TWWWGameData &game, int row)
{
    // Rows are 1-based as in the messages, so row 1 is team index 0; a row below 1 is out of
    // range.
    return *game.GetTeamDataAll(quint16(row - 1));
}

// The count check runs first and its failure stops the team checks, so a zero count with no teams
// reports the count and not the missing teams.
std::optional<TRegCheckFailure> RunChecks(TWWWGameData &game, const QString &count)
{
    if (auto failure = RegApplyQuestionCount(game, count, QStringLiteral("Игра")))
        return failure;
    return RegCheckTeams(game, ClassicRegColumns());
}

// An expected value of nullopt means every check passes; teams is the number of rows given to
// ValidGame.
struct CheckCase
{
    const char *defect;
    QString count;
    int teams;
    std::function<void(TWWWGameData &)> spoil;
    std::optional<TRegCheckFailure> expected;
};

TRegCheckFailure AtCell(const char *message, int column, int row)
{
    // The point holds the column as x and the 1-based row as y, e.g. (1, 2) for the name cell of
    // row 2.
    return {QString::fromUtf8(message), TRegFocus::Cell, QPoint(column, row)};
}

TRegCheckFailure Plain(const char *message, TRegFocus focus = TRegFocus::None)
{
    // A failure that points at no cell carries an empty point, with no focus unless one is given.
    return {QString::fromUtf8(message), focus, QPoint()};
}

void Nothing(TWWWGameData &) {}

} // namespace

TEST(RegChecks, FirstFailingCheckGivesItsMessageAndFocus)
{
    // A count of 65536 is one past the quint16 range. Duplicate names and towns match after
    // trimming and ignoring letter case and are reported at the first row's name column. Ids are
    // compared exactly, so "a1" and "A1" both pass. A team without a group fails only once groups
    // exist, and is reported at column 6.
    const std::vector<CheckCase> cases = {
        {"empty count", "", 2, Nothing, Plain("Количество вопросов должно быть целым числом.", TRegFocus::QuestionCount)},
        {"count not a number", "12a", 0, Nothing,
         Plain("Количество вопросов должно быть целым числом.", TRegFocus::QuestionCount)},
        {"zero count before no teams", "0", 0, Nothing,
         Plain("Количество вопросов должно быть больше нуля.", TRegFocus::QuestionCount)},
        {"count above 65535", "65536", 2, Nothing,
         TRegCheckFailure{EntryTexts::TooManyQuestions, TRegFocus::QuestionCount, QPoint()}},
        {"no teams", "3", 0, Nothing, Plain("Не зарегистрировано ни одной команды.")},
        {"blank name", "3", 2, [](TWWWGameData &g) { Team(g, 2).Team = QStringLiteral("  "); },
         AtCell("Не указано название команды в строке 2", 1, 2)},
        {"neither name nor town reports the name", "3", 2,
         [](TWWWGameData &g) {
             Team(g, 1).Team.clear();
             Team(g, 1).Town.clear();
         },
         AtCell("Не указано название команды в строке 1", 1, 1)},
        {"team 1 without town before team 2 without name", "3", 2,
         [](TWWWGameData &g) {
             Team(g, 1).Town.clear();
             Team(g, 2).Team.clear();
         },
         AtCell("Не указан город команды в строке 1", 2, 1)},
        {"same team in other letter case", "3", 2,
         [](TWWWGameData &g) {
             Team(g, 1).Team = QStringLiteral("Знатоки");
             Team(g, 1).Town = QStringLiteral("Москва");
             Team(g, 2).Team = QStringLiteral(" ЗНАТОКИ");
             Team(g, 2).Town = QStringLiteral("москва ");
         },
         AtCell("Совпадают названия и города команд в строках 1, 2", 1, 1)},
        {"same id", "3", 2,
         [](TWWWGameData &g) {
             Team(g, 1).m_id = QStringLiteral("77");
             Team(g, 2).m_id = QStringLiteral("77");
         },
         AtCell("Совпадают ID команд в строках 1, 2", 3, 1)},
        {"pair 1-2 id before pair 1-3 name", "3", 3,
         [](TWWWGameData &g) {
             Team(g, 1).m_id = QStringLiteral("5");
             Team(g, 2).m_id = QStringLiteral("5");
             Team(g, 3).Team = QStringLiteral("t1");
             Team(g, 3).Town = QStringLiteral("c1");
         },
         AtCell("Совпадают ID команд в строках 1, 2", 3, 1)},
        {"team without group", "3", 2,
         [](TWWWGameData &g) {
             PutInGroup(g, 0, QStringLiteral("А"));
             g.AddGroup(std::make_unique<TGroupData>(QStringLiteral("Б")));
         },
         AtCell("Команда \"T2\" не отнесена ни к одной группе.", 6, 2)},
        {"no official team", "3", 2,
         [](TWWWGameData &g) {
             Team(g, 1).Official = false;
             Team(g, 2).Official = false;
         },
         Plain("Нет ни одной официальной команды.")},
        {"ids differing only in case are two ids", "3", 2,
         [](TWWWGameData &g) {
             Team(g, 1).m_id = QStringLiteral("a1");
             Team(g, 2).m_id = QStringLiteral("A1");
         },
         std::nullopt},
        {"everything right, count with blanks", " 3 ", 2, Nothing, std::nullopt},
    };
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.defect);
        auto game = ValidGame(c.teams);
        c.spoil(*game);
        // The whole optional is compared, so a passing game must yield nullopt and a failing one
        // an equal TRegCheckFailure.
        EXPECT_EQ(RunChecks(*game, c.count), c.expected);
    }
}

// With no tours, one tour is made with the typed count and named by the third argument. A single
// tour is resized. With several tours the count is ignored and no failure is returned: three tours
// of 2 keep their total of 6 against a typed 40.
TEST(RegChecks, QuestionCountMakesOrResizesTheOnlyTourAndKeepsSeveral)
{
    // One team with an empty answer string and no tours at all.
    auto noTours = MakeGame({}, {QStringLiteral("")});
    ASSERT_FALSE(RegApplyQuestionCount(*noTours, QStringLiteral("12"), QStringLiteral("Кубок")));
    EXPECT_EQ(noTours->GetToursCount(), 1);
    EXPECT_EQ(noTours->GetTourQQ(0), 12);
    EXPECT_EQ(noTours->GetTourName(0), QStringLiteral("Кубок"));

    auto oneTour = MakeGame({3}, {QStringLiteral("111")});
    ASSERT_FALSE(RegApplyQuestionCount(*oneTour, QStringLiteral("5"), QString()));
    EXPECT_EQ(oneTour->GetQQAll(), 5);

    auto threeTours = MakeGame({2, 2, 2}, {QStringLiteral("111111")});
    ASSERT_FALSE(RegApplyQuestionCount(*threeTours, QStringLiteral("40"), QString()));
    EXPECT_EQ(threeTours->GetToursCount(), 3);
    EXPECT_EQ(threeTours->GetQQAll(), 6);
}

// The check writes the trimmed texts back into the team, tabs included, while the id keeps its
// blanks.
TEST(RegChecks, TeamTextsButTheIdAreTrimmedAsTheyAreChecked)
{
    auto game = ValidGame(1);
    TTeamData &team = Team(*game, 1);
    team.Team = QStringLiteral(" Знатоки\t");
    team.Town = QStringLiteral("Москва ");
    team.Capt = QStringLiteral(" Иванов");
    team.Trainer = QStringLiteral("Петров  ");
    team.m_id = QStringLiteral(" 7 ");
    // EXPECT_FALSE means no failure was returned.
    EXPECT_FALSE(RegCheckTeams(*game, ClassicRegColumns()));
    EXPECT_EQ(team.Team, QStringLiteral("Знатоки"));
    EXPECT_EQ(team.Town, QStringLiteral("Москва"));
    EXPECT_EQ(team.Capt, QStringLiteral("Иванов"));
    EXPECT_EQ(team.Trainer, QStringLiteral("Петров"));
    EXPECT_EQ(team.m_id, QStringLiteral(" 7 "));
}
