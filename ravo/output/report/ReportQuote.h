#pragma once

// Error texts quote the offending part of a script, but never more than a line's worth of it.

#include <QString>

namespace Ravo {

inline constexpr qsizetype kMaxQuotedChars = 100;

inline QString QuoteScript(QStringView part)
{
    if (part.size() <= kMaxQuotedChars)
        return part.toString();
    return part.left(kMaxQuotedChars).toString() + QStringLiteral("…");
}

} // namespace Ravo
