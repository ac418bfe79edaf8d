#pragma once

// The team-id service's side of the lookup, free of windows: the team list sent to it and the
// ids read from its reply. The reply is outside input: an error page or any line that does not
// look like an id never becomes a team's id.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TTeamData;

namespace TeamIdLookup {

// The longest text taken as an id.
inline constexpr qsizetype MaxIdLength = 64;

// ";" name ";" town, each ";" or line break inside them made a blank so that a team stays one
// line of three fields.
QString TeamListLine(const TTeamData &team);
// The whole list in Windows-1251, every line (the last too) ended by CR LF.
QByteArray TeamListBytes(const std::vector<const TTeamData *> &teams);

// A reply without any ";" (an empty one after a failed request, too) cannot be read.
bool IsUsableReply(const QString &reply);
// The reply's lines, split at CR LF; a final CR LF adds no line.
QStringList ReplyLines(const QString &reply);
// The id a reply line gives: its trimmed text before the first ";", when that is not empty, not
// "0", at most MaxIdLength characters long and free of control characters and "<"; otherwise the
// service does not know the team.
std::optional<QString> IdOfLine(const QString &line);

} // namespace TeamIdLookup
