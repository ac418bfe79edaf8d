/*
 * Builds the text of a leader result file and writes it. The game is first counted for printing.
 * The text then gets the shared opening with the game's name, followed by either the results table
 * in place order or a check sheet of team or leader answers, and finally the closing line. Results
 * rows pad each field with dots to a fixed width. A check sheet splits the themes into blocks of
 * CheckSheetBlockThemes columns; each block starts with a line of theme numbers and then has one
 * row per team.
 */
#include "leader/output/text/LeaderTextExport.h"

#include "core/model/RavoFLUnit.h"
#include "leader/output/text/LeaderRanking.h"
#include "textfile/PlaceOrder.h"
#include "textfile/TextPadding.h"

namespace Leader {

namespace {

// Field widths in characters. The check-sheet prefix is 3 digits + 1 dot + 25 name + 1 bracket + 2
// town + 1 bracket = 33 = RowPrefix. That sum holds only when the town takes exactly two
// characters.
constexpr int NameField = 25;
constexpr int PersonField = 20;
constexpr int NumberField = 3;
// Row number, name and town in brackets: the theme columns start after it.
constexpr int RowPrefix = 33;
// Each theme column is one space plus five places, so the numbers line up over the space-separated
// answer strings of the team rows.
constexpr int ThemeNumberField = 5;

const QString Closing = QStringLiteral("Таблица подготовлена программой Ravo Лидер");
const QString ResultsHeadingLeaders = QStringLiteral("Место, команда (город), лидер - очки команды/лидера/сумма");
const QString ResultsHeadingTeams = QStringLiteral("Место, команда (город), капитан - очки команды");
const QString TeamCheckHeading = QStringLiteral("Сверка ответов команд (+ верно, - неверно, 0 нет ответа)");
const QString LeaderCheckHeading = QStringLiteral("Сверка ответов лидеров (+ верно, - неверно, 0 нет ответа)");

// Each row reads "(" then the place padded to 5, ")-", the name dotted to 25, the town in
// brackets, a comma, the person dotted to 20, "- " and the points. PrintedPerson and PrintedPoints
// pick the leader or captain form through the leaders flag.
void AppendResults(QString &out, const TFLGameData &game, quint8 placeMode)
{
    const bool leaders = game.IsLeaderOn();
    AppendLine(out, leaders ? ResultsHeadingLeaders : ResultsHeadingTeams);
    EndLine(out);
    // Rows follow place order from TeamsInPlaceOrder over FLTeam. The check sheet, by contrast,
    // keeps list order.
    for (const TFLTeamData *row : TeamsInPlaceOrder(game, &TFLGameData::FLTeam)) {
        const TFLTeamData &team = *row;
        out += QLatin1Char('(');
        PadStr(out, team.GetPlace(placeMode), 5);
        out += QStringView(u")-");
        PadChar(out, team.Team, QLatin1Char('.'), NameField);
        out += QLatin1Char('(');
        AppendTown2(out, team.Town);
        out += QStringView(u"),");
        PadChar(out, PrintedPerson(team, leaders), QLatin1Char('.'), PersonField);
        out += QStringView(u"- ");
        AppendLine(out, PrintedPoints(team, leaders));
    }
}

// Row number, name and town in exactly RowPrefix characters, so that the answers stand in their
// columns: a longer name is cut and ends in "…", a town shorter than two letters is padded.
void AppendRowPrefix(QString &out, int number, const TFLTeamData &team)
{
    PadInt(out, number, NumberField);
    out += QLatin1Char('.');
    // A 30-character name keeps its first 24 characters plus the ellipsis, giving exactly 25. A
    // name of 25 or fewer is dot-padded to 25.
    if (team.Team.size() > NameField) {
        AppendOneLine(out, QStringView(team.Team).first(NameField - 1));
        out += QChar(0x2026);
    } else {
        PadChar(out, team.Team, QLatin1Char('.'), NameField);
    }
    out += QLatin1Char('(');
    // The town's start is remembered so that PadFrom measures only the town's own length. A
    // one-letter town therefore gets one space.
    const qsizetype town = out.size();
    AppendTown2(out, team.Town);
    PadFrom(out, town, QLatin1Char(' '), 2);
    out += QLatin1Char(')');
}

// Every theme number above the space and five signs of its column.
void AppendThemeNumbers(QString &out, int first, int count)
{
    // Blanks over the row prefix, so the first number stands over the first answer column.
    AppendRepeated(out, QLatin1Char(' '), RowPrefix);
    for (int t = first; t < first + count; ++t) {
        out += QLatin1Char(' ');
        PadInt(out, t, ThemeNumberField);
    }
    EndLine(out);
}

void AppendCheckSheet(QString &out, const TFLGameData &game, bool leaderAnswers)
{
    AppendLine(out, leaderAnswers ? LeaderCheckHeading : TeamCheckHeading);
    EndLine(out);
    const int themes = game.GetThemeCount();
    // This is ceiling division: 100 themes give 99/46+1 = 3 blocks of 46, 46 and 8. With no
    // themes, -1/46 truncates to 0, so one block with no columns still lists every team.
    const int blocks = (themes - 1) / CheckSheetBlockThemes + 1;
    for (int b = 0; b < blocks; ++b) {
        const int first = b * CheckSheetBlockThemes;
        const int count = MinInt(CheckSheetBlockThemes, themes - first);
        AppendThemeNumbers(out, first + 1, count);
        // Rows are numbered from 1 in the game's list order, not in place order.
        for (int i = 0; i < game.GetQT(); ++i) {
            const TFLTeamData &team = *game.FLTeam(quint16(i));
            AppendRowPrefix(out, i + 1, team);
            for (int t = first; t < first + count; ++t) {
                // A theme with no answer set prints kQuestCount zeros, the "no answer" sign, so
                // the columns keep their width.
                const TFLThemeQuest *set = leaderAnswers ? team.GetLeaderTheme(quint16(t)) : team.GetTeamTheme(quint16(t));
                out += QLatin1Char(' ');
                out += set ? set->GetString() : QString(TFLThemeQuest::kQuestCount, QLatin1Char('0'));
            }
            EndLine(out);
        }
        // Blocks are separated by one blank line, with none after the last block.
        if (b + 1 < blocks)
            EndLine(out);
    }
}

} // namespace

QString LeaderResultText(TLeaderOutputKind kind, TFLGameData &game, quint8 placeMode, bool hiRating)
{
    // Counting comes first and changes the game, so places and points match the printed outputs.
    CountForPrinting(game, hiRating);
    QString out;
    AppendTextOpening(out, GameTextOpening, game.GetCurGameName());
    if (kind == lokResults)
        AppendResults(out, game, placeMode);
    else
        AppendCheckSheet(out, game, kind == lokLeaderCheck);
    AppendTextClosing(out, Closing);
    return out;
}

TTextWriteResult WriteLeaderTextFile(const QString &fileName, TLeaderOutputKind kind, TFLGameData &game,
                                     quint8 placeMode, bool hiRating)
{
    return WriteTextFile(fileName, LeaderResultText(kind, game, placeMode, hiRating));
}

} // namespace Leader
