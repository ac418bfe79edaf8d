#pragma once

// Error texts quote the offending part of a script, but never more than a line's worth of it.

#include <QString>

namespace Ravo {

inline constexpr qsizetype kMaxQuotedChars = 100;

// A cut never splits a character outside the 16-bit range: its two halves stay together.
inline QString QuoteScript(QStringView part)
{
    if (part.size() <= kMaxQuotedChars)
        return part.toString();
    const qsizetype cut = part[kMaxQuotedChars - 1].isHighSurrogate() ? kMaxQuotedChars - 1 : kMaxQuotedChars;
    return part.left(cut).toString() + QStringLiteral("…");
}

// The first character of part, both halves of one outside the 16-bit range.
inline QStringView FirstCharacter(QStringView part)
{
    return part.left(part.size() > 1 && part[0].isHighSurrogate() && part[1].isLowSurrogate() ? 2 : 1);
}

} // namespace Ravo
