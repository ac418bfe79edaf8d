#include "core/formats/GameFileName.h"

#include <QFile>

QString GameFileNameStem(const QString &name, const QString &fallback, qsizetype suffixBytes)
{
    QString stem = name;
    stem.replace(QLatin1Char('/'), QLatin1Char('-'));
    qsizetype start = 0;
    while (start < stem.size() && (stem[start] == u'.' || stem[start].isSpace()))
        ++start;
    stem.remove(0, start);
    const qsizetype room = kMaxFileNameBytes - suffixBytes;
    // Whole characters only: a surrogate pair is one character and is cut as one.
    while (!stem.isEmpty() && QFile::encodeName(stem).size() > room)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem.isEmpty() ? fallback : stem;
}
