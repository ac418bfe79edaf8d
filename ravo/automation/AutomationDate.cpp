#include "ravo/automation/AutomationDate.h"

#include "core/model/DatelessDay.h"
#include "core/model/RavoBaseUnit.h"
#include "core/text/UserLocale.h"

#include <QRegularExpression>

namespace Ravo {

namespace {

// The short format with its year widened to four digits: "dd.MM.yy" becomes "dd.MM.yyyy".
QString WithFourDigitYear(QString format)
{
    static const QRegularExpression year(QStringLiteral("y+"));
    return format.replace(year, QStringLiteral("yyyy"));
}

// The short format as a date is read: scorers type "1.2.2026" as often as "01.02.2026", so a day
// or month of two digits in the format takes one as well.
QString ReadingFormat(QString format)
{
    static const QRegularExpression day(QStringLiteral("(?<!d)dd(?!d)"));
    static const QRegularExpression month(QStringLiteral("(?<!M)MM(?!M)"));
    return WithFourDigitYear(format.replace(day, QStringLiteral("d")).replace(month, QStringLiteral("M")));
}

// What a date of the short format looks like with a two-digit year, the year captured; empty for
// a format that holds more than day, month and year numbers (names, quoted texts).
QString TwoDigitYearPattern(const QString &format)
{
    QString pattern;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == u'y')
            pattern += QStringLiteral("([0-9]{2})");
        else if ((c == u'd' || c == u'M') && run <= 2)
            pattern += QStringLiteral("[0-9]{1,2}");
        else if (c.isLetter() || c == u'\'')
            return {};
        else
            pattern += QRegularExpression::escape(format.mid(i, run));
        i += run;
    }
    return pattern;
}

// The parser's own century for "yy" is the 1900s; a client writing "24" means 2024.
int FullYear(int twoDigits)
{
    return twoDigits < 50 ? 2000 + twoDigits : 1900 + twoDigits;
}

// The text with a two-digit year written out in four digits; any other text as it is. The year is
// widened before parsing, so that 29 February of a leap year such as 2000 is not lost to 1900.
QString WithFullYear(const QString &text, const QString &shortFormat)
{
    const QString pattern = TwoDigitYearPattern(shortFormat);
    if (pattern.isEmpty())
        return text;
    const QRegularExpression date(QRegularExpression::anchoredPattern(pattern));
    const QRegularExpressionMatch match = date.match(text);
    if (!match.hasMatch())
        return text;
    return QString(text).replace(match.capturedStart(1), match.capturedLength(1),
                                 QString::number(FullYear(match.captured(1).toInt())));
}

} // namespace

std::optional<QDate> ReadAutomationDate(const QString &text)
{
    const QLocale locale = UserLocale();
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString trimmed = text.trimmed();
    const QDate dates[] = {locale.toDate(WithFullYear(trimmed, shortFormat), ReadingFormat(shortFormat)),
                           locale.toDate(trimmed, QStringLiteral("yyyy-MM-dd"))};
    for (const QDate &date : dates) {
        if (date.isValid() && IsFileDay(DateToOleDay(date)) && !IsDatelessDay(DateToOleDay(date)))
            return date;
    }
    return std::nullopt;
}

QString AutomationDateText(double day)
{
    if (IsDatelessDay(day))
        return {};
    const QLocale locale = UserLocale();
    return locale.toString(OleDayToDate(day), WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
}

} // namespace Ravo
