#include "gui/frame/TCommandBinder.h"

#include "core/model/RangeError.h"

#include <QAction>

#include <gtest/gtest.h>

// A range error ends the command where it runs: the report gets it, and the next command runs
// as ever.
TEST(TCommandBinderTest, ARangeErrorOfACommandGoesToTheReport)
{
    QObject context;
    QAction failing, working;
    TCommandBinder binder;
    QList<RangeError::TFault> reported;
    binder.SetErrorReport([&reported](const RangeError &error) { reported.append(error.Fault()); });
    int runs = 0;
    binder.Bind(&context, &failing, [] { CheckedWord(70000); });
    binder.Bind(&context, &working, [&runs] { ++runs; });
    binder.SetActionOn(&failing, true);
    binder.SetActionOn(&working, true);

    failing.trigger();
    working.trigger();
    EXPECT_EQ(reported, QList<RangeError::TFault>{RangeError::TFault::OutOfRange});
    EXPECT_EQ(runs, 1);
}

// A command the program does not offer is never bound, whoever binds it, and so stays disabled.
TEST(TCommandBinderTest, ACommandNotOfferedStaysUnboundAndDisabled)
{
    QObject context;
    QAction offered, other;
    TCommandBinder binder;
    binder.OfferOnly({&offered});
    int runs = 0;
    for (QAction *action : {&offered, &other}) {
        binder.Bind(&context, action, [&runs] { ++runs; });
        binder.SetActionOn(action, true);
    }

    EXPECT_TRUE(offered.isEnabled());
    EXPECT_FALSE(other.isEnabled());
    other.trigger();
    EXPECT_EQ(runs, 0);
    offered.trigger();
    EXPECT_EQ(runs, 1);
}
