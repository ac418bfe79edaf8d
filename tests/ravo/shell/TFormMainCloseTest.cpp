/*
 * Drives the main window through closing and through starting with arguments, to check which save
 * questions a close asks and what a start opens. Each test gets a window from the fixture with
 * Start or Restart. It fills the game through the document's CommitEdit or through a reader set on
 * the fixture. It then closes with prompter answers queued in advance and counts the questions,
 * the messages and the runs of each save command. The save commands are stubs: a run only counts
 * itself and may mark the history step saved to file (StepSaved) or on the server (StepSaved2).
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/model/RavoWWWUnit.h"
#include "core/settings/CommandLine.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"

#include <QSpinBox>

using namespace Ravo;

using namespace RavoPlatform;

namespace {

// The game's state before the close, as the history records it.
enum class TSaved { Nowhere, ToFile, OnServerThenChanged, OnServerThenSavedToFile };

// Builds the team through the game's own factory and then hands ownership to the game; only the
// team name is set.
void AddTeam(TWWWGameData &game, const QString &name)
{
    std::unique_ptr<TTeamData> team = game.CreateTeamData();
    team->Team = name;
    game.AddTeam(std::move(team));
}

class TFormMainCloseTest : public MainWindowFixture
{
protected:
    // Save handlers that mark the step saved, or do nothing as a cancelled Save As.
    void BindSaves(TFormMain &window, bool fileSaves, bool serverSaves)
    {
        // A false fileSaves leaves the step unsaved, as a cancelled Save As would, so a close that
        // depends on it must stay open.
        window.BindCommand(window.Actions().ActSaveFile, [this, &window, fileSaves] {
            ++m_fileSaves;
            if (fileSaves)
                window.History().StepSaved();
        });
        // A false serverSaves plays a failed upload: the run is counted, but the step never gets
        // the server mark.
        window.BindCommand(window.Actions().ActSaveOnline, [this, &window, serverSaves] {
            ++m_serverSaves;
            if (serverSaves)
                window.History().StepSaved2();
        });
    }
    // For the two server states the server mark goes on the registration step and a second commit
    // follows, so the server copy is one step behind. OnServerThenSavedToFile then marks that
    // newer step saved to file, which leaves only the server copy outdated.
    void Prepare(TFormMain &window, bool teams, TSaved saved)
    {
        // The test owns this game and changes it freely; the window's game changes only when
        // CommitEdit takes it.
        const std::unique_ptr<TWWWGameData> game = window.Document().GameCopy();
        if (teams)
            AddTeam(*game, QStringLiteral("Знатоки"));
        TUndoRedo &history = window.History();
        window.Document().CommitEdit(*game, QStringLiteral("Регистрация"));
        if (saved == TSaved::OnServerThenChanged || saved == TSaved::OnServerThenSavedToFile) {
            history.StepSaved2();
            window.Document().CommitEdit(*game, QStringLiteral("Ввод"));
        }
        if (saved == TSaved::ToFile || saved == TSaved::OnServerThenSavedToFile)
            history.StepSaved();
    }

    int m_fileSaves = 0;
    int m_serverSaves = 0;
};

} // namespace

TEST_F(TFormMainCloseTest, SaveQuestionsAtClose)
{
    // questions is how many save questions the prompter was asked, closed is what Close returns,
    // and the two run counts say how often each stubbed save ran.
    struct Case
    {
        const char *what;
        bool teams;
        TSaved saved;
        std::deque<RavoPlatform::TAnswer> answers;
        bool fileSaves;
        bool serverSaves;
        int questions;
        bool closed;
        int fileSaveRuns;
        int serverSaveRuns;
    };
    const TAnswer Y = TAnswer::Yes, N = TAnswer::No, C = TAnswer::Cancel;
    // A game without teams is not offered for saving at all. One outdated copy asks one question.
    // When both copies are outdated, the file question comes first and the server question second,
    // so "No then Cancel" stops at the server question without any save, and "Yes and Yes" runs
    // each save once.
    const std::vector<Case> cases{
        {"no team", false, TSaved::Nowhere, {}, true, true, 0, true, 0, 0},
        {"saved to file", true, TSaved::ToFile, {}, true, true, 0, true, 0, 0},
        {"unsaved, No", true, TSaved::Nowhere, {N}, true, true, 1, true, 0, 0},
        {"unsaved, Cancel", true, TSaved::Nowhere, {C}, true, true, 1, false, 0, 0},
        {"unsaved, Yes and saved", true, TSaved::Nowhere, {Y}, true, true, 1, true, 1, 0},
        {"unsaved, Yes, Save As cancelled", true, TSaved::Nowhere, {Y}, false, true, 1, false, 1, 0},
        {"server copy outdated, Yes and saved", true, TSaved::OnServerThenSavedToFile, {Y}, true, true, 1, true, 0, 1},
        {"server copy outdated, Yes, failed", true, TSaved::OnServerThenSavedToFile, {Y}, true, false, 1, false, 0, 1},
        {"both outdated, No then Cancel", true, TSaved::OnServerThenChanged, {N, C}, true, true, 2, false, 0, 0},
        {"both outdated, Yes and Yes", true, TSaved::OnServerThenChanged, {Y, Y}, true, true, 2, true, 1, 1},
    };
    for (const Case &c : cases) {
        // The counters and the recorded questions outlive the window, so each case clears them
        // before Restart hands out a new window.
        m_fileSaves = m_serverSaves = 0;
        m_prompter.questions.clear();
        TFormMain &window = Restart();
        BindSaves(window, c.fileSaves, c.serverSaves);
        Prepare(window, c.teams, c.saved);
        m_prompter.answers = c.answers;
        EXPECT_EQ(Close(), c.closed) << c.what;
        EXPECT_EQ(m_prompter.questions.size(), c.questions) << c.what;
        EXPECT_EQ(m_fileSaves, c.fileSaveRuns) << c.what;
        EXPECT_EQ(m_serverSaves, c.serverSaveRuns) << c.what;
    }
}

// Registering an unofficial team while only official teams are shown leaves the view empty, yet
// the close still asks once, so the check must count all teams and not only the shown ones.
TEST_F(TFormMainCloseTest, TeamsFilteredOutOfTheViewAreStillOfferedForSaving)
{
    TFormMain &window = Start();
    const std::unique_ptr<TWWWGameData> game = window.Document().GameCopy();
    AddTeam(*game, QStringLiteral("Вне зачета"));
    game->GetTeamDataAll(0)->Official = false;
    window.Document().SetOfficialOnly(true);
    window.Document().CommitEdit(*game, QStringLiteral("Регистрация"));
    // Makes sure the team really is out of the view before the close is judged.
    ASSERT_EQ(window.Game().GetQT(), 0);
    m_prompter.answers = {TAnswer::Cancel};
    EXPECT_FALSE(Close());
    EXPECT_EQ(m_prompter.questions.size(), 1);
}

namespace {

// Each test starts with an existing game.cgk in the temporary folder, because a path that does not
// exist is reported before any reading is done.
class TCommandLineOpenTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_game = m_tmp.filePath(QStringLiteral("game.cgk"));
        QFile file(m_game);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("game");
    }
    // Reads the game file as a game of two teams and 12 questions; false when told to fail.
    TFormMain &StartWith(const QStringList &arguments, bool readable)
    {
        m_reader = [readable](TWWWGameData &game, const QString &, QString *) {
            if (!readable)
                return false;
            game.AddTour(12, QStringLiteral("Тур 1"));
            AddTeam(game, QStringLiteral("Знатоки"));
            AddTeam(game, QStringLiteral("Эрудиты"));
            return true;
        };
        // The reader is set before Start because the window opens the file given on the command
        // line while it starts.
        TFormMain &window = Start(arguments);
        window.FormShow();
        return window;
    }

    QString m_game;
};

} // namespace

// A bare path without the open switch is ignored: the game has no teams, there is no file name and
// no message, and the splash shows once.
TEST_F(TCommandLineOpenTest, NoSwitchOpensNothing)
{
    TFormMain &window = StartWith({m_game}, true);
    EXPECT_EQ(window.Game().GetQTAll(), 0);
    EXPECT_TRUE(window.Document().FileName().isEmpty());
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_EQ(m_splashes, 1);
}

TEST_F(TCommandLineOpenTest, GoodFileBecomesTheSavedCurrentGame)
{
    TFormMain &window = StartWith({RavoCommandLine::OpenSwitch, m_game}, true);
    EXPECT_EQ(window.Game().GetQTAll(), 2);
    EXPECT_EQ(window.Document().FileName(), m_game);
    EXPECT_TRUE(window.History().IsLastStepSaved());
    EXPECT_EQ(window.History().GetStepCount(), 1);
    // The last question follows the 12-question tour the reader added, and the ribbon's question
    // spin box shows the same 12.
    EXPECT_EQ(window.Document().LastQuestion(), 12);
    EXPECT_EQ(window.Ribbon().EnterQ->value(), 12);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    // Nothing to save: the close asks nothing.
    EXPECT_TRUE(Close());
    EXPECT_TRUE(m_prompter.questions.isEmpty());
}

// Each case expects one message that starts with the reason and ends with the path, an empty game,
// no file name and no history steps.
TEST_F(TCommandLineOpenTest, MissingOrUnreadableFileIsReportedAndKeepsTheEmptyGameWithoutAFileName)
{
    struct Case
    {
        const char *what;
        QString file;
        bool readable;
        const char *messageStart;
    };
    const Case cases[] = {
        {"missing", m_tmp.filePath(QStringLiteral("none.cgk")), true, "Файл не существует"},
        {"unreadable", m_game, false, "Не удалось прочитать игру из файла"},
    };
    for (const Case &c : cases) {
        m_prompter.messages.clear();
        // Drops the previous case's window so that StartWith builds a new one with this case's
        // reader.
        m_window.reset();
        TFormMain &window = StartWith({RavoCommandLine::OpenSwitch, c.file}, c.readable);
        ASSERT_EQ(m_prompter.messages.size(), 1) << c.what;
        EXPECT_TRUE(m_prompter.messages.first().startsWith(QString::fromUtf8(c.messageStart))) << c.what;
        EXPECT_TRUE(m_prompter.messages.first().endsWith(c.file)) << c.what;
        EXPECT_EQ(window.Game().GetQTAll(), 0) << c.what;
        EXPECT_TRUE(window.Document().FileName().isEmpty()) << c.what;
        EXPECT_EQ(window.History().GetStepCount(), 0) << c.what;
    }
}

// With the automation switch the path after it is not opened; the window stays hidden and shows no
// splash.
TEST_F(TCommandLineOpenTest, AutomationSwitchStartsHiddenWithoutSplashOrFile)
{
    TFormMain &window = StartWith({RavoCommandLine::AutomationSwitch, m_game}, true);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(m_splashes, 0);
    EXPECT_EQ(window.Game().GetQTAll(), 0);
}

TEST_F(TCommandLineOpenTest, TeamIdsOfKeyValueListsInOlderFilesAreRead)
{
    // Whatever an earlier window of this test program set: the window sets the key itself.
    SetIdKey(QString());
    // Opens a file from the test data directory whose team ids are stored as key-value lists.
    TFormMain &window = Start({RavoCommandLine::OpenSwitch, QStringLiteral(RAVO_TEST_DATA_DIR "/classic/gen8.cgk")});
    window.FormShow();
    ASSERT_EQ(window.Game().GetQTAll(), 3);
    EXPECT_EQ(window.Game().GetTeamDataAll(0)->m_id, QStringLiteral("1001"));
    EXPECT_EQ(window.Game().GetTeamDataAll(1)->m_id, QStringLiteral("2002"));
}
