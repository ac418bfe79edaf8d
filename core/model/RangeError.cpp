/*
 * Builds range errors whose message holds the fault number and the value, and the checked helpers
 * that throw them.
 */
#include "core/model/RangeError.h"

#include <string>

RangeError::RangeError(TFault fault, qint64 value)
    : std::runtime_error("range fault " + std::to_string(int(fault)) + " at " + std::to_string(value))
    , m_fault(fault)
    , m_value(value)
{
}

quint16 CheckedWord(qint64 value)
{
    if (value < 0 || value > kMaxWord)
        throw RangeError(RangeError::TFault::OutOfRange, value);
    return static_cast<quint16>(value);
}

qint32 CheckedAdd(qint32 a, qint32 b)
{
    qint32 result = 0;
    // The builtin stores the wrapped result and reports the overflow, so no wider type is needed.
    if (__builtin_add_overflow(a, b, &result))
        throw RangeError(RangeError::TFault::Overflow);
    return result;
}

qint32 CheckedMul(qint32 a, qint32 b)
{
    qint32 result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        throw RangeError(RangeError::TFault::Overflow);
    return result;
}
