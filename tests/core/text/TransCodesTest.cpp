/*
 * Checks the text transcoding helpers: in-place CP866/CP1251 byte conversion, the HTML entity
 * table with its encode and decode functions, UTF-8 percent-encoding, Unix seconds within the
 * 32-bit range, hex digits, and reversible text scrambling. The scrambling key is drawn through a
 * function passed in, and Drawing fixes that key so results can be repeated. Some tests pin exact
 * outputs that stored files and forms rely on, and others check round trips over many inputs and
 * keys. WrapGroups builds scrambled text by hand so that malformed input can reach the error paths
 * of UnscrambleText.
 */
#include "core/xml/EntityTable.h"
#include "core/model/RangeError.h"
#include "core/model/RavoConstants.h"
#include "core/text/TransCodes.h"

#include <gtest/gtest.h>

#include <limits>

// CP1251 bytes of the CP866 Cyrillic letters as iconv converts them.
TEST(TransCodesTest, Cp866LettersConvertAsIconvDoes)
{
    // 48 bytes from 128 to 175, 18 from 224 to 241 and byte 252 make 67 letters. They line up with
    // the 64 bytes from 192 to 255 plus three more.
    QByteArray cp866;
    for (int b = 128; b <= 175; ++b)
        cp866.append(static_cast<char>(b));
    for (int b = 224; b <= 241; ++b)
        cp866.append(static_cast<char>(b));
    cp866.append(static_cast<char>(252));
    QByteArray expected;
    for (int b = 192; b <= 255; ++b)
        expected.append(static_cast<char>(b));
    expected.append("\xA8\xB8\xB9");

    QByteArray converted = cp866;
    Cp866ToCp1251(converted);
    EXPECT_EQ(converted, expected);
    // Converting back in place must restore the original CP866 bytes exactly.
    Cp1251ToCp866(converted);
    EXPECT_EQ(converted, cp866);
}

TEST(TransCodesTest, CodePagesLeaveOtherBytesAlone)
{
    QByteArray pseudographic("\xB0" "abc\xF2\xFF"); // ░, Є and the CP866 no-break space
    Cp866ToCp1251(pseudographic);
    EXPECT_EQ(pseudographic, QByteArray("\xB0" "abc\xF2\xFF"));
    QByteArray dash("\x96\x80", 2); // en dash and Ђ: no CP866 letter
    Cp1251ToCp866(dash);
    EXPECT_EQ(dash, QByteArray("\x96\x80", 2));
}

TEST(TransCodesTest, CodePagesRefuse256Bytes)
{
    // 255 bytes are accepted, while 256 throws from both directions and leaves the array
    // untouched.
    QByteArray longest(255, 'x');
    EXPECT_NO_THROW(Cp866ToCp1251(longest));
    QByteArray tooLong(256, '\x80');
    EXPECT_THROW(Cp866ToCp1251(tooLong), RangeError);
    EXPECT_THROW(Cp1251ToCp866(tooLong), RangeError);
    EXPECT_EQ(tooLong, QByteArray(256, '\x80'));
}

TEST(TransCodesTest, EntityTableHasItsRowGroups)
{
    const auto &table = EntityTable();
    ASSERT_EQ(table.size(), 306u);
    EXPECT_STREQ(table[0].name, "&quot;");
    EXPECT_STREQ(table[4].name, "&nbsp;");
    EXPECT_STREQ(table[35].code, "&#190;"); // iquest shares frac34's code
    EXPECT_STREQ(table[36].code, "&#191;"); // Agrave one below its number
    EXPECT_STREQ(table[44].code, "&#199;"); // Egrave one below its number
    EXPECT_STREQ(table[99].name, "&OElig;");
    EXPECT_STREQ(table[159].name, "&Agrave;");
    EXPECT_EQ(table[159].symbol, u'А');
    EXPECT_STREQ(table[225].name, "&ndash;");
    EXPECT_STREQ(table[305].name, "&diams;");
    // No row may carry this numeric code.
    for (const URITriplet &row : table)
        EXPECT_STRNE(row.code, "&#200;");
}

// What stored XML files depend on: each character is written under the last row holding it,
// and that name reads back to the same character.
TEST(TransCodesTest, EntityNamesOfStoredFiles)
{
    const struct { char16_t symbol; const char *name; } cases[] = {
        {u' ', "&nbsp;"},  {u'<', "&larr;"},   {u'>', "&rarr;"},  {u'-', "&harr;"},
        {u'^', "&uarr;"},  {u'?', "&loz;"},    {0x00A6, "&diams;"}, {u'"', "&quot;"},
        {u'&', "&amp;"},   {u'А', "&Agrave;"}, {u'Ё', "&uml;"},   {u'ё', "&cedil;"},
        {u'Я', "&szlig;"}, {u'я', "&yuml;"},   {0x2013, "&ndash;"}, {0x20AC, "&euro;"},
    };
    for (const auto &c : cases) {
        const QString text(QChar(c.symbol));
        const QString name = QLatin1String(c.name);
        // The flag does not change the names of these characters in either direction.
        for (const bool flag : {false, true}) {
            EXPECT_EQ(HtmlEntitiesEncode(text, flag), name) << c.name;
            EXPECT_EQ(HtmlEntitiesDecode(name, flag), text) << c.name;
        }
    }
}

TEST(TransCodesTest, EntityEncodingKeepsItsSafeSet)
{
    const QString safe = QStringLiteral("()09AZ[]az");
    // Brackets, digits and ASCII letters pass through unchanged.
    EXPECT_EQ(HtmlEntitiesEncode(safe, true), safe);
    EXPECT_EQ(HtmlEntitiesEncode(QStringLiteral("Ёж ё"), false),
              QStringLiteral("&uml;&aelig;&nbsp;&cedil;"));
    EXPECT_EQ(HtmlEntitiesEncode(QStringLiteral("a<b"), false), QStringLiteral("a&larr;b"));
    EXPECT_EQ(HtmlEntitiesEncode(QStringLiteral("a&b"), false), QStringLiteral("a&amp;b"));
    // No row holds these: they are written as they are.
    EXPECT_EQ(HtmlEntitiesEncode(QStringLiteral(".;#中"), false), QStringLiteral(".;#中"));
    // Latin-1 letters stay only when the flag lets them.
    EXPECT_EQ(HtmlEntitiesEncode(QStringLiteral("Ã¨"), false), QStringLiteral("Ã¨"));
    EXPECT_EQ(HtmlEntitiesEncode(QStringLiteral("Ã¨"), true), QStringLiteral("Ã¨"));
}

TEST(TransCodesTest, EntityDecodingCopiesWhatItCannotRead)
{
    const struct { const char16_t *in; const char16_t *out; } cases[] = {
        {u"&uml;&aelig;&nbsp;&cedil;", u"Ёж ё"},
        {u"a&larr;b", u"a<b"},
        {u"x&abc;y", u"x&abc;y"},          // names no row
        {u"&amp&lt;", u"&amp<"},          // first "&" has no ";" of its own
        {u"&&lt;", u"&&lt;"},             // an "&" right after "&" is part of the reference
        {u"tail &amp", u"tail &amp"},     // no ";" at all
        {u"&;", u"&;"},
        {u"&#1040;&#34;&#191;", u"А\"A"},  // numeric codes of the table, shifted Agrave too
        {u"&#65;", u"&#65;"},              // a number no row has
        {u"&thetasymx;", u"&thetasymx;"},  // longer than every name
        {u"&Аmp;", u"&Аmp;"},
        {u"", u""},
    };
    // Each case decodes with the flag set, and the input is printed if a case fails.
    for (const auto &c : cases) {
        const QString in = QString::fromUtf16(c.in);
        EXPECT_EQ(HtmlEntitiesDecode(in, true), QString::fromUtf16(c.out)) << in.toStdString();
    }
}

TEST(TransCodesTest, EntityRoundTripOfMixedText)
{
    const QString text = QStringLiteral("Команда «Ёлка» — 3:2 (финал) <b>&amp;</b> ?!");
    // Encoding and then decoding must give back text that mixes Cyrillic, quotes, digits, brackets
    // and markup-like characters.
    EXPECT_EQ(HtmlEntitiesDecode(HtmlEntitiesEncode(text, false), true), text);
    // A character whose only row has a stand-in symbol is written as it is and so survives.
    EXPECT_EQ(HtmlEntitiesDecode(HtmlEntitiesEncode(QStringLiteral("£¹"), true), true),
              QStringLiteral("£¹"));
}

// Examples of RFC 3986 percent-encoding (upper-case hex digits).
TEST(TransCodesTest, UrlEncodingEscapesUtf8Bytes)
{
    // Letters, digits and !$'()*-./@_ stay as they are. Tilde, space, +, =, &, ?, #, % and control
    // characters are escaped. Non-ASCII text is escaped byte by byte from UTF-8, so я becomes two
    // escapes and € three.
    const struct { const char16_t *in; const char *out; } cases[] = {
        {u"abc-12.z", "abc-12.z"},
        {u"a b", "a%20b"},
        {u"я", "%D1%8F"},
        {u"€", "%E2%82%AC"},
        {u"!$'()*-./@_~", "!$'()*-./@_%7E"},
        {u"a+b=c&d?#%", "a%2Bb%3Dc%26d%3F%23%25"},
        {u"\n\"<>", "%0A%22%3C%3E"},
        {u"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UrlEncodeUtf8(QString::fromUtf16(c.in)), QLatin1String(c.out)) << c.out;
}

TEST(TransCodesTest, UnixSecondsCountCalendarTime)
{
    const QDate epoch(1970, 1, 1);
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(QDate(1970, 1, 2), QTime(0, 0))), 86400);
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(QDate(2024, 2, 29), QTime(12, 30), Qt::UTC)),
              1709209800);
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59))), -1);
    // Halves go to the even second.
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(epoch, QTime(0, 0, 0, 500))), 0);
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(epoch, QTime(0, 0, 1, 500))), 2);
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(epoch, QTime(0, 0, 1, 501))), 2);
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(epoch, QTime(0, 0, 2, 499))), 2);

    // The reverse conversion gives back the same date and time for the same count.
    const QDateTime back = UnixSecondsToDateTime(1709209800);
    EXPECT_EQ(back.date(), QDate(2024, 2, 29));
    EXPECT_EQ(back.time(), QTime(12, 30));
    EXPECT_EQ(UnixSecondsToDateTime(-86400).date(), QDate(1969, 12, 31));
}

TEST(TransCodesTest, UnixSecondsOutsideThe32BitRangeAreARangeError)
{
    // 2038-01-19 03:14:07 is exactly the largest qint32 second. One second later throws, and
    // 1901-12-13 20:45:51 is one second below the smallest.
    EXPECT_EQ(DateTimeToUnixSeconds(QDateTime(QDate(2038, 1, 19), QTime(3, 14, 7))),
              std::numeric_limits<qint32>::max());
    EXPECT_THROW(DateTimeToUnixSeconds(QDateTime(QDate(2038, 1, 19), QTime(3, 14, 8))),
                 RangeError);
    EXPECT_THROW(DateTimeToUnixSeconds(QDateTime(QDate(1901, 12, 13), QTime(20, 45, 51))),
                 RangeError);
    // An invalid QDateTime is also a range error rather than some number.
    EXPECT_THROW(DateTimeToUnixSeconds(QDateTime()), RangeError);
}

TEST(TransCodesTest, HexDigits)
{
    const QString digits = QStringLiteral("0123456789ABCDEF");
    for (quint8 n = 0; n < 16; ++n) {
        // Digits are written in upper case and read in either case.
        EXPECT_EQ(NibbleToHexChar(n), digits[n]);
        EXPECT_EQ(HexCharToNibble(digits[n]), n);
        EXPECT_EQ(HexCharToNibble(digits[n].toLower()), n);
    }
    // Any other character reads as 0, including the ones just outside the digit and letter ranges,
    // such as '/', ':', '@', '`', 'G' and 'g'.
    for (const char16_t other : {u'G', u'g', u'@', u'`', u' ', u'Ж', u'/', u':'})
        EXPECT_EQ(HexCharToNibble(QChar(other)), 0) << int(other);
}

TEST(TransCodesTest, ScrambleCharGroups)
{
    // A result that fits one byte is written as the marker G plus two hex digits. 0x044F gives
    // four digits from 0x044F ^ 0x000F, so the key's bits above 16 play no part.
    EXPECT_EQ(ScrambleChar(u'A', 0x100 + 0x03), QStringLiteral("G42"));  // 0x41 ^ 0x03, low byte
    EXPECT_EQ(ScrambleChar(QChar(0x044F), 0x1000F), QStringLiteral("0440"));
    EXPECT_EQ(UnscrambleGroup(u"42", 0x103), 0x41);
    EXPECT_EQ(UnscrambleGroup(u"0440", 0x1000F), 0x044F);
    // Lower-case hex is accepted, and key 0 leaves the value as it is.
    EXPECT_EQ(UnscrambleGroup(u"ffff", 0), 0xFFFF);
}

namespace {

// Returns a draw function that checks it is asked for a number below kScrambleKeyBound and always
// returns the fixed number, which makes scrambling repeatable.
ScrambleKeyDraw Drawing(int number)
{
    return [number](int bound) {
        EXPECT_EQ(bound, RavoConstants::kScrambleKeyBound);
        return number;
    };
}

// True when every character is an ASCII digit or letter, so the text can go into a form field
// without escaping.
bool UsesFormFieldCharactersOnly(const QString &scrambled)
{
    for (const QChar c : scrambled) {
        if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z') && !(c >= u'a' && c <= u'z'))
            return false;
    }
    return true;
}

} // namespace

TEST(TransCodesTest, ScrambledTextComesBackForEveryKey)
{
    QString longText;
    // 300 characters in which every third is an ASCII letter and the rest are in the 0x0400 block,
    // so the groups have mixed lengths.
    for (int i = 0; i < 300; ++i)
        longText += QChar(static_cast<char16_t>(i % 3 == 0 ? u'a' + i % 26 : 0x0400 + i));
    for (int draw = 1; draw <= RavoConstants::kScrambleKeyBound; ++draw) {
        const QString scrambled = ScrambleText(longText, Drawing(draw));
        ASSERT_EQ(UnscrambleText(scrambled), longText) << draw;
        ASSERT_TRUE(UsesFormFieldCharactersOnly(scrambled)) << draw;
        // The key is written as its low hex digit first and its high digit last: a draw of 71
        // gives '7' at the front and '4' at the back, and 4 * 16 + 7 = 71.
        ASSERT_EQ(HexCharToNibble(scrambled.back()) * 16 + HexCharToNibble(scrambled.front()),
                  draw);
    }
}

TEST(TransCodesTest, ScrambledTextComesBackForEveryKind)
{
    // Covers single characters, 0xFFFF, NUL, the ASCII and Latin-1 edges, a lone surrogate, and
    // 200000 characters.
    const QString texts[] = {
        QStringLiteral("x"),
        QStringLiteral("Ж"),
        QStringLiteral("ab"),
        QStringLiteral("Команда «Ёлка», г. Минск"),
        QString(QChar(0xFFFF)) + QChar(0) + QChar(0x7F) + QChar(0x80) + QChar(0xD800),
        QString(100000, QChar(u'щ')) + QString(100000, QChar(u'q')),
    };
    for (const QString &text : texts) {
        for (const int draw : {1, 2, 3, 59, 250, 251}) {
            const QString scrambled = ScrambleText(text, Drawing(draw));
            EXPECT_TRUE(UsesFormFieldCharactersOnly(scrambled)) << draw;
            EXPECT_EQ(UnscrambleText(scrambled), text) << draw << " " << text.size();
        }
        // Uses the default key draw instead of a fixed one.
        EXPECT_EQ(UnscrambleText(ScrambleText(text)), text);
    }
    EXPECT_EQ(ScrambleText(QString()), QString());
    EXPECT_EQ(UnscrambleText(QString()), QString());
}

TEST(TransCodesTest, KeyZeroIsReplaced)
{
    // A one-character text takes every drawn number to 0.
    const QString scrambled = ScrambleText(QStringLiteral("z"), Drawing(7));
    // The key that gets written is kScrambleZeroKey, not the drawn 7.
    EXPECT_EQ(HexCharToNibble(scrambled.back()) * 16 + HexCharToNibble(scrambled.front()),
              RavoConstants::kScrambleZeroKey);
}

namespace {

// Scrambles an arbitrary run of groups the way ScrambleText does, so that malformed runs can
// be fed to UnscrambleText.
QString WrapGroups(QString r, int k)
{
    // Positions are 1-based: each i is swapped with the partner
    // RavoConstants::ScrambleExchangePartner gives for this key and length.
    const qsizetype n = r.size();
    for (qsizetype i = 1; i <= n; ++i)
        std::swap(r[i - 1], r[RavoConstants::ScrambleExchangePartner(i, k, n) - 1]);
    QString text = NibbleToHexChar(k % 16) + r + NibbleToHexChar(k / 16);
    // Every non-digit character between the two key digits is shifted, but the key digits
    // themselves are not.
    for (qsizetype pos = 2; pos < text.size(); ++pos) {
        if (!text[pos - 1].isDigit()) {
            // For k = 0x47 the nibbles are 7 and 4, so the shift is kScrambleShiftOffset + 1 + pos
            // % 2; for k = 1 it is kScrambleShiftOffset + pos % 2.
            const int shift = RavoConstants::kScrambleShiftOffset + (k % 16 - k / 16) / 2 + pos % 2;
            text[pos - 1] = QChar(text[pos - 1].unicode() + shift);
        }
    }
    return text;
}

} // namespace

TEST(TransCodesTest, MalformedScrambledTextGivesEmptyText)
{
    const QString good = ScrambleText(QStringLiteral("Ab"), Drawing(1));
    ASSERT_EQ(UnscrambleText(good), QStringLiteral("Ab"));
    const QString groups = ScrambleChar(u'A', RavoConstants::ScrambleCharKey(1, 1))
        + ScrambleChar(u'b', RavoConstants::ScrambleCharKey(1, 2));
    // WrapGroups must reproduce the real output, so the bad inputs built with it differ from valid
    // text only in their groups.
    ASSERT_EQ(WrapGroups(groups, 1), good);
    const QString bad[] = {
        QStringLiteral("1"),
        QStringLiteral("1234"),
        QStringLiteral("Z") + good.sliced(1),                 // key digit not hex
        good.chopped(1) + u'x',                               // key digit not hex
        WrapGroups(QStringLiteral("G41ABC"), 0x47),           // truncated long group
        WrapGroups(QStringLiteral("ABCDG4"), 0x47),           // truncated short group
        WrapGroups(QStringLiteral("ABCDG"), 0x47),            // a marker at the end
        WrapGroups(QStringLiteral("G4G12"), 0x47),            // a marker inside a group
        WrapGroups(QStringLiteral("AB:D"), 0x47),             // not a hex digit
        WrapGroups(QStringLiteral("ABCD"), 0x47).insert(2, QChar(0x0416)),
        QStringLiteral("1GA0"),                               // too short for any group
    };
    // Every malformed input gives an empty string, never a partly decoded text.
    for (const QString &text : bad)
        EXPECT_EQ(UnscrambleText(text), QString()) << text.toStdString();
}
