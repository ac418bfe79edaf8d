// Starts the real program offscreen with a leader game on the command line and stops it as a
// desktop session does at logout.

#include "tests/support/core/TestGames.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/OffscreenProgram.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// The save question of the first stop is up and nobody answers it: the second stop ends the
// program through its close all the same, the settings written and the game that was never saved
// (the teams of a classic game, saved nowhere yet) in the recovery file that the log names.
TEST(RavoLeader32SmokeTest, ASecondStopEndsThroughTheCloseAndKeepsTheUnsavedGameInTheRecoveryFile)
{
    const struct
    {
        int first;
        int second;
    } cases[] = {{SIGTERM, SIGTERM}, {SIGHUP, SIGINT}, {SIGINT, SIGHUP}};
    // Each case is a program of its own, stopped at the same time as the others.
    std::vector<std::unique_ptr<QTemporaryDir>> homes;
    std::vector<std::unique_ptr<TOffscreenProgram>> programs;
    std::vector<TOffscreenProgram::TTwoStops> stops;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.second);
        QTemporaryDir &tmp = *homes.emplace_back(std::make_unique<QTemporaryDir>());
        const QString game = tmp.filePath(QStringLiteral("teams.cgk"));
        ASSERT_TRUE(MakeGame({3}, {QStringLiteral("110"), QStringLiteral("011")})->SaveFile(game, 0));
        TOffscreenProgram &leader = *programs.emplace_back(
            std::make_unique<TOffscreenProgram>(QStringLiteral(LEADER_BINARY), tmp, QStringList{QStringLiteral("--open"), game}));
        ASSERT_TRUE(leader.RunsWithConfig(QStringLiteral("RavoLeader32")));
        stops.push_back({&leader, c.first, c.second});
    }
    EXPECT_TRUE(TOffscreenProgram::StopCleanlyWhenStoppedTwice(stops));

    for (const TOffscreenProgram::TTwoStops &stop : stops) {
        SCOPED_TRACE(stop.second);
        TOffscreenProgram &leader = *stop.program;
        const QString config = leader.ConfigFolder(QStringLiteral("RavoLeader32"));
        EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("leader-settings.xml")));
        EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("leader-windows.xml")));
        const QString recovery = config + QStringLiteral("recovery.cgkl");
        TFLGameData kept;
        ASSERT_TRUE(kept.OpenFile(recovery));
        EXPECT_EQ(kept.GetQTAll(), 2);
        EXPECT_TRUE(QString::fromLocal8Bit(leader.process.readAllStandardError()).contains(recovery));
        leader.process.kill();
        leader.process.waitForFinished();
    }
}

// A game left at an earlier stop and kept for the next start is never written over: the question
// about it is up when both stops come, and the game shown goes to the next recovery file.
TEST(RavoLeader32SmokeTest, ASecondStopNeverWritesOverAKeptLeftover)
{
    QTemporaryDir tmp;
    const QString game = tmp.filePath(QStringLiteral("teams.cgk"));
    ASSERT_TRUE(MakeGame({3}, {QStringLiteral("110"), QStringLiteral("011")})->SaveFile(game, 0));
    const QString config = tmp.filePath(QStringLiteral("data/ravo/config/RavoLeader32/"));
    ASSERT_TRUE(QDir().mkpath(config));
    const QString kept = config + QStringLiteral("recovery.cgkl");
    ASSERT_TRUE(MakeLeaderGame({{QStringLiteral("Тема")}}, {{QStringLiteral("Прежняя")}})->SaveFile(kept));
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    const QByteArray keptBytes = keptFile.readAll();
    keptFile.close();

    TOffscreenProgram leader(QStringLiteral(LEADER_BINARY), tmp, {QStringLiteral("--open"), game});
    ASSERT_TRUE(leader.RunsWithConfig(QStringLiteral("RavoLeader32")));
    EXPECT_TRUE(TOffscreenProgram::StopCleanlyWhenStoppedTwice({{&leader, SIGTERM, SIGTERM}}));

    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), keptBytes);
    const QString next = config + QStringLiteral("recovery-2.cgkl");
    TFLGameData written;
    ASSERT_TRUE(written.OpenFile(next));
    EXPECT_EQ(written.GetQTAll(), 2);
    EXPECT_TRUE(QString::fromLocal8Bit(leader.process.readAllStandardError()).contains(next));
}
