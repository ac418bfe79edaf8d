/*
 * Compares a game with a copy to be merged by position. The counts check refuses a copy with
 * another number of teams (all teams) or themes. The name check lists each differing team name,
 * town and theme name. The question joins the first differences into one Yes/No text.
 */
#include "leader/shell/LeaderMergeCheck.h"

#include "core/model/RavoFLUnit.h"

#include <algorithm>

namespace {

const QString TeamCountsText = QStringLiteral("Результаты не добавлены: в игре команд %1, а в файле %2.");
const QString ThemeCountsText = QStringLiteral("Результаты не добавлены: в игре тем %1, а в файле %2.");
const QString TeamLine = QStringLiteral("Команда %1: «%2» — «%3»");
const QString TownLine = QStringLiteral("Город команды %1: «%2» — «%3»");
const QString ThemeLine = QStringLiteral("Тема %1: «%2» — «%3»");
const QString QuestionHead = QStringLiteral(
    "Названия в файле не совпадают с названиями в игре (в игре — в файле):");
const QString MoreText = QStringLiteral("…и еще различий: %1");
const QString QuestionTail = QStringLiteral(
    "Команды и темы сопоставляются по порядку. Добавить результаты?");

// A question box lists no more lines than a person reads at a glance, and no name longer than
// a line: a name may be thousands of characters long.
constexpr int ShownDifferences = 5;
constexpr int ShownNameLength = 60;

QString Shown(const QString &name)
{
    // A 61-character name becomes its first 60 characters plus the ellipsis.
    return name.size() <= ShownNameLength ? name : name.left(ShownNameLength) + QChar(0x2026);
}

void AddIfDiffers(QStringList &lines, const QString &line, int position, const QString &own,
                  const QString &theirs)
{
    // Both names go into one arg call, which substitutes in a single pass, so a "%3" inside a name
    // is not replaced again.
    if (own != theirs)
        lines.append(line.arg(position).arg(Shown(own), Shown(theirs)));
}

bool CountsMatch(const TFLGameData &game, const TFLGameData &copy)
{
    return game.GetQTAll() == copy.GetQTAll() && game.GetThemeCount() == copy.GetThemeCount();
}

} // namespace

QString MergeCountsRefusal(const TFLGameData &game, const TFLGameData &copy)
{
    // Team counts are checked first, so when both counts differ only the team message is given.
    // With equal team counts, the theme message is returned regardless.
    if (game.GetQTAll() != copy.GetQTAll())
        return TeamCountsText.arg(game.GetQTAll()).arg(copy.GetQTAll());
    return ThemeCountsText.arg(game.GetThemeCount()).arg(copy.GetThemeCount());
}

QStringList MergeNameDifferences(const TFLGameData &game, const TFLGameData &copy)
{
    QStringList lines;
    // The loop stops at the shorter list, so indexes stay valid in both games.
    for (quint16 i = 0; i < std::min(game.GetQTAll(), copy.GetQTAll()); ++i) {
        const TTeamData &own = *game.GetTeamDataAll(i);
        const TTeamData &theirs = *copy.GetTeamDataAll(i);
        AddIfDiffers(lines, TeamLine, i + 1, own.Team, theirs.Team);
        AddIfDiffers(lines, TownLine, i + 1, own.Town, theirs.Town);
    }
    for (quint16 t = 0; t < std::min(game.GetThemeCount(), copy.GetThemeCount()); ++t)
        AddIfDiffers(lines, ThemeLine, t + 1, game.GetThemeByIndex(t)->Name, copy.GetThemeByIndex(t)->Name);
    return lines;
}

QString MergeNamesQuestion(const TFLGameData &game, const TFLGameData &copy)
{
    if (!CountsMatch(game, copy))
        return {};
    const QStringList differences = MergeNameDifferences(game, copy);
    if (differences.isEmpty())
        return {};
    QStringList lines{QuestionHead};
    // With 8 differences, 5 are shown, followed by the line reporting 3 more.
    lines += differences.mid(0, ShownDifferences);
    if (differences.size() > ShownDifferences)
        lines.append(MoreText.arg(differences.size() - ShownDifferences));
    lines.append(QuestionTail);
    // An empty result means no question needs to be asked.
    return lines.join(QLatin1Char('\n'));
}
