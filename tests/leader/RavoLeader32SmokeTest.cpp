// Starts the real program offscreen with a leader game on the command line and stops it as a
// desktop session does at logout.

#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/OffscreenProgram.h"

#include <gtest/gtest.h>

TEST(RavoLeader32SmokeTest, StartsWithAGameFileAndClosesCleanlyOnSigterm)
{
    QTemporaryDir tmp;
    const QString game = tmp.filePath(QStringLiteral("game.cgkl"));
    ASSERT_TRUE(MakeLeaderGame({{QStringLiteral("Тема")}}, {{QStringLiteral("Команда")}})->SaveFile(game));

    TOffscreenProgram leader(QStringLiteral(LEADER_BINARY), tmp, {QStringLiteral("--open"), game});
    ASSERT_TRUE(leader.RunsWithConfig(QStringLiteral("RavoLeader32")));
    // A write past the file-size limit fails as a write instead of ending the program.
    EXPECT_TRUE(leader.IgnoresSignal(SIGXFSZ));
    EXPECT_TRUE(leader.StopsCleanly());
    // The close handler ran: settings and window geometry are kept for the next start.
    const QString config = leader.ConfigFolder(QStringLiteral("RavoLeader32"));
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("leader-settings.xml")));
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("leader-windows.xml")));
}
