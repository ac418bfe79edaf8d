// Starts the real program offscreen with a leader game on the command line and stops it as a
// desktop session does at logout.

#include "TestLeaderGames.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(RavoLeader32SmokeTest, StartsWithAGameFileAndClosesCleanlyOnSigterm)
{
    QTemporaryDir tmp;
    const QString game = tmp.filePath(QStringLiteral("game.cgkl"));
    ASSERT_TRUE(MakeLeaderGame({{QStringLiteral("Тема")}}, {{QStringLiteral("Команда")}})->SaveFile(game));

    QProcess leader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
    leader.setProcessEnvironment(environment);
    leader.start(QStringLiteral(LEADER_BINARY), {QStringLiteral("--open"), game});
    ASSERT_TRUE(leader.waitForStarted());

    const QString config = tmp.filePath(QStringLiteral("data/ravo/config/RavoLeader32/"));
    for (int round = 0; round < 100 && !QFileInfo(config).isDir(); ++round)
        QTest::qWait(100);
    ASSERT_TRUE(QFileInfo(config).isDir());
    QTest::qWait(500);
    EXPECT_EQ(leader.state(), QProcess::Running);
    leader.terminate();
    ASSERT_TRUE(leader.waitForFinished(15000));
    EXPECT_EQ(leader.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(leader.exitCode(), 0);
    // The close handler ran: settings and window geometry are kept for the next start.
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("leader-settings.xml")));
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("leader-windows.xml")));
}
