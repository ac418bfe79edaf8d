/*
 * Checks the championship table counted from several saved game files. Helpers turn a compact
 * "name;town;answers" spec into a game, save each game into a temporary folder through the game's
 * own writer, and render counted rows as "place name games result" text, so each case compares a
 * whole table. The cases cover the place-points mode and the by-score mode with a limit on counted
 * games. They also cover matching one team across games by name and town regardless of letter
 * case, and that counting after a mode switch equals a fresh count. A final test checks that
 * duplicate or unreadable files are refused without changing the table.
 */
#include "ravo/entry/rules/ChampCounting.h"

#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/TestGames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Ravo;

namespace {

// A team as "name;town;answers", the answers "1" taken, "0" not.
using TGameSpec = QStringList;

// The answers are everything after the second semicolon. The question count is taken from the
// first team's answers, so all teams in a spec need answer strings of that length, and an empty
// spec gives a game of zero questions.
std::unique_ptr<TWWWGameData> BuildGame(const TGameSpec &teams)
{
    QStringList rows;
    for (const QString &team : teams)
        rows << team.section(QLatin1Char(';'), 2);
    auto game = MakeGame({int(rows.value(0).size())}, rows);
    for (int t = 0; t < teams.size(); ++t) {
        game->GetTeamDataAll(quint16(t))->Team = teams[t].section(QLatin1Char(';'), 0, 0);
        game->GetTeamDataAll(quint16(t))->Town = teams[t].section(QLatin1Char(';'), 1, 1);
    }
    return game;
}

// Each game written by the file writer into dir as game1.cgk, game2.cgk, ...
QStringList WriteGames(const QTemporaryDir &dir, const std::vector<TGameSpec> &games)
{
    QStringList files;
    for (const TGameSpec &spec : games) {
        // The number comes from the files already written, so the first game is game1.cgk. The
        // path is appended before saving, so files.last() names the file being written.
        files << dir.filePath(QStringLiteral("game%1.cgk").arg(files.size() + 1));
        EXPECT_TRUE(BuildGame(spec)->SaveFile(files.last(), 0));
    }
    return files;
}

// A row as "place name games result", e.g. "2 Эрудит 2(3) 45/45".
QStringList RowTexts(const std::vector<TeamResType> &rows, const TChampRules &rules)
{
    QStringList texts;
    for (const TeamResType &row : rows)
        texts << QStringLiteral("%1 %2 %3 %4")
                     .arg(row.Place)
                     .arg(row.Team, ChampGamesText(row, rules), ChampResultText(row, rules));
    return texts;
}

// Switches counting to the by-score mode and sets how many of a team's games may count.
TChampRules ByScore(int champGames)
{
    TChampRules rules;
    rules.CountByScore = true;
    rules.ChampGames = champGames;
    return rules;
}

// Points for places 1 to 10; the cases expect places from 11 on to get nothing.
TChampRules ByPoints(std::array<int, 10> points = {10, 6, 4, 3, 2, 1, 0, 0, 0, 0})
{
    TChampRules rules;
    rules.PlacePoints = points;
    return rules;
}

// Eleven teams, the first taking ten questions, each next one fewer, the last none.
TGameSpec Ladder()
{
    TGameSpec teams;
    for (int t = 0; t < 11; ++t)
        teams << QStringLiteral("К%1;Город;").arg(t + 1) + QString(10 - t, QLatin1Char('1')) + QString(t, QLatin1Char('0'));
    return teams;
}

} // namespace

TEST(ChampCountingTest, TableOfTheChampionship)
{
    struct TCase
    {
        const char *name;
        std::vector<TGameSpec> games;
        TChampRules rules;
        QStringList rows;
    };
    // One team plays three games with 20, 25 and 18 answers taken. By score, the best two give 25
    // + 20 = 45 and the games column reads 2(3). By points, the team is alone and first each time,
    // so it scores 3 × 10 = 30.
    const std::vector<TGameSpec> bestTwoOfThree = {
        {QStringLiteral("Эрудит;Тула;") + QString(20, QLatin1Char('1')) + QString(5, QLatin1Char('0'))},
        {QStringLiteral("Эрудит;Тула;") + QString(25, QLatin1Char('1'))},
        {QStringLiteral("Эрудит;Тула;") + QString(18, QLatin1Char('1')) + QString(7, QLatin1Char('0'))}};
    // A result reads questions/rating, where a question's rating is its misses plus one. In the 1,
    // 2, 2, 4 case the questions rate 1, 2 and 4, so А has 3/7 while Б and В have 2/3. In the
    // first case А places 1 then 3, for 10 + 4 = 14 points, and Б is second twice, for 6 + 6 = 12.
    // In the last case А's first game rates 2 and its second rates 1, and ByScore(1) keeps the
    // first.
    const std::vector<TCase> cases = {
        {"places 1 and 3 make 14 points, equal points share the place",
         {{"А;Т;111", "Б;Т;110", "В;Т;100"}, {"В;Т;111", "Б;Т;110", "А;Т;100"}},
         ByPoints(),
         {"1 А 2 14", "1 В 2 14", "3 Б 2 12"}},
        {"a shared place range scores as its lowest place",
         {{"А;Т;11", "Б;Т;10", "В;Т;10"}},
         ByPoints(),
         {"1 А 1 10", "2 Б 1 6", "2 В 1 6"}},
        {"places from 11 on score nothing",
         {Ladder()},
         ByPoints({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         {"1 К1 1 1", "1 К2 1 1", "1 К3 1 1", "1 К4 1 1", "1 К5 1 1", "1 К6 1 1", "1 К7 1 1", "1 К8 1 1",
          "1 К9 1 1", "1 К10 1 1", "11 К11 1 0"}},
        {"by score the best two of three games count", bestTwoOfThree, ByScore(2), {"1 Эрудит 2(3) 45/45"}},
        {"by points every game counts", bestTwoOfThree, ByPoints(), {"1 Эрудит 3 30"}},
        {"Cyrillic names and towns differing in case are one team",
         {{"Знатоки;Москва;1"}, {"ЗНАТОКИ;москва;1"}},
         ByScore(2),
         {"1 Знатоки 2 2/2"}},
        // Upper-casing, the same under every locale, decides: not case folding.
        {"a dotless i and a capital I are one team",
         {{"ıa;Т;1"}, {"Ia;Т;1"}},
         ByScore(2),
         {"1 ıa 2 2/2"}},
        {"ß and SS are one team",
         {{"straße;Т;1"}, {"STRASSE;Т;1"}},
         ByScore(2),
         {"1 straße 2 2/2"}},
        {"the Kelvin sign and k are two teams",
         {{"\u212A;Т;1"}, {"k;Т;1"}},
         ByScore(2),
         {"1 \u212A 1 1/1", "1 k 1 1/1"}},
        {"equal questions and rating share a place: 1, 2, 2, 4",
         {{"А;Т;111", "Б;Т;110", "В;Т;110", "Г;Т;100"}},
         ByScore(2),
         {"1 А 1 3/7", "2 Б 1 2/3", "2 В 1 2/3", "4 Г 1 1/1"}},
        {"at equal questions the game with the higher rating counts",
         {{"А;Т;1", "Б;Т;0"}, {"А;Т;1"}},
         ByScore(1),
         {"1 А 1(2) 1/2", "2 Б 1 0/0"}},
    };
    // A new folder and championship for each case keep files and teams from one case out of the
    // next.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        TChampionship champ;
        for (const QString &file : WriteGames(dir, c.games))
            ASSERT_EQ(champ.AddGameFile(file, 0), TChampionship::TAddResult::Added);
        EXPECT_EQ(RowTexts(champ.CountChamp(c.rules), c.rules), c.rows);
    }
}

// A table counted by points and then by score must match a table that was only ever counted by
// score, so nothing the first count leaves behind may reach the second.
TEST(ChampCountingTest, AModeSwitchGivesTheTableOfAFreshCount)
{
    QTemporaryDir dir;
    const QStringList files = WriteGames(dir, {{"А;Т;1100", "Б;Т;1110"}, {"Б;Т;1000", "А;Т;1111", "В;Т;0000"}});
    TChampionship switched;
    TChampionship fresh;
    for (const QString &file : files) {
        switched.AddGameFile(file, 0);
        fresh.AddGameFile(file, 0);
    }
    (void)switched.CountChamp(ByPoints());
    EXPECT_EQ(RowTexts(switched.CountChamp(ByScore(1)), ByScore(1)), RowTexts(fresh.CountChamp(ByScore(1)), ByScore(1)));
}

TEST(ChampCountingTest, TheSameFileTwiceAndAnUnreadableFileAreNotAdded)
{
    QTemporaryDir dir;
    const QString file = WriteGames(dir, {{"А;Т;11", "Б;Т;10"}}).constFirst();
    const QString link = dir.filePath(QStringLiteral("link.cgk"));
    // A symbolic link names the same game file under another path.
    ASSERT_TRUE(QFile::link(file, link));
    const QString broken = dir.filePath(QStringLiteral("broken.cgk"));
    QFile bytes(broken);
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
    bytes.write("not a game");
    bytes.close();

    TChampionship champ;
    ASSERT_EQ(champ.AddGameFile(file, 0), TChampionship::TAddResult::Added);
    const QStringList before = RowTexts(champ.CountChamp(ByPoints()), ByPoints());
    using R = TChampionship::TAddResult;
    EXPECT_EQ(champ.AddGameFile(file, 0), R::AlreadyIn);
    // A path with a "./" step is another spelling of the first file.
    EXPECT_EQ(champ.AddGameFile(dir.path() + QStringLiteral("/./game1.cgk"), 0), R::AlreadyIn);
    EXPECT_EQ(champ.AddGameFile(link, 0), R::AlreadyIn);
    // Neither a file of other bytes nor a path with no file behind it can be added.
    EXPECT_EQ(champ.AddGameFile(broken, 0), R::Unreadable);
    EXPECT_EQ(champ.AddGameFile(dir.filePath(QStringLiteral("missing.cgk")), 0), R::Unreadable);
    // The refused files leave one game and an unchanged table.
    EXPECT_EQ(champ.GamesCount(), 1);
    EXPECT_EQ(RowTexts(champ.CountChamp(ByPoints()), ByPoints()), before);
    // Removing the only game, index 0, leaves an empty table.
    EXPECT_TRUE(champ.RemoveGame(0));
    EXPECT_TRUE(champ.CountChamp(ByPoints()).empty());
}
