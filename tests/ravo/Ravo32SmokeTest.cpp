// Starts the real program offscreen with a game file on the command line and stops it as a
// desktop session does at logout.

#include "tests/support/gui/OffscreenProgram.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(Ravo32SmokeTest, StartsWithAGameFileAndClosesCleanlyOnSigterm)
{
    QTemporaryDir tmp;
    const QString game = tmp.filePath(QStringLiteral("game.cgk"));
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a game");
    file.close();

    TOffscreenProgram ravo(QStringLiteral(RAVO32_BINARY), tmp, {QStringLiteral("--open"), game});
    ASSERT_TRUE(ravo.RunsWithConfig(QStringLiteral("Ravo32")));
    // A write past the file-size limit fails as a write instead of ending the program.
    EXPECT_TRUE(ravo.IgnoresSignal(SIGXFSZ));
    EXPECT_TRUE(ravo.StopsCleanly());
    // The close handler ran: settings and window geometry are kept for the next start.
    const QString config = ravo.ConfigFolder(QStringLiteral("Ravo32"));
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("settings.xml")));
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("windows.xml")));
}
