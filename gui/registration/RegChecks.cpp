/*
 * Runs the registration checks over the working game in a fixed order and stops at the first one
 * that fails. The failure carries its message and, for most checks, the grid cell (column, row)
 * the window opens. The name-and-town pass trims each team's texts in place as it goes, so the
 * later comparisons and the redrawn grid see trimmed texts. Pairs are compared by keys built once
 * per team; the group and official checks read only the team data.
 */
#include "gui/registration/RegChecks.h"

#include "core/model/RavoBaseUnit.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/grid/EntryGrid.h"
#include "gui/registration/RegEditing.h"

#include <vector>

namespace {

const QString NoTeamsText = QStringLiteral("Не зарегистрировано ни одной команды.");
const QString NoNameText = QStringLiteral("Не указано название команды в строке ");
const QString NoTownText = QStringLiteral("Не указан город команды в строке ");
const QString SameTeamsText = QStringLiteral("Совпадают названия и города команд в строках ");
const QString SameIdsText = QStringLiteral("Совпадают ID команд в строках ");
const QString NoGroupText = QStringLiteral("Команда \"");
const QString NoGroupText2 = QStringLiteral("\" не отнесена ни к одной группе.");
const QString NoOfficialText = QStringLiteral("Нет ни одной официальной команды.");

using Failure = std::optional<TRegCheckFailure>;

// The row is a grid row, team index + 1, since row 0 of the grid is the header.
TRegCheckFailure AtCell(const QString &message, int column, int row)
{
    return {message, TRegFocus::Cell, QPoint(column, row)};
}

// For failures that no single cell explains: no teams at all, or no official team.
TRegCheckFailure Fail(const QString &message)
{
    return {message, TRegFocus::None, QPoint()};
}

// Rows 2 and 5 give "2, 5", which is appended to the message.
QString RowPair(int first, int second)
{
    return QString::number(first) + QStringLiteral(", ") + QString::number(second);
}

// A column the map does not have reads as empty, so with no name column every team fails the name
// check.
QString Field(TTeamData &team, const TRegColumns &map, int column)
{
    return map.Contains(column) ? *map.At(column).field(team) : QString();
}

// Only columns with a field are trimmed, and the id stays as typed; the trimmed text is written
// back into the team, so checking changes the game data.
void TrimTexts(TTeamData &team, const TRegColumns &map)
{
    for (int column = 0; column < map.Count(); ++column) {
        const TRegColumn &info = map.At(column);
        if (info.field && column != map.id)
            *info.field(team) = RegTrim(*info.field(team));
    }
}

// Stops at the first team without a name, and checks the town only when the name is there; teams
// after a failing team are left untrimmed.
Failure CheckNamesAndTowns(TGameData &game, const TRegColumns &map)
{
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        TTeamData &team = *game.GetTeamDataAll(i);
        const int row = i + 1;
        TrimTexts(team, map);
        if (Field(team, map, map.name).isEmpty())
            return AtCell(NoNameText + QString::number(row), map.name, row);
        if (Field(team, map, map.town).isEmpty())
            return AtCell(NoTownText + QString::number(row), map.town, row);
    }
    return std::nullopt;
}

// What two teams are compared by; made once per team, since every pair of teams is compared.
struct TPairKeys
{
    QString name;
    QString town;
    QString id;
};

std::vector<TPairKeys> PairKeys(TGameData &game, const TRegColumns &map)
{
    std::vector<TPairKeys> keys;
    keys.reserve(game.GetQTAll());
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        TTeamData &team = *game.GetTeamDataAll(i);
        // Name and town go through CaseKey, while the id is kept as typed, so two ids that differ
        // only in letter case are different ids.
        keys.push_back({CaseKey(Field(team, map, map.name)), CaseKey(Field(team, map, map.town)),
                        Field(team, map, map.id)});
    }
    return keys;
}

// Each pair i < j is compared once: 4 teams give 6 comparisons. For one pair a name-and-town match
// is reported before an id match, and the focus goes to the earlier row of the pair.
Failure CheckPairs(TGameData &game, const TRegColumns &map)
{
    const std::vector<TPairKeys> keys = PairKeys(game, map);
    const int count = int(keys.size());
    for (int i = 0; i < count; ++i) {
        const TPairKeys &first = keys[size_t(i)];
        for (int j = i + 1; j < count; ++j) {
            const TPairKeys &second = keys[size_t(j)];
            if (first.name == second.name && first.town == second.town)
                return AtCell(SameTeamsText + RowPair(i + 1, j + 1), map.name, i + 1);
            // Empty ids never match, so any number of teams may have no id.
            if (!first.id.isEmpty() && first.id == second.id)
                return AtCell(SameIdsText + RowPair(i + 1, j + 1), map.id, i + 1);
        }
    }
    return std::nullopt;
}

Failure CheckGroups(TGameData &game, const TRegColumns &map)
{
    // In a game without groups no team needs one.
    if (game.GetGroupsCount() == 0)
        return std::nullopt;
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        TTeamData &team = *game.GetTeamDataAll(i);
        if (!team.GetGroup())
            return AtCell(NoGroupText + team.Team + NoGroupText2, map.group, i + 1);
    }
    return std::nullopt;
}

Failure CheckOfficial(const TGameData &game)
{
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        // Passes at the first official team found; it fails only when no team at all is official.
        if (game.GetTeamDataAll(i)->Official)
            return std::nullopt;
    }
    return Fail(NoOfficialText);
}

} // namespace

// The pair check runs after trimming, so " Tula" and "Tula" in the town column count as one town.
std::optional<TRegCheckFailure> RegCheckTeams(TGameData &game, const TRegColumns &map)
{
    if (game.GetQTAll() == 0)
        return Fail(NoTeamsText);
    if (Failure failure = CheckNamesAndTowns(game, map))
        return failure;
    if (Failure failure = CheckPairs(game, map))
        return failure;
    if (Failure failure = CheckGroups(game, map))
        return failure;
    return CheckOfficial(game);
}
