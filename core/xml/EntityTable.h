#pragma once

// The entity table of Ravo's XML texts. Stored settings, suggestion and report files were
// written through it, so its rows (lossy stand-in symbols and the odd codes included) must stay
// exactly as they are: a later row wins, both when a symbol is written and when a name is read.

#include <QChar>
#include <QStringView>

#include <array>
#include <optional>

struct URITriplet
{
    const char *name;   // "&name;"
    const char *code;   // "&#number;"
    char16_t symbol;
};

constexpr int kEntityTableRows = 306;

const std::array<URITriplet, kEntityTableRows> &EntityTable();

// The name of the last row whose symbol is c, or nullptr when no row holds it.
const char *EntityNameOfSymbol(QChar c);

// The symbol of the last row whose name or code equals the reference ("&...;"). Without
// latin1Letters, rows whose symbol is U+00A8, U+00B8 or U+00C0..U+00FF are passed over.
std::optional<QChar> EntitySymbolOfReference(QStringView reference, bool latin1Letters);

// U+00A8, U+00B8 and U+00C0..U+00FF: the letters an 8-bit reader may take as they are.
bool IsLatin1LetterSymbol(QChar c);
