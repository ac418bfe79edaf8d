/*
 * Checks that CompareVersions reads four dot-separated numbers and compares them as numbers from
 * the first. It gives 2 when the own version is equal or newer, 1 when the other is newer, and 0
 * when the other is not exactly four numbers. A non-number in the own version gives 0 only when
 * the comparison reaches it.
 */
#include "core/net/CompareVersions.h"

#include <gtest/gtest.h>

TEST(CompareVersionsTest, ComparesFourDottedNumbersFromTheFirst)
{
    const struct
    {
        const char *own;
        const char *other;
        int result;
    } cases[] = {
        {"2.4.1.7", "2.4.1.7", 2},
        {"2.4.1.7", "2.4.1.8", 1},
        {"2.4.1.8", "2.4.1.7", 2},
        {"2.4.1.7", "10.0.0.0", 1},
        {"3.0.0.0", "2.9.9.9", 2},
        {"2.4.1.7", "2.5", 0},
        {"2.4.1.7", "2.4.1.7.1", 0},
        {"5.x.1.1", "6.0.0.0", 1},
        {"5.x.1.1", "5.0.0.0", 0},
        {"2.4.1.7", "", 0},
        {"2.4.1.7", "<html>", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CompareVersions(QString::fromUtf8(c.own), QString::fromUtf8(c.other)), c.result)
            << c.own << " / " << c.other;
}
