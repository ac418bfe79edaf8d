/*
 * Turns a range error into the Russian message a user reads. The text is picked by the error's
 * fault, with the error's value filled in where the text has room for it. OperationEndedText wraps
 * that message in the sentence of an operation that was not carried out.
 */
#include "platform/RangeErrorText.h"

#include "core/model/RangeError.h"

#include <QDate>

namespace RavoPlatform {

QString RangeErrorText(const RangeError &error)
{
    using F = RangeError::TFault;
    switch (error.Fault()) {
    case F::OutOfRange:
        // The offending value is shown as a plain number.
        return QStringLiteral("Ошибка проверки диапазона: %1").arg(error.Value());
    case F::Overflow:
        return QStringLiteral("Целочисленное переполнение");
    case F::WrongKind:
        return QStringLiteral("Неверное приведение типа");
    case F::RecodeTooLong:
        return QStringLiteral("Текст для перекодировки длиннее %1 символов").arg(error.Value());
    case F::FieldTooLong:
        return QStringLiteral("Текст длиннее %1 символов не помещается в файл").arg(error.Value());
    case F::InvalidDate:
        return QStringLiteral("Недопустимая дата");
    case F::DateOutOfRange:
        // For this fault the value is a Julian day number, shown as a day.month.year date.
        return QStringLiteral("Дата вне допустимого диапазона: %1")
            .arg(QDate::fromJulianDay(error.Value()).toString(QStringLiteral("dd.MM.yyyy")));
    case F::TooManyGroups:
        return QStringLiteral("Слишком много групп");
    case F::TooManyTeams:
        return QStringLiteral("Слишком много команд");
    }
    // Reached only by a fault value outside the listed cases, which gets the general range-error
    // text.
    return QStringLiteral("Ошибка проверки диапазона");
}

QString OperationEndedText(const RangeError &error)
{
    return QStringLiteral("Операция не выполнена: %1").arg(RangeErrorText(error));
}

} // namespace RavoPlatform
