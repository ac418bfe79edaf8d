/*
 * Tests the two functions that turn taskbar progress into launcher property maps. One maps a state
 * to the "progress-visible" flag, the other maps a count to a "progress" fraction.
 */
#include "platform/Unit_Win7Taskbar.h"

#include <gtest/gtest.h>

using namespace RavoPlatform;

namespace {

TEST(Unit_Win7TaskbarTest, StatesBecomeProgressVisibilityOrNothing)
{
    const QVariantMap shown{{QStringLiteral("progress-visible"), true}};
    const QVariantMap hidden{{QStringLiteral("progress-visible"), false}};
    EXPECT_EQ(LauncherStateProperties(TaskbarNoProgress), hidden);
    // The indeterminate state sets no property at all.
    EXPECT_TRUE(LauncherStateProperties(TaskbarIndeterminate).isEmpty());
    EXPECT_EQ(LauncherStateProperties(TaskbarNormal), shown);
    EXPECT_EQ(LauncherStateProperties(TaskbarError), shown);
    EXPECT_EQ(LauncherStateProperties(TaskbarPaused), shown);
    // An unknown state value such as 200 hides the progress, like TaskbarNoProgress.
    EXPECT_EQ(LauncherStateProperties(200), hidden);
}

TEST(Unit_Win7TaskbarTest, ProgressIsAPartOfOne)
{
    struct Case
    {
        quint64 completed, total;
        double part;
    };
    // The part is completed / total, clamped to 1: 15 / 60 gives 0.25, and 70 / 60 gives 1.0. A
    // total of zero gives 0.0 instead of dividing by zero.
    for (const Case &c : {Case{0, 10, 0.0}, Case{15, 60, 0.25}, Case{60, 60, 1.0}, Case{70, 60, 1.0},
                          Case{5, 0, 0.0}}) {
        SCOPED_TRACE(c.completed);
        EXPECT_DOUBLE_EQ(LauncherProgressProperties(c.completed, c.total)
                             .value(QStringLiteral("progress")).toDouble(), c.part);
    }
}

} // namespace
