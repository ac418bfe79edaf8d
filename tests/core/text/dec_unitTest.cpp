/*
 * Checks that ScrambleString and UnscrambleString undo each other, that scrambled output stays
 * within a narrow printable range, that stored literals still decode to fixed texts, and how input
 * shorter than a group is read.
 */
#include "core/text/dec_unit.h"

#include <gtest/gtest.h>

TEST(dec_unitTest, ScrambledLiteralsComeBack)
{
    const QString texts[] = {
        QString(),
        QStringLiteral("x"),
        QStringLiteral("Ошибка записи файла"),
        QStringLiteral("config/param?name=\"Ёлка\"\\"),
        QString(QChar(0)) + QChar(0xFFFF) + QChar(0xD83D) + QString(500, QChar(u'ю')),
    };
    for (const QString &text : texts) {
        const QString literal = ScrambleString(text);
        // Each source code unit becomes exactly three output characters. The last sample has 1 + 1
        // + 1 + 500 = 503 units, so its literal has 1509.
        EXPECT_EQ(literal.size(), 3 * text.size());
        EXPECT_EQ(UnscrambleString(literal), text) << text.size();
    }
}

TEST(dec_unitTest, LiteralsAvoidQuotesAndBackslashes)
{
    QString all;
    // Stepping by 7 takes 9363 code units spread over the whole 16-bit range, lone surrogates
    // included.
    for (int code = 0; code < 0x10000; code += 7)
        all += QChar(static_cast<char16_t>(code));
    for (const QChar c : ScrambleString(all)) {
        // The range '#' to 'X' leaves out the double quote, which sits just below '#', and the
        // backslash, which sits above 'X'.
        EXPECT_TRUE(c >= u'#' && c <= u'X') << int(c.unicode());
        EXPECT_NE(c, u'\\');
    }
}

// Stored literals depend on the base, mappings, terms and key text never changing.
TEST(dec_unitTest, LiteralsArePinned)
{
    EXPECT_EQ(UnscrambleString(u"0R(0U)0R)10+"), QStringLiteral("Ravo"));
    EXPECT_EQ(UnscrambleString(u"1@F1F&1C61G01?01Q*"), QStringLiteral("Ошибка"));
}

TEST(dec_unitTest, ShortAndRaggedLiterals)
{
    EXPECT_EQ(UnscrambleString(u""), QString());
    // Two characters do not make a whole group of three, so nothing is decoded.
    EXPECT_EQ(UnscrambleString(u"AB"), QString());
    // Characters before the last whole group of three are not read.
    const QString literal = ScrambleString(u"ok");
    EXPECT_EQ(UnscrambleString(QStringLiteral("Q") + literal), QStringLiteral("ok"));
    EXPECT_EQ(UnscrambleString(QStringLiteral("QQ") + literal), QStringLiteral("ok"));
}
