#include "AutomationDate.h"

#include "RavoBaseUnit.h"
#include "UserLocale.h"

#include <QRegularExpression>

namespace {

// The short format with its year widened to four digits: "dd.MM.yy" becomes "dd.MM.yyyy".
QString WithFourDigitYear(QString format)
{
    static const QRegularExpression year(QStringLiteral("y+"));
    return format.replace(year, QStringLiteral("yyyy"));
}

} // namespace

std::optional<QDate> ReadAutomationDate(const QString &text)
{
    const QLocale locale = UserLocale();
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString trimmed = text.trimmed();
    for (const QString &format : {shortFormat, WithFourDigitYear(shortFormat), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = locale.toDate(trimmed, format);
        if (date.isValid() && IsFileDay(DateToOleDay(date)))
            return date;
    }
    return std::nullopt;
}
