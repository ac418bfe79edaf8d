/*
 * Checks the padding helpers: PadChar and PadStr fill text out to a width but never shorten it,
 * PadInt pads a number on the right, and MinInt returns the smaller value.
 */
#include "TextPadding.h"

#include <gtest/gtest.h>

TEST(TextPaddingTest, PadsToTheWidthAndNeverShortens)
{
    EXPECT_EQ(PadChar(QStringLiteral("Альфа"), QLatin1Char('.'), 8), QStringLiteral("Альфа..."));
    EXPECT_EQ(PadChar(QStringLiteral("Длинное имя"), QLatin1Char('.'), 4), QStringLiteral("Длинное имя"));
    EXPECT_EQ(PadStr(QString(), 3), QStringLiteral("   "));
    EXPECT_EQ(PadInt(7, 3), QStringLiteral("7  "));
    EXPECT_EQ(PadInt(-12345, 3), QStringLiteral("-12345"));
    EXPECT_EQ(MinInt(46, 1), 1);
    EXPECT_EQ(MinInt(-3, 2), -3);
}
