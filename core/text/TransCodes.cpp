#include "core/text/TransCodes.h"

#include "core/model/RangeError.h"
#include "core/model/RavoConstants.h"
#include "core/xml/EntityTable.h"

#include <QRandomGenerator>

#include <array>
#include <limits>
#include <utility>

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
    for (int b = 0; b < 256; ++b) {
        if (forward[b] != b)
            map[forward[b]] = static_cast<uchar>(b);
    }
    return map;
}

void ConvertBytes(QByteArray &s, const ByteMap &map)
{
    if (s.size() >= kCodePageTextLimit)
        throw RangeError(RangeError::TFault::RecodeTooLong, kCodePageTextLimit - 1);
    for (char &byte : s)
        byte = static_cast<char>(map[static_cast<uchar>(byte)]);
}

bool IsAsciiLetterOrDigit(char16_t u)
{
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool IsKeptByEntityEncoding(QChar c, bool escapeLatin1Letters)
{
    const char16_t u = c.unicode();
    if (IsAsciiLetterOrDigit(u) || u == u'(' || u == u')' || u == u'[' || u == u']')
        return true;
    return !escapeLatin1Letters && IsLatin1LetterSymbol(c);
}

bool IsUrlSafeByte(uchar b)
{
    return IsAsciiLetterOrDigit(b) || QByteArrayView("!$'()*-./@_").contains(static_cast<char>(b));
}

const QDate kUnixEpoch(1970, 1, 1);
constexpr qint64 kMsecsPerDay = 86'400'000;

qint64 RoundMsecsToSecondsHalfEven(qint64 msecs)
{
    qint64 seconds = msecs / 1000;
    qint64 remainder = msecs % 1000;
    if (remainder < 0) {
        --seconds;
        remainder += 1000;
    }
    if (remainder > 500 || (remainder == 500 && seconds % 2 != 0))
        ++seconds;
    return seconds;
}

bool IsDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsScrambledHexDigit(QChar c)
{
    return IsDecimalDigit(c) || (c >= u'A' && c <= u'F');
}

bool IsHexDigit(QChar c)
{
    return IsScrambledHexDigit(c) || (c >= u'a' && c <= u'f');
}

// Written through a pointer: an online string has millions of characters, and appending them
// one by one to a growing text costs several times the scrambling itself.
QChar *WriteHexDigits(QChar *out, quint32 value, int digits)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        *out++ = NibbleToHexChar(static_cast<quint8>(value >> shift));
    return out;
}

void AppendHexDigits(QString &out, quint32 value, int digits)
{
    QChar written[8];
    out.append(written, WriteHexDigits(written, value, digits) - written);
}

// The longest group a character becomes.
constexpr qsizetype kLongestGroup = 4;

// Writes the group of one character and returns the position after it.
QChar *WriteScrambledChar(QChar *out, QChar c, quint32 key)
{
    const quint32 x = c.unicode() ^ key;
    if (c.unicode() >= 128)
        return WriteHexDigits(out, x & 0xFFFF, 4);
    *out++ = QChar(RavoConstants::kScrambleMarker);
    return WriteHexDigits(out, x & 0xFF, 2);
}

// The exchange pass is its own inverse when run backwards, so one routine serves both ways.
void ExchangePositions(QChar *data, qsizetype n, int k, bool backwards)
{
    for (qsizetype step = 1; step <= n; ++step) {
        const qsizetype i = backwards ? n + 1 - step : step;
        std::swap(data[i - 1], data[RavoConstants::ScrambleExchangePartner(i, k, n) - 1]);
    }
}

// Inner non-digit characters move by the same amount in both directions, up or down.
void ShiftInnerLetters(QString &text, int lowKeyDigit, int highKeyDigit, int direction)
{
    const int half = (lowKeyDigit - highKeyDigit) / 2;
    QChar *data = text.data();
    for (qsizetype pos = 2; pos < text.size(); ++pos) {
        QChar &c = data[pos - 1];
        if (IsDecimalDigit(c))
            continue;
        const int shift = RavoConstants::kScrambleShiftOffset + half + static_cast<int>(pos % 2);
        c = QChar(static_cast<char16_t>(c.unicode() + direction * shift));
    }
}


int ScrambleKeyNumber(qsizetype length, const ScrambleKeyDraw &draw)
{
    const int k = static_cast<int>(draw(RavoConstants::kScrambleKeyBound) % length);
    return k == 0 ? RavoConstants::kScrambleZeroKey : k;
}

// The length of the group starting at pos, or 0 when no whole group starts there.
qsizetype GroupLengthAt(const QString &r, qsizetype pos)
{
    const bool shortGroup = r[pos] == QChar(RavoConstants::kScrambleMarker);
    const qsizetype first = shortGroup ? pos + 1 : pos;
    const qsizetype length = shortGroup ? 3 : 4;
    if (pos + length > r.size())
        return 0;
    for (qsizetype i = first; i < pos + length; ++i) {
        if (!IsScrambledHexDigit(r[i]))
            return 0;
    }
    return length;
}

QString DecodeGroups(const QString &r, int k)
{
    QString text;
    text.reserve(r.size() / 3);
    qsizetype pos = 0;
    for (quint32 ordinal = 1; pos < r.size(); ++ordinal) {
        const qsizetype length = GroupLengthAt(r, pos);
        if (length == 0)
            return {};
        const qsizetype digitCount = length == 3 ? 2 : 4;
        const QStringView digits = QStringView(r).sliced(pos + length - digitCount, digitCount);
        const int code = UnscrambleGroup(digits, RavoConstants::ScrambleCharKey(k, ordinal));
        text += QChar(static_cast<char16_t>(code));
        pos += length;
    }
    return text;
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
        const char *name = IsKeptByEntityEncoding(c, escapeLatin1Letters) ? nullptr
                                                                          : EntityNameOfSymbol(c);
        if (name)
            result += QLatin1String(name);
        else
            result += c;
    }
    return result;
}

namespace {

// Searched character by character: among many "&" the next is a step or two away, nearer than a
// library search is set up for.
qsizetype IndexOfNear(QStringView text, char16_t c, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == c)
            return i;
    }
    return -1;
}

} // namespace

QString HtmlEntitiesDecode(const QString &s, bool latin1Letters)
{
    const QStringView text(s);
    // Filled only from the first reference that is replaced: a text without one is handed back
    // as it is, and the literal runs between references are copied once each, not piece by piece.
    QString result;
    qsizetype copied = 0;
    qsizetype pos = 0;
    // The next ";" is looked for once and kept while the "&"s before it are passed: a text of
    // many "&" and one late ";" is decoded in one pass, not searched again from every "&".
    qsizetype semicolon = -1;
    for (qsizetype amp = text.indexOf(u'&'); amp >= 0; amp = IndexOfNear(text, u'&', pos)) {
        if (semicolon <= amp)
            semicolon = text.indexOf(u';', amp + 1);
        if (semicolon < 0)
            break;
        // An "&" right after the first one is not looked for: "&&x;" is one unknown reference.
        pos = amp + 2;
        while (pos < semicolon && text[pos] != u'&')
            ++pos;
        if (pos < semicolon)
            continue;
        pos = semicolon + 1;
        const auto symbol = EntitySymbolOfReference(text.sliced(amp, pos - amp), latin1Letters);
        if (!symbol)
            continue;
        if (copied == 0)
            result.reserve(s.size());
        result.append(text.sliced(copied, amp - copied)).append(*symbol);
        copied = pos;
    }
    if (copied == 0)
        return s;
    return result.append(text.sliced(copied));
}

QString UrlEncodeUtf8(const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    QString result;
    result.reserve(utf8.size() * 3);
    for (const char byte : utf8) {
        const auto b = static_cast<uchar>(byte);
        if (IsUrlSafeByte(b)) {
            result += QChar(b);
        } else {
            result += u'%';
            AppendHexDigits(result, b, 2);
        }
    }
    return result;
}

qint32 DateTimeToUnixSeconds(const QDateTime &d)
{
    if (!d.isValid())
        throw RangeError(RangeError::TFault::InvalidDate);
    const qint64 msecs = kUnixEpoch.daysTo(d.date()) * kMsecsPerDay + d.time().msecsSinceStartOfDay();
    const qint64 seconds = RoundMsecsToSecondsHalfEven(msecs);
    if (seconds < std::numeric_limits<qint32>::min() || seconds > std::numeric_limits<qint32>::max())
        throw RangeError(RangeError::TFault::DateOutOfRange, d.date().toJulianDay());
    return static_cast<qint32>(seconds);
}

QDateTime UnixSecondsToDateTime(qint32 seconds)
{
    const QDateTime fields = QDateTime(kUnixEpoch, QTime(0, 0), Qt::UTC).addSecs(seconds);
    return QDateTime(fields.date(), fields.time(), Qt::LocalTime);
}

QChar NibbleToHexChar(quint8 n)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return QLatin1Char(kDigits[n & 0x0F]);
}

quint8 HexCharToNibble(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return static_cast<quint8>(u - u'0');
    if (u >= u'A' && u <= u'F')
        return static_cast<quint8>(u - u'A' + 10);
    if (u >= u'a' && u <= u'f')
        return static_cast<quint8>(u - u'a' + 10);
    return 0;
}

QString ScrambleChar(QChar c, quint32 key)
{
    QChar group[kLongestGroup];
    return QString(group, WriteScrambledChar(group, c, key) - group);
}

int UnscrambleGroup(QStringView group, quint32 key)
{
    quint32 number = 0;
    for (const QChar c : group)
        number = (number << 4) | HexCharToNibble(c);
    const quint32 mask = group.size() == 4 ? 0xFFFF : 0xFF;
    return static_cast<int>((number ^ key) & mask);
}

int DrawFromSystemRandom(int bound)
{
    return QRandomGenerator::global()->bounded(1, bound + 1);
}

QString ScrambleText(const QString &s)
{
    return ScrambleText(s, DrawFromSystemRandom);
}

QString ScrambleText(const QString &s, const ScrambleKeyDraw &draw)
{
    if (s.isEmpty())
        return {};
    const int k = ScrambleKeyNumber(s.size(), draw);
    // The groups go between the two key digits straight away.
    QString text(s.size() * kLongestGroup + 2, Qt::Uninitialized);
    QChar *const first = text.data();
    QChar *end = first + 1;
    quint32 ordinal = 1;
    for (const QChar c : s)
        end = WriteScrambledChar(end, c, RavoConstants::ScrambleCharKey(k, ordinal++));
    ExchangePositions(first + 1, end - first - 1, k, false);
    *first = NibbleToHexChar(k % 16);
    *end++ = NibbleToHexChar(k / 16);
    text.truncate(end - first);
    ShiftInnerLetters(text, k % 16, k / 16, +1);
    return text;
}

QString UnscrambleText(QStringView s)
{
    constexpr qsizetype kShortestText = 2 + 3; // the key digits around one short group
    if (s.size() < kShortestText || !IsHexDigit(s.front()) || !IsHexDigit(s.back()))
        return {};
    const int lowKeyDigit = HexCharToNibble(s.front());
    const int highKeyDigit = HexCharToNibble(s.back());
    QString text = s.toString();
    ShiftInnerLetters(text, lowKeyDigit, highKeyDigit, -1);
    QString r = text.sliced(1, text.size() - 2);
    const int k = 16 * highKeyDigit + lowKeyDigit;
    ExchangePositions(r.data(), r.size(), k, true);
    return DecodeGroups(r, k);
}
