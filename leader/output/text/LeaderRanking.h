#pragma once

// One ranking rule for every output of a leader game. The grid and the board rank by the tab
// shown; the printed outputs (preview, text, spreadsheet) by team and leader together, or by the
// teams alone in a game without leaders, whose hidden leader answers must never reorder teams
// against the points printed beside them.

#include <QString>

class TFLGameData;
class TFLTeamData;

namespace Leader {

// The kind the grid and the board count by: the tab's kind (0 teams, 1 leaders, 2 both) in a
// game with leaders, else the teams'.
int ShownCountKind(const TFLGameData &game, int tab);
// The kind the printed outputs count by.
int PrintedCountKind(const TFLGameData &game);
// Counts the game as the printed outputs show it.
void CountForPrinting(TFLGameData &game, bool hiRating);
// The points printed for a team: "team/leader/both" in a game with leaders, the team's own
// points without.
QString PrintedPoints(const TFLTeamData &team, bool withLeaders);
// The leader with leaders, the captain without.
const QString &PrintedPerson(const TFLTeamData &team, bool withLeaders);

} // namespace Leader
