/*
 * Builds each question's taken-list entry once per table, numbering questions from 1: ratings {3,
 * 7} give "1(3), " and "2(7), ".
 */
#include "ravo/output/text/ResultFigures.h"

#include "textfile/TextPadding.h"

namespace Ravo {

std::vector<QString> TakenEntryTexts(const std::vector<qint32> &ratings)
{
    std::vector<QString> entries;
    entries.reserve(ratings.size());
    for (size_t q = 0; q < ratings.size(); ++q) {
        QString entry;
        AppendNumber(entry, qint64(q) + 1);
        entry += QLatin1Char('(');
        AppendNumber(entry, ratings[q]);
        entry += QLatin1Char(')');
        entry += TakenEntrySeparator;
        entries.push_back(entry);
    }
    return entries;
}

} // namespace Ravo
