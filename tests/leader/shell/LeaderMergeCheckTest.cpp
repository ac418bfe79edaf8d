/*
 * Tests the checks run before a copy's results are added. MergeNameDifferences lists the team,
 * town and theme names that differ by position, MergeNamesQuestion puts up to five of them in a
 * question, and MergeCountsRefusal refuses when the team or theme counts differ. Each case builds
 * the game and its copy afresh from Cup and changes only the copy.
 */
#include "leader/shell/LeaderMergeCheck.h"

#include "tests/support/core/TestLeaderGames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Three teams (towns "<name> town") and two themes, no answers: the game and its copy.
std::unique_ptr<TFLGameData> Cup()
{
    return MakeLeaderGame({{QStringLiteral("Кино")}, {QStringLiteral("Спорт")}},
                          {{QStringLiteral("Бета")}, {QStringLiteral("Гамма")}, {QStringLiteral("Альфа")}});
}

// One case: its label, the change made to the copy, and the lines expected, each with the game's
// name first and the file's second.
struct DifferenceCase
{
    const char *what;
    std::function<void(TFLGameData &copy)> change;
    QStringList differences;
};

} // namespace

TEST(LeaderMergeCheckTest, NamesThatDifferAreListedByPositionGameFirst)
{
    // 300 characters, which the line cuts to 60 plus an ellipsis.
    const QString longName(300, u'Я');
    const std::vector<DifferenceCase> cases = {
        {"same names", [](TFLGameData &) {}, {}},
        {"typo fixed in one team", [](TFLGameData &c) { c.GetTeamDataAll(2)->Team = QStringLiteral("Альфа3"); },
         {"Команда 3: «Альфа» — «Альфа3»"}},
        {"team, its town and a theme",
         [](TFLGameData &c) {
             // The town is changed before the team, yet the team's line comes first: lines follow
             // the team's position and the kind of name, not the order of the changes.
             c.GetTeamDataAll(0)->Town = QStringLiteral("Тверь");
             c.GetTeamDataAll(0)->Team = QStringLiteral("Бета-2");
             c.GetThemeByIndex(1)->Name = QStringLiteral("Музыка");
         },
         {"Команда 1: «Бета» — «Бета-2»", "Город команды 1: «Бета town» — «Тверь»", "Тема 2: «Спорт» — «Музыка»"}},
        {"a name emptied", [](TFLGameData &c) { c.GetTeamDataAll(1)->Team.clear(); }, {"Команда 2: «Гамма» — «»"}},
        {"a very long name is cut for the box",
         [&](TFLGameData &c) { c.GetThemeByIndex(0)->Name = longName; },
         {"Тема 1: «Кино» — «" + longName.left(60) + "…»"}},
    };
    for (const DifferenceCase &c : cases) {
        auto game = Cup();
        auto copy = Cup();
        c.change(*copy);
        EXPECT_EQ(MergeNameDifferences(*game, *copy), c.differences) << c.what;
        const QString question = MergeNamesQuestion(*game, *copy);
        // The question is empty exactly when there are no differences, and otherwise it holds each
        // difference line.
        EXPECT_EQ(question.isEmpty(), c.differences.isEmpty()) << c.what;
        for (const QString &line : c.differences)
            EXPECT_TRUE(question.contains(line)) << c.what;
    }
}

TEST(LeaderMergeCheckTest, TheQuestionShowsFiveDifferencesAndCountsTheRest)
{
    auto game = Cup();
    auto copy = Cup();
    // Three team names, three towns and one theme give seven differences. The question shows the
    // first five, from team 1's name through team 3's name, and counts the other two.
    for (quint16 i = 0; i < 3; ++i) {
        copy->GetTeamDataAll(i)->Team += u'!';
        copy->GetTeamDataAll(i)->Town += u'!';
    }
    copy->GetThemeByIndex(1)->Name = QStringLiteral("Музыка");
    const QStringList lines = MergeNamesQuestion(*game, *copy).split(u'\n');
    // Eight lines: the heading, five differences, the count of the rest and the closing question.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "Названия в файле не совпадают с названиями в игре (в игре — в файле):");
    EXPECT_EQ(lines[1], "Команда 1: «Бета» — «Бета!»");
    EXPECT_EQ(lines[5], "Команда 3: «Альфа» — «Альфа!»");
    EXPECT_EQ(lines[6], "…и еще различий: 2");
    EXPECT_EQ(lines[7], "Команды и темы сопоставляются по порядку. Добавить результаты?");
}

TEST(LeaderMergeCheckTest, OtherCountsAreRefusedWithoutAQuestion)
{
    auto game = Cup();
    auto moreTeams = Cup();
    // The renamed team shows that when the counts differ no question is asked, even though names
    // differ too.
    moreTeams->GetTeamDataAll(0)->Team = QStringLiteral("Омега");
    moreTeams->AddTeam(moreTeams->CreateTeamData());
    auto fewerThemes = Cup();
    fewerThemes->RemoveTheme(0);
    EXPECT_TRUE(MergeNamesQuestion(*game, *moreTeams).isEmpty());
    EXPECT_TRUE(MergeNamesQuestion(*game, *fewerThemes).isEmpty());
    EXPECT_EQ(MergeCountsRefusal(*game, *moreTeams), "Результаты не добавлены: в игре команд 3, а в файле 4.");
    EXPECT_EQ(MergeCountsRefusal(*game, *fewerThemes), "Результаты не добавлены: в игре тем 2, а в файле 1.");
}
