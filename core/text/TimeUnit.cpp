/*
 * Turns a QDateTime into a record of year, day of year and clock fields, and formats that record
 * as zero-padded time and date texts. The date text rebuilds month and day from the day of year,
 * using a table of month lengths for the record's year.
 */
#include "core/text/TimeUnit.h"

#include <array>

namespace {

bool IsLeapYear(qint32 year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

TTimeRecord TimeRecordOf(const QDateTime &moment)
{
    const QTime time = moment.time();
    return {moment.date().year(), moment.date().dayOfYear(), time.hour(), time.minute(),
            time.second()};
}

void GetNowTimeRecord(TTimeRecord &rec)
{
    rec = TimeRecordOf(QDateTime::currentDateTime());
}

QString IntToStrPadded(int value, quint8 width)
{
    return QString::number(value).rightJustified(width, u'0');
}

void DayOfYearToMonthDay(const TTimeRecord &rec, quint8 &month, quint8 &day)
{
    const std::array<qint32, 12> lengths = {
        31, IsLeapYear(rec.Year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    qint32 d = rec.DayOfYear;
    int m = 1;
    // Day 60 of 2024 leaves 29 after January, which is not more than 29, so it is 29 February. In
    // 2023 it becomes 1 March.
    while (m < 13 && d > lengths[m - 1]) {
        d -= lengths[m - 1];
        ++m;
    }
    month = static_cast<quint8>(m);
    day = static_cast<quint8>(d);
}

QString TimeRecordToTimeText(const TTimeRecord &rec)
{
    return IntToStrPadded(rec.Hour, 2) + u':' + IntToStrPadded(rec.Minute, 2) + u':'
        + IntToStrPadded(rec.Second, 2);
}

QString TimeRecordToDateText(const TTimeRecord &rec)
{
    quint8 month = 0;
    quint8 day = 0;
    DayOfYearToMonthDay(rec, month, day);
    return IntToStrPadded(day, 2) + u'/' + IntToStrPadded(month, 2) + u'/'
        + QString::number(rec.Year);
}
