/*
 * Checks the CP1251 conversions between bytes and Qt characters, one byte at a time and for whole
 * strings, and the test for whether a text can be represented in CP1251.
 */
#include "core/text/Cp1251.h"

#include <gtest/gtest.h>

// Expected characters taken from iconv's CP1251 table.
TEST(Cp1251Test, BytesDecodeAsIconvDoes)
{
    const struct { uchar byte; char16_t unicode; } cases[] = {
        {0x41, u'A'},    {0x80, 0x0402}, {0x88, 0x20AC}, {0x96, 0x2013}, {0xA0, 0x00A0},
        {0xA5, 0x0490}, {0xA8, 0x0401}, {0xB8, 0x0451}, {0xB9, 0x2116}, {0xC0, 0x0410},
        {0xDF, 0x042F}, {0xE0, 0x0430}, {0xFF, 0x044F},
    };
    for (const auto &c : cases) {
        // Both directions are checked for each row, and the byte is printed so that a failing row
        // can be found.
        EXPECT_EQ(Cp1251ByteToChar(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(CharToCp1251Byte(QChar(c.unicode)), c.byte) << int(c.byte);
    }
}

// All 256 bytes decode to 256 characters that encode back to the same bytes, so no byte is left
// without a character and no two bytes share one.
TEST(Cp1251Test, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Cp1251ToUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(IsCp1251Representable(text));
    EXPECT_EQ(UnicodeToCp1251(text), all);
}

TEST(Cp1251Test, CyrillicTextConverts)
{
    const QString text = QStringLiteral("Ёж, №5 — «Щука»");
    const QByteArray bytes = UnicodeToCp1251(text);
    // The literal is split after \xB9 so that the "5" is not read as more hex digits of the
    // escape.
    EXPECT_EQ(bytes, QByteArray("\xA8\xE6, \xB9" "5 \x97 \xAB\xD9\xF3\xEA\xE0\xBB"));
    EXPECT_EQ(Cp1251ToUnicode(bytes), text);
}

TEST(Cp1251Test, UnrepresentableCharactersBecomeQuestionMarks)
{
    const QString text = QStringLiteral("aé中") + QString::fromUcs4(U"\U0001F600");
    EXPECT_FALSE(IsCp1251Representable(text));
    EXPECT_EQ(UnicodeToCp1251(text), QByteArray("a????"));
    // The per-character function reports no value instead of a '?'.
    EXPECT_FALSE(CharToCp1251Byte(QChar(0x00E9)).has_value());
    EXPECT_TRUE(IsCp1251Representable(QString()));
}
