#pragma once

#include <QtGlobal>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <stdexcept>

// The one exception type of the project: a range or overflow fault that ends the current
// operation. It carries what went wrong and the value at fault; where a command runs, the window
// words it for the user. Everything else reports failure through its result.
class RangeError : public std::runtime_error
{
public:
    enum class TFault {
        OutOfRange,        // a count or index outside 0..65535; the value is the count
        Overflow,          // a 32-bit sum or product
        WrongKind,         // a game or team of the other kind
        RecodeTooLong,     // a text too long to recode; the value is the longest one recoded
        FieldTooLong,      // a text too long for its file field; the value is the longest one kept
        InvalidDate,
        DateOutOfRange,    // the value is the date's Julian day
        TooManyGroups,
        TooManyTeams,
    };

    explicit RangeError(TFault fault, qint64 value = 0);
    TFault Fault() const { return m_fault; }
    qint64 Value() const { return m_value; }

private:
    TFault m_fault;
    qint64 m_value;
};

// A 16-bit count or index (teams, groups, tours, questions, themes): a value outside
// 0..65535 ends the operation instead of wrapping around silently.
quint16 CheckedWord(qint64 value);

// 32-bit sums of scores and points: an overflow ends the operation.
qint32 CheckedAdd(qint32 a, qint32 b);
qint32 CheckedMul(qint32 a, qint32 b);

constexpr qint64 kMaxWord = std::numeric_limits<quint16>::max();

// A game or team as its own kind (classic or leader): none stays none; an object of the other
// kind ends the operation.
template <typename To, typename From>
To *CheckedCast(From *object)
{
    if (!object)
        return nullptr;
    // A game copy checks every team it copies: the exact-kind check is a type comparison, far
    // cheaper than a full dynamic_cast.
    if (typeid(*object) == typeid(To))
        return static_cast<To *>(object);
    auto *result = dynamic_cast<To *>(object);
    if (!result)
        throw RangeError(RangeError::TFault::WrongKind);
    return result;
}
