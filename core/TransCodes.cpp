/*
 * Byte maps between the DOS and Windows Cyrillic code pages, and entity escaping of texts. Each
 * map is a 256-entry table, built once on first use from identity with a few ranges moved. The
 * reverse map is derived from the forward one, so the two agree.
 */
#include "TransCodes.h"

#include "EntityTable.h"
#include "RangeError.h"

#include <array>

namespace {

using ByteMap = std::array<uchar, 256>;

constexpr qsizetype kCodePageTextLimit = 256;

ByteMap IdentityByteMap()
{
    ByteMap map{};
    for (int b = 0; b < 256; ++b)
        map[b] = static_cast<uchar>(b);
    return map;
}

// Shifts a run of bytes as a block: with from 128 and target 192, byte 128 becomes 192 and byte
// 130 becomes 194.
void MapRange(ByteMap &map, int from, int to, int target)
{
    for (int b = from; b <= to; ++b)
        map[b] = static_cast<uchar>(target + b - from);
}

ByteMap BuildCp866ToCp1251()
{
    ByteMap map = IdentityByteMap();
    MapRange(map, 128, 159, 192); // А-Я
    MapRange(map, 160, 175, 224); // а-п
    MapRange(map, 224, 239, 240); // р-я
    map[240] = 168;               // Ё
    map[241] = 184;               // ё
    map[252] = 185;               // №
    return map;
}

ByteMap BuildCp1251ToCp866()
{
    const ByteMap forward = BuildCp866ToCp1251();
    ByteMap map = IdentityByteMap();
    // Only bytes the forward map moves are inverted, and each target points back to its source,
    // such as 192 back to 128. Every other byte keeps its identity entry.
    for (int b = 0; b < 256; ++b) {
        if (forward[b] != b)
            map[forward[b]] = static_cast<uchar>(b);
    }
    return map;
}

void ConvertBytes(QByteArray &s, const ByteMap &map)
{
    // Checked before any byte changes, so a text that throws stays as it was; 255 bytes pass and
    // 256 throw.
    if (s.size() >= kCodePageTextLimit)
        throw RangeError(QStringLiteral("Текст для перекодировки длиннее %1 символов")
                             .arg(kCodePageTextLimit - 1));
    for (char &byte : s)
        byte = static_cast<char>(map[static_cast<uchar>(byte)]);
}

bool IsKeptByEntityEncoding(QChar c, bool escapeLatin1Letters)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    if (u == u'(' || u == u')' || u == u'[' || u == u']')
        return true;
    // Beyond ASCII letters, digits and brackets, only the Latin-1 letter symbols can be kept, and
    // only when they are not to be escaped.
    return !escapeLatin1Letters && IsLatin1LetterSymbol(c);
}

} // namespace

void Cp866ToCp1251(QByteArray &s)
{
    static const ByteMap map = BuildCp866ToCp1251();
    ConvertBytes(s, map);
}

void Cp1251ToCp866(QByteArray &s)
{
    static const ByteMap map = BuildCp1251ToCp866();
    ConvertBytes(s, map);
}

QString HtmlEntitiesEncode(const QString &s, bool escapeLatin1Letters)
{
    QString result;
    result.reserve(s.size());
    for (const QChar c : s) {
        // A kept character skips the table look-up; a character with no entity name is copied as
        // well.
        const char *name = IsKeptByEntityEncoding(c, escapeLatin1Letters) ? nullptr
                                                                          : EntityNameOfSymbol(c);
        if (name)
            result += QLatin1String(name);
        else
            result += c;
    }
    return result;
}

QString HtmlEntitiesDecode(const QString &s, bool latin1Letters)
{
    QString result;
    result.reserve(s.size());
    qsizetype pos = 0;
    while (pos < s.size()) {
        const qsizetype amp = s.indexOf(u'&', pos);
        if (amp < 0)
            break;
        result += QStringView(s).sliced(pos, amp - pos);
        const qsizetype semicolon = s.indexOf(u';', amp + 1);
        if (semicolon < 0) {
            // With no ";" left, everything from this "&" on is copied unchanged by the final
            // append.
            pos = amp;
            break;
        }
        // An "&" right after the first one is not looked for: "&&x;" is one unknown reference.
        const qsizetype nextAmp = s.indexOf(u'&', amp + 2);
        if (nextAmp >= 0 && nextAmp < semicolon) {
            result += QStringView(s).sliced(amp, nextAmp - amp);
            pos = nextAmp;
            continue;
        }
        const QStringView reference = QStringView(s).sliced(amp, semicolon + 1 - amp);
        if (const auto symbol = EntitySymbolOfReference(reference, latin1Letters))
            result += *symbol;
        else
            result += reference;
        pos = semicolon + 1;
    }
    result += QStringView(s).sliced(pos);
    return result;
}
