#pragma once

// The characters a one-line text (a name, a caption, a cell of a table) may not hold: those that
// end or break a line (the C0 and C1 controls, DEL, the line and paragraph separators) and those
// that turn the direction of what follows (the embeddings, overrides and isolates), which would
// show the columns after them in another order than the file holds.

#include <QChar>

constexpr bool BreaksOneLine(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029
        || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}
