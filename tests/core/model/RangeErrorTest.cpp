/*
 * The checked helpers throw RangeError outside their range: CheckedWord outside 0..65535,
 * CheckedAdd and CheckedMul on qint32 overflow. The exception carries the kind of fault and the
 * value at fault.
 */
#include "core/model/RangeError.h"

#include <gtest/gtest.h>

TEST(RangeErrorTest, WordBoundsAreEnforced)
{
    EXPECT_EQ(CheckedWord(0), 0);
    EXPECT_EQ(CheckedWord(65535), 65535);
    EXPECT_THROW(CheckedWord(65536), RangeError);
    EXPECT_THROW(CheckedWord(-1), RangeError);
}

TEST(RangeErrorTest, IntegerOverflowEndsTheOperation)
{
    EXPECT_EQ(CheckedAdd(2, 3), 5);
    EXPECT_EQ(CheckedMul(-4, 5), -20);
    EXPECT_THROW(CheckedAdd(std::numeric_limits<qint32>::max(), 1), RangeError);
    // The qint32 minimum times -1 overflows, because its magnitude is one more than the maximum.
    EXPECT_THROW(CheckedMul(std::numeric_limits<qint32>::min(), -1), RangeError);
}

TEST(RangeErrorTest, TheFaultCarriesTheValueAtFault)
{
    try {
        CheckedWord(70000);
        FAIL();
    } catch (const RangeError &e) {
        EXPECT_EQ(e.Fault(), RangeError::TFault::OutOfRange);
        EXPECT_EQ(e.Value(), 70000);
    }
}
