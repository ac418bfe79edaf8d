#include "EntityTable.h"
#include "RangeError.h"
#include "TransCodes.h"

#include <gtest/gtest.h>

// CP1251 bytes of the CP866 Cyrillic letters as iconv converts them.
TEST(TransCodesTest, Cp866LettersConvertAsIconvDoes)
{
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
        for (const bool flag : {false, true}) {
            EXPECT_EQ(HtmlEntitiesEncode(text, flag), name) << c.name;
            EXPECT_EQ(HtmlEntitiesDecode(name, flag), text) << c.name;
        }
    }
}

TEST(TransCodesTest, EntityEncodingKeepsItsSafeSet)
{
    const QString safe = QStringLiteral("()09AZ[]az");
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
    for (const auto &c : cases) {
        const QString in = QString::fromUtf16(c.in);
        EXPECT_EQ(HtmlEntitiesDecode(in, true), QString::fromUtf16(c.out)) << in.toStdString();
    }
}

TEST(TransCodesTest, EntityRoundTripOfMixedText)
{
    const QString text = QStringLiteral("Команда «Ёлка» — 3:2 (финал) <b>&amp;</b> ?!");
    EXPECT_EQ(HtmlEntitiesDecode(HtmlEntitiesEncode(text, false), true), text);
    // A character whose only row has a stand-in symbol is written as it is and so survives.
    EXPECT_EQ(HtmlEntitiesDecode(HtmlEntitiesEncode(QStringLiteral("£¹"), true), true),
              QStringLiteral("£¹"));
}
