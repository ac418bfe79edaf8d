/*
 * Checks the helpers that turn a time record (year, day of year, hour, minute, second) into
 * zero-padded date and time texts. It also checks how a record is built from a QDateTime or from
 * the current clock.
 */
#include "core/text/TimeUnit.h"

#include <gtest/gtest.h>

TEST(TimeUnitTest, DateTextsFollowTheGregorianCalendar)
{
    // Each row gives a year and a 1-based day of year. Day 60 is 29 February in leap years and 1
    // March otherwise. 2000 is a leap year because it divides by 400, while 1900 and 2100 are
    // century years that are not.
    const struct { qint32 year; qint32 dayOfYear; const char *text; } cases[] = {
        {2024, 60, "29/02/2024"}, {2024, 61, "01/03/2024"}, {2023, 60, "01/03/2023"},
        {2024, 1, "01/01/2024"},  {2024, 366, "31/12/2024"}, {2023, 365, "31/12/2023"},
        {2000, 60, "29/02/2000"}, {2100, 60, "01/03/2100"}, {1900, 60, "01/03/1900"},
        {2026, 32, "01/02/2026"},
    };
    for (const auto &c : cases) {
        TTimeRecord rec;
        rec.Year = c.year;
        rec.DayOfYear = c.dayOfYear;
        EXPECT_EQ(TimeRecordToDateText(rec), QLatin1String(c.text)) << c.text;
    }
}

TEST(TimeUnitTest, TimeTextIsPadded)
{
    TTimeRecord rec;
    rec.Hour = 9;
    rec.Minute = 5;
    rec.Second = 7;
    EXPECT_EQ(TimeRecordToTimeText(rec), QStringLiteral("09:05:07"));
    rec.Hour = 23;
    rec.Minute = 59;
    rec.Second = 0;
    EXPECT_EQ(TimeRecordToTimeText(rec), QStringLiteral("23:59:00"));
}

// Zeros are added up to the width and digits are never cut: 1234 keeps four digits at width 2, and
// 0 at width 0 is still "0".
TEST(TimeUnitTest, IntToStrPadded)
{
    EXPECT_EQ(IntToStrPadded(7, 3), QStringLiteral("007"));
    EXPECT_EQ(IntToStrPadded(1234, 2), QStringLiteral("1234"));
    EXPECT_EQ(IntToStrPadded(0, 0), QStringLiteral("0"));
}

TEST(TimeUnitTest, RecordOfAMoment)
{
    const TTimeRecord rec = TimeRecordOf(QDateTime(QDate(2024, 3, 1), QTime(18, 4, 9)));
    EXPECT_EQ(rec.Year, 2024);
    // 1 March 2024 is day 61 because 2024 is a leap year: 31 days of January, 29 of February, then
    // 1.
    EXPECT_EQ(rec.DayOfYear, 61);
    EXPECT_EQ(rec.Hour, 18);
    EXPECT_EQ(rec.Minute, 4);
    EXPECT_EQ(rec.Second, 9);

    TTimeRecord now;
    // The record is filled through an out parameter; only lower bounds are checked because the
    // clock keeps moving.
    GetNowTimeRecord(now);
    EXPECT_GE(now.Year, 2024);
    EXPECT_GE(now.DayOfYear, 1);
}
