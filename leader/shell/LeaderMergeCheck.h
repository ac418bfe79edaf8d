#pragma once

// What "Добавить результаты" tells the scorer about a filled-in copy before taking its answers.
// The copy is matched by position: other counts of teams or themes refuse it, while names that
// differ (most often a typo corrected in one of the two after the copy was handed out) are shown
// for the scorer to confirm.

#include <QString>
#include <QStringList>

class TFLGameData;

// Why a copy cannot be merged into game: another number of teams or of themes.
QString MergeCountsRefusal(const TFLGameData &game, const TFLGameData &copy);

// One line per name that differs at its position, the game's name first: each team's name and
// town in list order (all teams, not the view), then the themes. Compares the positions both
// games have.
QStringList MergeNameDifferences(const TFLGameData &game, const TFLGameData &copy);

// The Yes/No question of a merge by position, listing the first differences; empty when the
// counts differ (the merge is refused then) or every name agrees.
QString MergeNamesQuestion(const TFLGameData &game, const TFLGameData &copy);
