/*
 * Range and overflow checks that throw RangeError, whose message turns the std::runtime_error text
 * back into a QString.
 */
#include "RangeError.h"

RangeError::RangeError(const QString &what)
    : std::runtime_error(what.toStdString())
{
}

QString RangeError::message() const
{
    return QString::fromStdString(what());
}

quint16 CheckedWord(qint64 value)
{
    // Values from 0 through kMaxWord inclusive pass. A negative or larger value throws before the
    // narrowing cast, so the cast never wraps.
    if (value < 0 || value > kMaxWord)
        throw RangeError(QStringLiteral("Ошибка проверки диапазона: %1").arg(value));
    return static_cast<quint16>(value);
}

qint32 CheckedAdd(qint32 a, qint32 b)
{
    qint32 result = 0;
    // The builtin reports wraparound instead of overflowing, and the wrapped result is never
    // returned.
    if (__builtin_add_overflow(a, b, &result))
        throw RangeError(QStringLiteral("Целочисленное переполнение"));
    return result;
}

qint32 CheckedMul(qint32 a, qint32 b)
{
    qint32 result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        throw RangeError(QStringLiteral("Целочисленное переполнение"));
    return result;
}
