// The desktop opener, as the programs use it; the same tests run offscreen and, under a suite name
// of their own, on the X tier, since the answer must not depend on the display.
#include "platform/UrlOpener.h"

#include "tests/support/core/FakeLauncher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#ifndef URL_OPENER_SUITE
#define URL_OPENER_SUITE UrlOpenerTest
#endif

using RavoPlatform::TDesktopUrlOpener;

namespace {

// The launchers the opener started have all ended and their ends have been heard.
bool LaunchersEnded()
{
    return QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<QProcess *>().isEmpty(); }, 10000);
}

} // namespace

TEST(URL_OPENER_SUITE, TheLaunchersExitStatusSaysWhetherTheDesktopOpenedIt)
{
    const QString file = QStringLiteral("/tmp/Итоговая таблица 2026.xlsx");
    const struct
    {
        int status;
        int refusals;
    } cases[] = {{0, 0}, {3, 1}, {4, 1}};
    for (const auto &c : cases) {
        TFakeLauncher launcher(c.status);
        TDesktopUrlOpener opener;
        int refusals = 0;
        int openings = 0;
        opener.OpenUrlWatched(
            QUrl::fromLocalFile(file), [&refusals] { ++refusals; }, [&openings] { ++openings; });
        ASSERT_TRUE(LaunchersEnded());
        EXPECT_EQ(refusals, c.refusals) << "exit status " << c.status;
        EXPECT_EQ(openings, 1 - c.refusals) << "exit status " << c.status;
        EXPECT_EQ(launcher.Handed(), file);
    }
    TFakeLauncher launcher(0);
    TDesktopUrlOpener opener;
    opener.OpenUrl(QUrl(QStringLiteral("https://example.org/game?id=5&q=%D0%B0")), [] { ADD_FAILURE() << "refused"; });
    ASSERT_TRUE(LaunchersEnded());
    EXPECT_EQ(launcher.Handed(), QStringLiteral("https://example.org/game?id=5&q=%D0%B0"));
}

TEST(URL_OPENER_SUITE, NoLauncherIsARefusalHeardOnTheEventLoop)
{
    TDesktopUrlOpener opener(QStringLiteral("/nonexistent/xdg-open"));
    bool refused = false;
    opener.OpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/a.xlsx")), [&refused] { refused = true; });
    EXPECT_FALSE(refused);
    EXPECT_TRUE(QTest::qWaitFor([&refused] { return refused; }, 10000));
}

// The opener does not wait for the launcher: while it runs (the program it started, as far as
// anyone knows) nothing is said, and a failure at its end, however late, is still heard.
TEST(URL_OPENER_SUITE, ALauncherThatFailsLateIsHeardAfterTheRequestHasReturned)
{
    TFakeLauncher launcher(3, 2500);
    TDesktopUrlOpener opener;
    bool refused = false;
    opener.OpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/a.xlsx")), [&refused] { refused = true; });
    EXPECT_FALSE(refused);
    EXPECT_TRUE(launcher.Handed().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&refused] { return refused; }, 10000));
    EXPECT_EQ(launcher.Handed(), QLatin1String("/tmp/a.xlsx"));
}

// A launcher still running when its opener goes is left to run, and its end reaches nobody.
TEST(URL_OPENER_SUITE, ALauncherOutlivesItsOpenerAndItsEndReachesNobody)
{
    TFakeLauncher launcher(3, 500);
    bool refused = false;
    {
        TDesktopUrlOpener opener;
        opener.OpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/a.xlsx")), [&refused] { refused = true; });
    }
    ASSERT_TRUE(LaunchersEnded());
    EXPECT_EQ(launcher.Handed(), QLatin1String("/tmp/a.xlsx"));
    EXPECT_FALSE(refused);
}

// A launcher may run the program it started for as long as that program runs: one still running
// after the patience has opened it, once. A failure at its end is still heard.
TEST(URL_OPENER_SUITE, ALauncherStillRunningAfterThePatienceHasOpenedItAndMayStillFail)
{
    TFakeLauncher launcher(3, 1500);
    TDesktopUrlOpener opener(QStringLiteral("xdg-open"), std::chrono::milliseconds(200));
    int openings = 0;
    bool refused = false;
    opener.OpenUrlWatched(
        QUrl::fromLocalFile(QStringLiteral("/tmp/a.xlsx")), [&refused] { refused = true; },
        [&openings] { ++openings; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return openings > 0 || refused; }, 10000));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(refused);
    ASSERT_TRUE(LaunchersEnded());
    EXPECT_TRUE(refused);
    EXPECT_EQ(openings, 1);
}
