/*
 * Checks that RangeErrorText words each RangeError fault in Russian, with the fault's value where
 * it carries one. It also checks that OperationEndedText puts the "operation not done" prefix
 * before that wording.
 */
#include "platform/RangeErrorText.h"

#include "core/model/RangeError.h"

#include <QDate>

#include <gtest/gtest.h>

using RavoPlatform::OperationEndedText;
using RavoPlatform::RangeErrorText;

TEST(RangeErrorTextTest, EveryFaultIsWordedWithItsValue)
{
    using F = RangeError::TFault;
    struct Case
    {
        RangeError error;
        QString text;
    };
    // RecodeTooLong and FieldTooLong put their value into the middle of the sentence.
    // DateOutOfRange carries a Julian day number and prints it as a date: QDate(2040, 2, 29) gives
    // "29.02.2040".
    const Case cases[] = {
        {RangeError(F::OutOfRange, 70000), QStringLiteral("Ошибка проверки диапазона: 70000")},
        {RangeError(F::Overflow), QStringLiteral("Целочисленное переполнение")},
        {RangeError(F::WrongKind), QStringLiteral("Неверное приведение типа")},
        {RangeError(F::RecodeTooLong, 255), QStringLiteral("Текст для перекодировки длиннее 255 символов")},
        {RangeError(F::FieldTooLong, 1000), QStringLiteral("Текст длиннее 1000 символов не помещается в файл")},
        {RangeError(F::InvalidDate), QStringLiteral("Недопустимая дата")},
        {RangeError(F::DateOutOfRange, QDate(2040, 2, 29).toJulianDay()),
         QStringLiteral("Дата вне допустимого диапазона: 29.02.2040")},
        {RangeError(F::TooManyGroups), QStringLiteral("Слишком много групп")},
        {RangeError(F::TooManyTeams), QStringLiteral("Слишком много команд")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RangeErrorText(c.error), c.text);
    // The prefix and a colon come before the fault's own text, unchanged.
    EXPECT_EQ(OperationEndedText(RangeError(F::Overflow)), QStringLiteral("Операция не выполнена: Целочисленное переполнение"));
}
