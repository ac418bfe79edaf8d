#pragma once

// The report script interpreter: quoted literals with %field% placeholders and C(kind, from, to,
// body) loops over the questions of the current tour (Q), the teams of the group view (T) or
// the places (P). The output separates lines by a carriage return alone.

#include <QString>

class TWWWGameData;

namespace Ravo {

// The longest output and the most work (body runs and field evaluations, a counted range weighing
// its length) that one run may take: scripts are outside input.
struct TReportLimits
{
    qsizetype maxOutput = 16 * 1024 * 1024;
    qint64 maxSteps = 40'000'000;
};

// Runs script on the counted game. True with the output in result; false with result empty and
// error naming the offending part of the script (or that the game has no questions or teams).
bool GenerateReport(const TWWWGameData &game, const QString &script, quint8 RatingType, QString &result,
                    QString &error, quint8 PlaceMode, const TReportLimits &limits = {});

} // namespace Ravo
