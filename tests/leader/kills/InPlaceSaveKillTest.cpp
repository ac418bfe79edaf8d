// RavoLeader32's save of a game whose folder takes no new file, killed at random moments: the game
// file is never left cut, and a copy of the old game that a kill leaves waits in the program's
// folder for the next start.

#include "tests/leader/support/LeaderWindowFixture.h"

#include "tests/support/gui/KilledWindowSaves.h"

namespace {

// Two megabytes of answers of 200 teams and their leaders over a thousand themes, taken where
// pattern says, so that two games differ all through their files and a kill lands in the middle
// of writing one.
std::unique_ptr<TFLGameData> LargeLeaderGame(const QString &pattern)
{
    std::vector<TLeaderThemeSpec> themes;
    for (int theme = 0; theme < 1000; ++theme)
        themes.push_back({QStringLiteral("Тема %1").arg(theme)});
    std::vector<TLeaderTeamSpec> teams;
    for (int team = 0; team < 200; ++team)
        teams.push_back({QStringLiteral("Команда %1").arg(team), QStringList(1000, pattern), QStringList(1000, pattern),
                         QStringLiteral("Лидер %1").arg(team)});
    auto game = MakeLeaderGame(themes, teams);
    game->SetLeaderOn(true);
    return game;
}

QByteArray FileImage(const TFLGameData &game, const QString &path)
{
    return game.SaveFile(path) ? ReadFileBytes(path) : QByteArray();
}

class RavoLeader32SaveKillTest : public LeaderWindowFixture
{
};

} // namespace

TEST_F(RavoLeader32SaveKillTest, AKilledSaveInPlaceLeavesTheOldGameOrTheNewOneOrTheOldInItsCopy)
{
    const QString games = m_tmp.filePath(QStringLiteral("games"));
    ASSERT_TRUE(QDir().mkpath(games));
    const QString file = games + QStringLiteral("/game.cgkl");
    const std::unique_ptr<TFLGameData> newGame = LargeLeaderGame(QStringLiteral("+-0+-"));
    const QByteArray newBytes = FileImage(*newGame, file);
    const QByteArray oldBytes = FileImage(*LargeLeaderGame(QStringLiteral("0+-0+")), file);
    ASSERT_FALSE(newBytes.isEmpty());
    ASSERT_FALSE(oldBytes.isEmpty());

    // The scorer has changed the game of the file since it was opened.
    Leader::TFormLeaderMain &window = Start();
    window.Document().OpenGame(newGame->GetCopy(), {.comment = QStringLiteral("Старт"), .fileName = file});
    window.show();
    Activate();
    ASSERT_TRUE(CloseToNewFiles(games, m_tmp.path()));

    const TKilledSave save{.file = file,
                           .oldBytes = oldBytes,
                           .newBytes = newBytes,
                           .keepFolder = ConfigFolder(),
                           .suffix = QStringLiteral("cgkl")};
    ExpectEveryKillLeftAWholeGame(KillWindowSavesAtRandom(window, save, 40), 40);
    QFile::setPermissions(games, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
