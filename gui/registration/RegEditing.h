#pragma once

// What the registration grid shows and what an edit in it does, without widgets: the cell
// texts, the text an overlay editor opens with, committing a typed text and the cell the editor
// moves on to, the group and official choices, and completion from the stored teams.
// Cells are (column, row); row 0 is the header, rows 1 .. n the teams of the whole game in
// list order, row n + 1 the empty row for a new team.

#include "gui/registration/RegColumns.h"

#include <QPoint>
#include <QString>

#include <optional>

class TGameData;
class TSuggestRavoData;
class TTeamData;

namespace RegTexts {
inline const QString Yes = QStringLiteral("Да");
inline const QString No = QStringLiteral("Нет");
inline const QString NoGroup = QStringLiteral("???");
inline const QString NoGroups = QStringLiteral("-");
} // namespace RegTexts

int RegRowCount(const TGameData &game);
// The team of a grid row, or none for the header and the empty last row.
TTeamData *RegTeamOfRow(const TGameData &game, int row);
QString RegCellText(const TGameData &game, const TRegColumns &map, QPoint cell);

// Which editor a cell opens; none for the number column, a text column filled by the program,
// the group column of a game without groups, and the two lists on the empty last row.
enum class TRegEditor
{
    None,
    Text,
    Group,
    Official,
};
TRegEditor RegEditorOf(const TGameData &game, const TRegColumns &map, QPoint cell);

// The text the one-line editor opens with: the cell's text, or when that is empty what is stored
// for the row's name and town (and captain, for the coach).
QString RegEditorText(const TGameData &game, const TRegColumns &map, const TSuggestRavoData &stored, QPoint cell);

// Leading and trailing blanks and control characters cut.
QString RegTrim(const QString &text);

// Enter or Tab in the one-line editor: stores the trimmed text in the cell's team (a new team
// on the empty last row) and gives the cell to open next. Nothing happens, and none is given,
// for an empty name or town, and for an empty text on the empty last row.
std::optional<QPoint> RegCommitText(TGameData &game, const TRegColumns &map, const TSuggestRavoData &stored,
                                    QPoint cell, const QString &typed);
// One column to the right, over the group column of a game without groups.
QPoint RegNextCell(const TGameData &game, const TRegColumns &map, QPoint cell);
// Where Enter in the official list goes: the name of the next row.
QPoint RegNextRowCell(const TRegColumns &map, QPoint cell);

// Puts the row's team into group index; False (nothing changed) when there is no such group.
bool RegChooseGroup(TGameData &game, int row, int index);
void RegSetOfficial(TGameData &game, int row, bool official);
// The index of the first group named as the cell shows, or none for "???" and "-".
std::optional<int> RegGroupIndexOfText(const TGameData &game, const QString &text);

// Completion while typing: which typed characters start a lookup, the prefix they make with the
// editor's text (text before the selection when there is one, else the whole text), and the
// stored text of the column that starts with it (empty when none).
bool RegStartsLookup(QChar typed);
QString RegTypedPrefix(const QString &text, int selection_start, int selection_length, QChar typed);
QString RegCompletion(const TRegColumns &map, const TSuggestRavoData &stored, int column, const QString &prefix);
