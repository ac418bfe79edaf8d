// Starts the real program offscreen with a game file on the command line and stops it as a
// desktop session does at logout.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Waits until the condition holds or about ten seconds have passed.
bool WaitFor(const std::function<bool()> &condition)
{
    for (int round = 0; round < 100 && !condition(); ++round)
        QTest::qWait(100);
    return condition();
}

} // namespace

TEST(Ravo32SmokeTest, StartsWithAGameFileAndClosesCleanlyOnSigterm)
{
    QTemporaryDir tmp;
    const QString game = tmp.filePath(QStringLiteral("game.cgk"));
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a game");
    file.close();

    QProcess ravo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), tmp.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
    ravo.setProcessEnvironment(environment);
    ravo.start(QStringLiteral(RAVO32_BINARY), {QStringLiteral("--open"), game});
    ASSERT_TRUE(ravo.waitForStarted());

    const QString config = tmp.filePath(QStringLiteral("data/ravo/config/Ravo32/"));
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(config).isDir(); }));
    QTest::qWait(500);
    EXPECT_EQ(ravo.state(), QProcess::Running);
    ravo.terminate();
    ASSERT_TRUE(ravo.waitForFinished(15000));
    EXPECT_EQ(ravo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ravo.exitCode(), 0);
    // The close handler ran: settings and window geometry are kept for the next start.
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("settings.xml")));
    EXPECT_TRUE(QFileInfo::exists(config + QStringLiteral("windows.xml")));
}
