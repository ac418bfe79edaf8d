/*
 * Turns the game data and a column map into what each grid cell shows and which editor it opens,
 * and applies edits back to the game. Rows map to teams through RegTeamOfRow, so every function
 * here treats row 0 and the last row (n + 1) as having no team. A typed text is committed only
 * where RegEditorOf gives the text editor; it is trimmed, may add a team, and moves on through
 * RegNextCell. The stored team data pre-fills empty editors, fills in an id once the town is given
 * and completes typing.
 */
#include "gui/registration/RegEditing.h"

#include "core/model/RavoBaseUnit.h"
#include "core/settings/TSuggestRavoData.h"

namespace {

bool IsTrimmed(QChar c)
{
    // Codes up to 32 cover the ASCII controls and the space; isSpace adds other blanks such as the
    // no-break space, and Other_Control catches controls above 32 such as 0x7F.
    return c.unicode() <= 32 || c.isSpace() || c.category() == QChar::Other_Control;
}

QString TextOf(TTeamData &team, const TRegColumn &column)
{
    return column.field ? *column.field(team) : QString();
}

QString GroupText(const TGameData &game, const TTeamData &team)
{
    if (game.GetGroupsCount() == 0)
        return RegTexts::NoGroups;
    return team.GetGroup() ? team.GetGroup()->GetName() : RegTexts::NoGroup;
}

QString ColumnText(const TGameData &game, const TRegColumns &map, int column, int row)
{
    return map.Contains(column) ? RegCellText(game, map, QPoint(column, row)) : QString();
}

// The lookups are keyed by the row's name and town as the grid shows them; the coach also uses the
// captain. Name columns and columns without a stored kind get nothing.
QString StoredFor(const TGameData &game, const TRegColumns &map, const TSuggestRavoData &stored, QPoint cell)
{
    const QString name = ColumnText(game, map, map.name, cell.y());
    const QString town = ColumnText(game, map, map.town, cell.y());
    switch (map.At(cell.x()).stored) {
    case TRegStored::Town:
        return stored.FindTeamTown(name);
    case TRegStored::Id:
        return stored.FindTeamId(name, town);
    case TRegStored::Captain:
        return stored.FindTeamCaptain(name, town);
    case TRegStored::Coach:
        return stored.FindTeamTrainer(name, town, ColumnText(game, map, map.captain, cell.y()));
    case TRegStored::None:
    case TRegStored::Name:
        break;
    }
    return QString();
}

bool IsEmptyField(TTeamData &team, const TRegColumns &map, int column)
{
    return !map.Contains(column) || TextOf(team, map.At(column)).isEmpty();
}

// A team that got its town but has nothing else yet takes the id stored for its name and town.
void FillInId(TTeamData &team, const TRegColumns &map, const TSuggestRavoData &stored)
{
    // Needs an id column, a name and a town.
    if (!map.Contains(map.id) || IsEmptyField(team, map, map.name) || IsEmptyField(team, map, map.town))
        return;
    // Only when captain, coach and id are all still empty, so an id already typed or a team
    // already filled further is never overwritten.
    if (!IsEmptyField(team, map, map.captain) || !IsEmptyField(team, map, map.coach) || !IsEmptyField(team, map, map.id))
        return;
    *map.At(map.id).field(team) = stored.FindTeamId(TextOf(team, map.At(map.name)), TextOf(team, map.At(map.town)));
}

} // namespace

int RegRowCount(const TGameData &game)
{
    // Header, n teams and the empty row: 3 teams give rows 0 to 4.
    return int(game.GetQTAll()) + 2;
}

TTeamData *RegTeamOfRow(const TGameData &game, int row)
{
    // Row 0 and row n + 1 have no team.
    if (row < 1 || row > int(game.GetQTAll()))
        return nullptr;
    return game.GetTeamDataAll(quint16(row - 1));
}

QString RegCellText(const TGameData &game, const TRegColumns &map, QPoint cell)
{
    if (!map.Contains(cell.x()))
        return QString();
    const TRegColumn &column = map.At(cell.x());
    // The header row needs no team.
    if (cell.y() == 0)
        return column.header;
    TTeamData *team = RegTeamOfRow(game, cell.y());
    if (!team)
        return QString();
    switch (column.kind) {
    case TRegColumnKind::Number:
        return QString::number(team->NTeam);
    case TRegColumnKind::Text:
        return TextOf(*team, column);
    case TRegColumnKind::Group:
        return GroupText(game, *team);
    case TRegColumnKind::Official:
        return team->Official ? RegTexts::Yes : RegTexts::No;
    }
    return QString();
}

TRegEditor RegEditorOf(const TGameData &game, const TRegColumns &map, QPoint cell)
{
    // The text editor opens on the empty last row too, so typing there makes a new team; the group
    // and official lists need a team that already exists.
    if (!map.Contains(cell.x()) || cell.y() < 1 || cell.y() >= RegRowCount(game))
        return TRegEditor::None;
    const TRegColumn &column = map.At(cell.x());
    const bool teamRow = RegTeamOfRow(game, cell.y()) != nullptr;
    switch (column.kind) {
    case TRegColumnKind::Number:
        return TRegEditor::None;
    case TRegColumnKind::Text:
        return column.editable ? TRegEditor::Text : TRegEditor::None;
    case TRegColumnKind::Group:
        return teamRow && game.GetGroupsCount() > 0 ? TRegEditor::Group : TRegEditor::None;
    case TRegColumnKind::Official:
        return teamRow ? TRegEditor::Official : TRegEditor::None;
    }
    return TRegEditor::None;
}

QString RegEditorText(const TGameData &game, const TRegColumns &map, const TSuggestRavoData &stored, QPoint cell)
{
    const QString text = RegCellText(game, map, cell);
    // Only an empty cell in a real column falls back to the stored value.
    if (!text.isEmpty() || !map.Contains(cell.x()))
        return text;
    return StoredFor(game, map, stored, cell);
}

// "\t Ivanov \n" gives "Ivanov"; blanks inside the text stay, and a text of blanks only gives an
// empty string.
QString RegTrim(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsTrimmed(text.at(start)))
        ++start;
    while (end > start && IsTrimmed(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

std::optional<QPoint> RegCommitText(TGameData &game, const TRegColumns &map, const TSuggestRavoData &stored,
                                    QPoint cell, const QString &typed)
{
    if (RegEditorOf(game, map, cell) != TRegEditor::Text)
        return std::nullopt;
    const QString text = RegTrim(typed);
    TTeamData *team = RegTeamOfRow(game, cell.y());
    // An existing team never loses its name or town this way, and an empty text on the empty row
    // makes no team; the other texts of a team may be cleared.
    if (text.isEmpty() && (cell.x() == map.name || cell.x() == map.town || !team))
        return std::nullopt;
    if (!team) {
        const int index = game.AddTeam(game.CreateTeamData());
        team = game.GetTeamDataAll(quint16(index));
    }
    *map.At(cell.x()).field(*team) = text;
    // The id is looked up only when the town is committed, the step after the name in the grid's
    // order.
    if (cell.x() == map.town)
        FillInId(*team, map, stored);
    // The next cell may lie one past the last column when nothing to the right takes typing;
    // Contains rejects it.
    return RegNextCell(game, map, cell);
}

QPoint RegNextCell(const TGameData &game, const TRegColumns &map, QPoint cell)
{
    // A cell that takes no typing (the group of a game without groups, an id filled only from
    // elsewhere) is passed over: stopping there would hide the editor and send the next keys to
    // whichever field takes the focus.
    QPoint next(cell.x() + 1, cell.y());
    while (map.Contains(next.x()) && RegEditorOf(game, map, next) == TRegEditor::None)
        next.rx() += 1;
    return next;
}

QPoint RegNextRowCell(const TRegColumns &map, QPoint cell)
{
    // From the last team row this is the name cell of the empty row.
    return QPoint(map.name, cell.y() + 1);
}

bool RegChooseGroup(TGameData &game, int row, int index)
{
    TTeamData *team = RegTeamOfRow(game, row);
    // Rejects the header, the empty row and any index outside the game's groups.
    if (!team || index < 0 || index >= int(game.GetGroupsCount()))
        return false;
    team->SetGroup(game.GetGroup(quint16(index)));
    // The game's group team lists are rebuilt after each change.
    game.RebuildGroupTeams();
    return true;
}

void RegSetOfficial(TGameData &game, int row, bool official)
{
    if (TTeamData *team = RegTeamOfRow(game, row)) {
        team->Official = official;
        // As with a group choice, the game's group team lists are rebuilt.
        game.RebuildGroupTeams();
    }
}

std::optional<int> RegGroupIndexOfText(const TGameData &game, const QString &text)
{
    // The names are compared exactly; with two groups of the same name the first one wins.
    for (quint16 i = 0; i < game.GetGroupsCount(); ++i) {
        if (game.GetGroup(i)->GetName() == text)
            return int(i);
    }
    return std::nullopt;
}

bool RegStartsLookup(QChar typed)
{
    const char16_t c = typed.unicode();
    // Printable ASCII, the basic Cyrillic letters, Ё and ё, and the numero sign; any other key
    // starts no lookup.
    return (c >= 32 && c <= 126) || (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451 || c == 0x2116;
}

QString RegTypedPrefix(const QString &text, int selection_start, int selection_length, QChar typed)
{
    // Text "Mosc" with 2 characters selected from 2 and typed 'x' gives "Mox"; with no selection
    // it gives "Moscx". A negative start also counts as no selection.
    if (selection_length > 0 && selection_start >= 0)
        return text.left(selection_start) + typed;
    return text + typed;
}

QString RegCompletion(const TRegColumns &map, const TSuggestRavoData &stored, int column, const QString &prefix)
{
    if (!map.Contains(column))
        return QString();
    // Id columns and columns without a stored kind complete nothing.
    switch (map.At(column).stored) {
    case TRegStored::Name:
        return stored.FindTeamName(prefix);
    case TRegStored::Town:
        return stored.FindTown(prefix);
    case TRegStored::Captain:
        return stored.FindCaptain(prefix);
    case TRegStored::Coach:
        return stored.FindTrainer(prefix);
    case TRegStored::None:
    case TRegStored::Id:
        break;
    }
    return QString();
}
