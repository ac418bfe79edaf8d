#include "textfile/TextPadding.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the helper appends, after a text already there.
QString Appended(const std::function<void(QString &)> &append)
{
    QString out = QStringLiteral("ab");
    append(out);
    return out.mid(2);
}

} // namespace

TEST(TextPaddingTest, PadsToTheWidthAndNeverShortens)
{
    EXPECT_EQ(Appended([](QString &o) { PadChar(o, u"Альфа", QLatin1Char('.'), 8); }), QStringLiteral("Альфа..."));
    EXPECT_EQ(Appended([](QString &o) { PadChar(o, u"Длинное имя", QLatin1Char('.'), 4); }), QStringLiteral("Длинное имя"));
    EXPECT_EQ(Appended([](QString &o) { PadStr(o, QString(), 3); }), QStringLiteral("   "));
    EXPECT_EQ(Appended([](QString &o) { PadInt(o, 7, 3); }), QStringLiteral("7  "));
    EXPECT_EQ(Appended([](QString &o) { PadInt(o, -12345, 3); }), QStringLiteral("-12345"));
    EXPECT_EQ(MinInt(46, 1), 1);
    EXPECT_EQ(MinInt(-3, 2), -3);
}

TEST(TextPaddingTest, NumbersAreWrittenAsTheirDecimalText)
{
    for (const qint64 value : {qint64(0), qint64(7), qint64(-9), qint64(10), qint64(99999), qint64(-100000),
                               std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        EXPECT_EQ(Appended([value](QString &o) { AppendNumber(o, value); }), QString::number(value)) << value;
        EXPECT_EQ(NumberLength(value), QString::number(value).size()) << value;
    }
}
