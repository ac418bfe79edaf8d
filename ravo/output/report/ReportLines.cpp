/*
 * Converts between a text and its lines, using a lone carriage return as the only separator both
 * ways.
 */
#include "ravo/output/report/ReportLines.h"

namespace Ravo {

QStringList SplitLines(const QString &text)
{
    QStringList lines = text.split(QChar(u'\r'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString JoinLines(const QStringList &lines)
{
    return lines.join(QChar(u'\r'));
}

} // namespace Ravo
