/*
 * Builds the team list sent to the id service and reads ids from its reply, both as text with ";"
 * between fields and CR LF between lines.
 */
#include "gui/registration/TeamIdLookup.h"

#include "core/model/RavoBaseUnit.h"
#include "core/text/Cp1251.h"

namespace TeamIdLookup {

namespace {

const QString Separator = QStringLiteral(";");
const QString LineEnd = QStringLiteral("\r\n");

// Replacing rather than dropping keeps words apart: "A;B" becomes "A B".
QString OneLineField(QString text)
{
    for (QChar &c : text)
        if (c == u';' || c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

bool IsIdChar(QChar c)
{
    // Both "<" and control characters rule out the whole candidate id in IdOfLine.
    return c != u'<' && c.category() != QChar::Other_Control;
}

} // namespace

QString TeamListLine(const TTeamData &team)
{
    // The line opens with the separator, so its first field is empty.
    return Separator + OneLineField(team.Team) + Separator + OneLineField(team.Town);
}

QByteArray TeamListBytes(const std::vector<const TTeamData *> &teams)
{
    QString text;
    for (const TTeamData *team : teams)
        text += TeamListLine(*team) + LineEnd;
    return UnicodeToCp1251(text);
}

bool IsUsableReply(const QString &reply)
{
    return reply.contains(Separator);
}

QStringList ReplyLines(const QString &reply)
{
    QStringList lines = reply.split(LineEnd);
    // split gives an empty last item after a final CR LF; removing it keeps one line per team,
    // which the caller compares with the team count.
    if (reply.endsWith(LineEnd))
        lines.removeLast();
    return lines;
}

std::optional<QString> IdOfLine(const QString &line)
{
    // The text before the first ";" is taken, or the whole line when it has none: " 123
    // ;Name;Town" gives "123".
    const QString id = line.trimmed().section(Separator, 0, 0).trimmed();
    if (id.isEmpty() || id == QStringLiteral("0") || id.size() > MaxIdLength)
        return std::nullopt;
    for (QChar c : id)
        if (!IsIdChar(c))
            return std::nullopt;
    return id;
}

} // namespace TeamIdLookup
