// The window's save of a game whose folder takes no new file, killed at random moments: the game
// file is never left cut, and a copy of the old game that a kill leaves waits in the program's
// folder for the next start.

#include "tests/ravo/support/MainWindowFixture.h"

#include "core/formats/ClassicGameFile.h"
#include "ravo/document/TRavoDocument.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/KilledWindowSaves.h"

#include <QTest>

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

    const TKilledSave save{.file = file,
                           .oldBytes = oldBytes,
                           .newBytes = newBytes,
                           .keepFolder = ConfigFolder(),
                           .suffix = QStringLiteral("cgk")};
    ExpectEveryKillLeftAWholeGame(KillWindowSavesAtRandom(window, save, 40), 40);
    QFile::setPermissions(games, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
