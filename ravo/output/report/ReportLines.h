#pragma once

// The line form of report scripts and report output: lines joined by a carriage return alone.

#include <QString>
#include <QStringList>

namespace Ravo {

// Splits at each carriage return; a line keeps any line feed; a final carriage return adds no
// empty line, so an empty text has no lines.
QStringList SplitLines(const QString &text);
// The lines with a carriage return between them and none after the last.
QString JoinLines(const QStringList &lines);

} // namespace Ravo
