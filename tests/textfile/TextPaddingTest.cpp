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

// A name an older file holds with a character that breaks its line or turns its direction is
// written with a space in its place; every other character, the last before and the first after
// each such range, stays.
TEST(TextPaddingTest, CharactersThatBreakTheLineAreWrittenAsSpaces)
{
    const struct
    {
        char16_t code;
        bool breaks;
    } cases[] = {
        {0x0000, true},  {0x0009, true},  {0x001F, true},  {0x0020, false}, {0x007E, false}, {0x007F, true},
        {0x0085, true},  {0x009F, true},  {0x00A0, false}, {0x2027, false}, {0x2028, true},  {0x2029, true},
        {0x202A, true},  {0x202E, true},  {0x202F, false}, {0x2065, false}, {0x2066, true},  {0x2069, true},
        {0x206A, false}, {0x0416, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.code));
        const QString name = QStringLiteral("А") + QChar(c.code) + QStringLiteral("Б");
        const QString written = Appended([&](QString &o) { PadStr(o, name, 5); });
        EXPECT_EQ(written, (c.breaks ? QStringLiteral("А Б") : name) + QStringLiteral("  "));
    }
}
