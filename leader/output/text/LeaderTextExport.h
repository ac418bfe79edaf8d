#pragma once

// RavoLeader32's text export: the game's results, or the check sheet of the team or the leader
// answers, framed as every result text file and written all or nothing in Windows-1251.

#include "textfile/TextFrame.h"

#include <QString>

class TFLGameData;

namespace Leader {

// The chooser's three outputs, in its item order.
enum TLeaderOutputKind : int { lokResults = 0, lokTeamCheck = 1, lokLeaderCheck = 2 };
inline constexpr int LeaderOutputKindCount = 3;

// Themes in one block of a check sheet.
inline constexpr int CheckSheetBlockThemes = 46;

// The text of the file, every line ended by CR LF. The game is counted as the printed outputs
// rank it (LeaderRanking.h).
QString LeaderResultText(TLeaderOutputKind kind, TFLGameData &game, quint8 placeMode, bool hiRating);

TTextWriteResult WriteLeaderTextFile(const QString &fileName, TLeaderOutputKind kind, TFLGameData &game,
                                     quint8 placeMode, bool hiRating);

} // namespace Leader
