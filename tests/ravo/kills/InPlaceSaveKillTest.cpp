// The window's save of a game whose folder takes no new file, killed at random moments: the game
// file is never left cut, and a copy of the old game that a kill leaves waits in the program's
// folder for the next start.

#include "tests/ravo/support/MainWindowFixture.h"

#include "core/formats/ClassicGameFile.h"
#include "ravo/document/TRavoDocument.h"
#include "tests/support/core/KilledSaves.h"
#include "tests/support/core/TestGames.h"

#include <QTest>

#include <iostream>

namespace {

QByteArray FileImage(const TWWWGameData &game, const QString &path)
{
    return game.SaveFile(path, kFormatNewest) ? ReadFileBytes(path) : QByteArray();
}

class Ravo32SaveKillTest : public MainWindowFixture
{
};

} // namespace

TEST_F(Ravo32SaveKillTest, AKilledSaveInPlaceLeavesTheOldGameOrTheNewOneOrTheOldInItsCopy)
{
    const QString games = m_tmp.filePath(QStringLiteral("games"));
    ASSERT_TRUE(QDir().mkpath(games));
    const QString file = games + QStringLiteral("/game.cgk");
    const std::unique_ptr<TWWWGameData> newGame = MakeLargeGame(QStringLiteral("10"));
    const QByteArray newBytes = FileImage(*newGame, file);
    const QByteArray oldBytes = FileImage(*MakeLargeGame(QStringLiteral("0110")), file);
    ASSERT_FALSE(newBytes.isEmpty());
    ASSERT_FALSE(oldBytes.isEmpty());

    // The scorer has changed the game of the file since it was opened.
    TFormMain &window = Start();
    window.FormShow();
    window.Document().OpenGame(newGame->GetCopy(), {.comment = QStringLiteral("Старт"), .fileName = file});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(CloseToNewFiles(games, m_tmp.path()));

    const auto save = [&window] { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); };
    const TKillTally tally = KillSavesAtRandom({.file = file,
                                                .oldBytes = oldBytes,
                                                .newBytes = newBytes,
                                                .keepFolder = ConfigFolder(),
                                                .suffix = QStringLiteral("cgk"),
                                                .start = [&save] { return StartSaveInChild(save); },
                                                .awaitSaved = ChildEndedWell},
                                               40);
    std::cout << "[   KILLS  ] " << tally.Text() << '\n';
    EXPECT_TRUE(tally.faults.isEmpty()) << tally.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(tally.Kills(), 40);
    EXPECT_GT(tally.WhileTheCopyStood(), 0);
    QFile::setPermissions(games, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
