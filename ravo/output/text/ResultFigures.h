#pragma once

// The entries of the taken-question lists, which the text and the spreadsheet exports build once
// per table.

#include <QString>

#include <vector>

namespace Ravo {

inline const QString TakenEntrySeparator = QStringLiteral(", ");

// The entry "question(rating), " of every question, the separator included.
std::vector<QString> TakenEntryTexts(const std::vector<qint32> &ratings);

} // namespace Ravo
