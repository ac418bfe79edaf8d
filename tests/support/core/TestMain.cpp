// The main of the test programs without windows.
#include "tests/support/core/TemporaryHome.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const TTemporaryHome home;
    if (!home.IsValid())
        return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
