/*
 * Checks the leader text export by comparing whole files and single lines with what they must be.
 * Written runs WriteLeaderTextFile into a throwaway folder and reads the bytes back, and FileOf
 * wraps the expected body in the fixed header and footer in the same encoding, so a results test
 * states only its body lines. The column tests call LeaderResultText directly and split it on CR
 * LF to look at single rows. Every row prefix there is 33 columns: a four-column number, a
 * 25-column name field and a four-column town field. TwoTeams gives the ranking tests one game
 * whose order depends on whether leaders count.
 */
#include "leader/output/text/LeaderTextExport.h"

#include "core/model/RavoFLUnit.h"
#include "core/text/Cp1251.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TestLeaderGames.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Leader;

namespace {

// Pads a name to its 25-column field: "Альфа" (5 letters) takes 20 dots, "Бета" (4) takes 21.
// Leader and captain names are padded to 20 columns, so "Иванов" (6) takes 14.
QString Dots(int count)
{
    return QString(count, QLatin1Char('.'));
}

// Indents the game name line by 37 and each theme-number line by 33, the width of a check-sheet
// row's prefix: "1  ." (4) + name field (25) + "(Ал)" (4).
QString Spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The whole file as it must be on disk: Windows-1251, every line ended by CR LF.
QByteArray FileOf(const QStringList &body)
{
    // Four header lines (title, empty line, game name, empty line) come before the body, and an
    // empty line and the footer come after it. The game name is fixed, so every game these
    // expectations cover is named "Финал".
    const QStringList lines = QStringList{QStringLiteral("Ravo: результаты игры"), QString(), Spaces(37) + QStringLiteral("Финал"), QString()}
                              + body + QStringList{QString(), QStringLiteral("Таблица подготовлена программой Ravo Лидер")};
    // The trailing CR LF ends the last line too, so a file that stops right after the footer text
    // does not match.
    return UnicodeToCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray Written(TLeaderOutputKind kind, TFLGameData &game)
{
    // The folder and the file in it go away when this returns, after the bytes have been read.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.txt"));
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function that returns a
    // value; a failed write is still recorded.
    EXPECT_EQ(WriteLeaderTextFile(name, kind, game, 0, true), TTextWriteResult::Written);
    return ReadFileBytes(name);
}

// Альфа takes 10 points as a team and 50 through its leader; Бета 20 as a team only: the team
// tab ranks Бета first, team and leader together rank Альфа first.
std::unique_ptr<TFLGameData> TwoTeams(bool withLeaders)
{
    // Each team is given as its name, its team answers per theme, its leader answers per theme and
    // its leader's name. Альфа's team is right on the first question and its leader on the fifth,
    // and Бета's team on the second; the comment above turns these into 10, 50 and 20 points.
    auto game = MakeLeaderGame({{QStringLiteral("Тема")}},
                               {{QStringLiteral("Альфа"), {QStringLiteral("+0000")}, {QStringLiteral("0000+")}, QStringLiteral("Иванов")},
                                {QStringLiteral("Бета"), {QStringLiteral("0+000")}, {}, QStringLiteral("Петров")}});
    game->SetGameName(QStringLiteral("Финал"));
    game->SetLeaderOn(withLeaders);
    // Captains are set so that the results without leaders, which print the captain in the
    // leader's column, have a name to show.
    LeaderTeamAt(*game, 0).Capt = QStringLiteral("Сидоров");
    LeaderTeamAt(*game, 1).Capt = QStringLiteral("Козлов");
    return game;
}

} // namespace

TEST(LeaderTextExportTest, ResultsWithLeadersRankByTeamAndLeaderTogetherAndShowTheThreeSums)
{
    auto game = TwoTeams(true);
    // The main window last counted the team tab: the export ranks on its own.
    game->CountResult(kCountTeams, true);
    // Each row is "(place)-", the name field, the town cut to two letters in brackets, a comma,
    // the leader field and "- team/leader/sum". Альфа's 10 + 50 = 60 ranks above Бета's 20 + 0 =
    // 20.
    EXPECT_EQ(Written(lokResults, *game),
              FileOf({QStringLiteral("Место, команда (город), лидер - очки команды/лидера/сумма"), QString(),
                      QStringLiteral("(1    )-Альфа") + Dots(20) + QStringLiteral("(Ал),Иванов") + Dots(14) + QStringLiteral("- 10/50/60"),
                      QStringLiteral("(2    )-Бета") + Dots(21) + QStringLiteral("(Бе),Петров") + Dots(14) + QStringLiteral("- 20/0/20")}));
}

TEST(LeaderTextExportTest, ResultsWithoutLeadersIgnoreHiddenLeaderAnswersAndShowTheCaptain)
{
    auto game = TwoTeams(false);
    // Counting both leaves the leader answers in the game, yet with leaders off the export gives
    // Альфа only its 10 team points, so Бета's 20 ranks first. The row shows the captain:
    // "Сидоров" (7 letters) followed by 13 dots.
    game->CountResult(kCountBoth, true);
    EXPECT_EQ(Written(lokResults, *game),
              FileOf({QStringLiteral("Место, команда (город), капитан - очки команды"), QString(),
                      QStringLiteral("(1    )-Бета") + Dots(21) + QStringLiteral("(Бе),Козлов") + Dots(14) + QStringLiteral("- 20"),
                      QStringLiteral("(2    )-Альфа") + Dots(20) + QStringLiteral("(Ал),Сидоров") + Dots(13) + QStringLiteral("- 10")}));
}

TEST(LeaderTextExportTest, CheckSheetsSetEveryThemeNumberAboveItsAnswers)
{
    auto game = MakeLeaderGame({{QStringLiteral("Первая")}, {QStringLiteral("Вторая")}},
                               {{QStringLiteral("Альфа"), {QStringLiteral("+-000"), QStringLiteral("0000+")}, {QStringLiteral("-----")}}});
    game->SetGameName(QStringLiteral("Финал"));
    game->SetLeaderOn(true);
    // Each theme takes six columns, a space and its five answers, so its number stands one column
    // in: theme 1 sits over the first answer of " +-000", and theme 2 over the first answer of "
    // 0000+".
    const QString numbers = Spaces(33) + QStringLiteral(" 1     2    ");
    const QString prefix = QStringLiteral("1  .Альфа") + Dots(20) + QStringLiteral("(Ал)");
    EXPECT_EQ(Written(lokTeamCheck, *game),
              FileOf({QStringLiteral("Сверка ответов команд (+ верно, - неверно, 0 нет ответа)"), QString(), numbers,
                      prefix + QStringLiteral(" +-000 0000+")}));
    // The leader sheet prints "00000" for the second theme, for which the game holds no leader
    // answers.
    EXPECT_EQ(Written(lokLeaderCheck, *game),
              FileOf({QStringLiteral("Сверка ответов лидеров (+ верно, - неверно, 0 нет ответа)"), QString(), numbers,
                      prefix + QStringLiteral(" ----- 00000")}));
    // The header's columns are the rows' columns.
    EXPECT_EQ(numbers.indexOf(QLatin1Char('2')), (prefix + QStringLiteral(" +-000 0")).size() - 1);
}

TEST(LeaderTextExportTest, CheckSheetRowsKeepTheirAnswersInColumnsWhateverTheNameAndTown)
{
    // Exactly 25 characters fill the name field and leave no room for dots.
    const QString name25 = QStringLiteral("Команда с именем ровно 25");
    ASSERT_EQ(name25.size(), 25);
    const QString name26 = name25 + QLatin1Char('!');
    const QString name40 = QStringLiteral("Очень длинное название команды знатоков");
    auto game = MakeLeaderGame({{QStringLiteral("Первая")}, {QStringLiteral("Вторая")}},
                               {{name25, {QStringLiteral("+++++"), QStringLiteral("-----")}},
                                {name26, {QStringLiteral("+++++"), QStringLiteral("-----")}},
                                {name40, {QStringLiteral("+++++"), QStringLiteral("-----")}},
                                {QStringLiteral("Альфа"), {QStringLiteral("+++++"), QStringLiteral("-----")}},
                                {QStringLiteral("Бета"), {QStringLiteral("+++++"), QStringLiteral("-----")}}});
    // A one-letter town is padded to two columns and an empty town prints two spaces, so the
    // answers keep their columns.
    LeaderTeamAt(*game, 3).Town = QStringLiteral("Х");
    LeaderTeamAt(*game, 4).Town.clear();
    const QStringList lines = LeaderResultText(lokTeamCheck, *game, 0, true).split(QStringLiteral("\r\n"));
    // Indices 0 to 5 hold the title, an empty line, the game name, an empty line, the sheet
    // caption and an empty line. Index 6 holds the theme numbers, and 7 to 11 hold the five rows.
    const QStringList rows = lines.mid(7, 5);
    // Longer names are cut to 24 characters plus an ellipsis, so the field stays 25 wide for 26
    // characters as well as for 40.
    const QStringList expected = {
        QStringLiteral("1  .") + name25 + QStringLiteral("(Ко)"),
        QStringLiteral("2  .") + name25.left(24) + QStringLiteral("…(Ко)"),
        QStringLiteral("3  .") + name40.left(24) + QStringLiteral("…(Оч)"),
        QStringLiteral("4  .Альфа") + Dots(20) + QStringLiteral("(Х )"),
        QStringLiteral("5  .Бета") + Dots(21) + QStringLiteral("(  )"),
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i] + QStringLiteral(" +++++ -----")) << i;
    // The theme numbers still stand above every row's answers.
    EXPECT_EQ(lines[6].indexOf(QLatin1Char('2')), rows[2].indexOf(QLatin1Char('-')));
}

TEST(LeaderTextExportTest, ThemesGoInBlocksOfFortySixWithAnEmptyLineBetween)
{
    // 46 themes fill one block, and 47 is the first count that needs a second block.
    for (const int themes : {46, 47}) {
        std::vector<TLeaderThemeSpec> specs(size_t(themes), TLeaderThemeSpec{QStringLiteral("Т")});
        auto game = MakeLeaderGame(specs, {{QStringLiteral("Альфа")}});
        const QStringList lines = LeaderResultText(lokTeamCheck, *game, 0, true).split(QStringLiteral("\r\n"));
        const QString prefix = QStringLiteral("1  .Альфа") + Dots(20) + QStringLiteral("(Ал)");
        // Skips the six header lines and drops the last three: the empty line before the footer,
        // the footer itself and the empty string that the final CR LF leaves after the split.
        QStringList body = lines.mid(6, lines.size() - 9);
        if (themes == 46) {
            ASSERT_EQ(body.size(), 2);
            EXPECT_EQ(body[1], prefix + QStringLiteral(" 00000").repeated(46));
            // The number is padded to six columns, so the header ends with " 46   ".
            EXPECT_TRUE(body[0].endsWith(QStringLiteral(" 46   ")));
        } else {
            ASSERT_EQ(body.size(), 5) << body.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(body[1], prefix + QStringLiteral(" 00000").repeated(46));
            // An empty line separates the blocks. The second block repeats the 33-space indent and
            // the row prefix, holding only theme 47.
            EXPECT_EQ(body[2], QString());
            EXPECT_EQ(body[3], Spaces(33) + QStringLiteral(" 47   "));
            EXPECT_EQ(body[4], prefix + QStringLiteral(" 00000"));
        }
    }
}

TEST(LeaderTextExportTest, AFailedWriteIsReportedAndLeavesNoFile)
{
    auto game = TwoTeams(true);
    QTemporaryDir dir;
    // No "missing" folder is made, so the file cannot be created; the result is Failed and no file
    // appears.
    const QString name = dir.filePath(QStringLiteral("missing/out.txt"));
    EXPECT_EQ(WriteLeaderTextFile(name, lokResults, *game, 0, true), TTextWriteResult::Failed);
    EXPECT_FALSE(QFile::exists(name));
}
