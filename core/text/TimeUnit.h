#pragma once

// Clock texts of the status bars.

#include <QDateTime>
#include <QString>

struct TTimeRecord
{
    qint32 Year = 0;
    qint32 DayOfYear = 0; // from 1
    qint32 Hour = 0;
    qint32 Minute = 0;
    qint32 Second = 0;
};

TTimeRecord TimeRecordOf(const QDateTime &moment);

// From the local date and time.
void GetNowTimeRecord(TTimeRecord &rec);

// The decimal text of value with "0" put in front until it has width characters.
QString IntToStrPadded(int value, quint8 width);

// Month (1-12) and day of month of the record's day of the year, by the Gregorian calendar.
void DayOfYearToMonthDay(const TTimeRecord &rec, quint8 &month, quint8 &day);

// HH:MM:SS
QString TimeRecordToTimeText(const TTimeRecord &rec);

// DD/MM/YYYY
QString TimeRecordToDateText(const TTimeRecord &rec);
