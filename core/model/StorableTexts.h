#pragma once

// Whatever a game holds can be saved. An edit that would make a text longer than a game file
// holds is refused before it changes anything, with the field named: left to the writers, it
// would fail every later save without saying which text is at fault.

#include <QString>

class TGameData;
class TWWWGameData;

// The name or the presenter of a joined game: kept when the second game's is the same or empty,
// the second game's when it is empty itself, else followed by " / " and the second game's. A
// join never leaves an empty part beside the " / ".
QString JoinedText(const QString &current, const QString &other);

// Empty when the name and the presenter of current joined with other fit in a game file;
// otherwise the reason, naming the first field that does not.
QString JoinTooLongText(const TGameData &current, const TGameData &other);

// Empty when the name of the tour a split of tour index makes fits in a game file; otherwise the
// reason.
QString SplitTourTooLongText(const TWWWGameData &game, quint16 index);
