// The desktop opener, as the programs use it; the same tests run offscreen and, under a suite name
// of their own, on the X tier, since the answer must not depend on the display.
#include "platform/UrlOpener.h"

#include "tests/support/core/FakeLauncher.h"

#include <QTest>

#include <gtest/gtest.h>

#ifndef URL_OPENER_SUITE
#define URL_OPENER_SUITE UrlOpenerTest
#endif

using RavoPlatform::TDesktopUrlOpener;

TEST(URL_OPENER_SUITE, TheLaunchersExitStatusSaysWhetherTheDesktopOpenedIt)
{
    const QString file = QStringLiteral("/tmp/Итоговая таблица 2026.xlsx");
    const struct
    {
        int status;
        bool opened;
    } cases[] = {{0, true}, {3, false}, {4, false}};
    for (const auto &c : cases) {
        TFakeLauncher launcher(c.status);
        TDesktopUrlOpener opener;
        EXPECT_EQ(opener.OpenUrl(QUrl::fromLocalFile(file)), c.opened) << "exit status " << c.status;
        EXPECT_EQ(launcher.Handed(), file);
    }
    TFakeLauncher launcher(0);
    TDesktopUrlOpener opener;
    EXPECT_TRUE(opener.OpenUrl(QUrl(QStringLiteral("https://example.org/game?id=5&q=%D0%B0"))));
    EXPECT_EQ(launcher.Handed(), QStringLiteral("https://example.org/game?id=5&q=%D0%B0"));
}

TEST(URL_OPENER_SUITE, NoLauncherOpensNothing)
{
    TDesktopUrlOpener opener(QStringLiteral("/nonexistent/xdg-open"));
    EXPECT_FALSE(opener.OpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/a.xlsx"))));
}

// A launcher that runs the program it found in the foreground has opened the file; it is left
// running.
TEST(URL_OPENER_SUITE, ALauncherStillRunningAfterTheWaitHasOpenedTheFile)
{
    TFakeLauncher launcher(3, 700);
    TDesktopUrlOpener opener(QStringLiteral("xdg-open"), 100);
    EXPECT_TRUE(opener.OpenUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/a.xlsx"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.Handed() == QLatin1String("/tmp/a.xlsx"); }, 5000));
}
