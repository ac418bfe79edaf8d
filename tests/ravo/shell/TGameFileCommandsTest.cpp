/*
 * Exercises the main window's game-file commands (Open, Save, Save As, join through ActMix, and
 * New) by scripting the fixture's file chooser and prompter, or Qt's real dialogs when
 * m_realDialogs is set. Each case loads a known game into a fresh window through StartWith.
 * StartWith names the document's file previous.cgk in format 1 and clears the recorded prompts, so
 * later checks on file name, format, history steps and saved marker compare against that one
 * start. Helpers put input files into the fixture's temporary folder as raw bytes, copied
 * fixtures, saved games or a leader game. Tests then assert on the messages and questions
 * recorded, the resulting game's teams and answers, and the files written.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "tests/support/gui/RealDialogs.h"

#include "core/document/TUndoRedo.h"
#include "core/model/RavoFLUnit.h"
#include "core/settings/TKelSettings.h"
#include "core/settings/TSuggestRavoData.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TGameFileCommands.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/TestGames.h"

#include <QSpinBox>

using namespace Ravo;

using namespace RavoPlatform;

namespace {

// The file name StartWith gives every started document; checks that expect the file to be left
// alone compare against Path(Previous).
const QString Previous = QStringLiteral("previous.cgk");

// Builds one character per question over all questions, '1' where the team answered, so a team
// that took the first and third of four questions gives "1010". Tests use it to compare answers
// after a read-back or a join.
QString Answers(const TWWWGameData &game, quint16 team)
{
    QString answers;
    const TWWWTeamData *data = game.WWWTeamAll(team);
    for (quint16 q = 0; q < game.GetQQAll(); ++q)
        answers += data->GetQuestAll(q) ? QLatin1Char('1') : QLatin1Char('0');
    return answers;
}

class TGameFileCommandsTest : public MainWindowFixture
{
protected:
    // Every file a case writes, copies or expects lives in the fixture's temporary folder, so
    // cases cannot see each other's leftovers from outside it.
    QString Path(const QString &name) const { return m_tmp.filePath(name); }
    // A failed open only records a non-fatal expectation; the path is returned either way, so the
    // case still runs and fails on its own checks.
    QString WriteBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return Path(name);
    }
    // The copy may carry a different name and extension case than the fixture, as autumn.CGK from
    // gen10.cgk, to test extension matching.
    QString CopyFixture(const QString &fixture, const QString &name) const
    {
        QFile::copy(QStringLiteral(RAVO_TEST_DATA_DIR "/classic/") + fixture, Path(name));
        return Path(name);
    }
    // Writes with format argument 0, the format the open command reports for a .cgk it reads.
    QString WriteGame(const QString &name, const TWWWGameData &game) const
    {
        EXPECT_TRUE(game.SaveFile(Path(name), 0));
        return Path(name);
    }
    // A leader game of two grouped teams with answers, saved as name.
    QString WriteLeaderGame(const QString &name) const
    {
        // One theme and two groups; each of the two teams goes into its own group and gets an
        // answer to the theme's first question, so the file carries answers that the open command
        // must drop.
        TFLGameData game;
        game.AddTheme(std::make_unique<TFLThemeData>(QStringLiteral("Кино"), 1, false));
        for (const char *group : {"Высшая", "Первая"})
            game.AddGroup(std::make_unique<TGroupData>(QString::fromUtf8(group)));
        for (quint16 t = 0; t < 2; ++t) {
            auto team = std::make_unique<TFLTeamData>(&game);
            team->Team = QStringLiteral("Лидеры %1").arg(t + 1);
            team->SetGroup(game.GetGroup(t));
            game.AddTeam(std::move(team));
            game.FLTeamAll(t)->GetTeamTheme(0)->Quest[0] = 1;
        }
        EXPECT_TRUE(game.SaveFile(Path(name)));
        return Path(name);
    }
    // A shown game with a file of its own; a saved one goes without a question.
    TFormMain &StartWith(const TWWWGameData &game, bool saved = true)
    {
        TFormMain &window = Restart();
        window.FormShow();
        // A copy is opened, so the caller's game stays unchanged and can start the next case too.
        window.Document().OpenGame(game.GetCopy(), {.comment = QStringLiteral("Старт"), .savedToFile = saved});
        // The first call changes only the name and keeps the current format; the second keeps that
        // name and sets format 1, so every case starts from previous.cgk in format 1.
        window.Document().SetFile(Path(Previous), window.Document().FileFormat());
        window.Document().SetFile(window.Document().FileName(), 1);
        // Clears what opening recorded, so the counts checked later see only the command under
        // test.
        m_prompter.messages.clear();
        m_prompter.questions.clear();
        return window;
    }
    // Four teams over one tour, so a window whose game was not replaced still reports four teams.
    static std::unique_ptr<TWWWGameData> FourTeams() { return MakeGame({2}, {"10", "01", "11", "00"}); }
};

} // namespace

TEST_F(TGameFileCommandsTest, OpenChoosesTheReaderByTheExtension)
{
    const QString w3w = QStringLiteral(
        "<game name=\"Cup\" date=\"05.03.2021\" questions=\"6\"><groups><group name=\"A\"/></groups><teams>"
        "<team name=\"Alpha\" town=\"Tver\" captain=\"\" number=\"1\" group=\"1\"><answers>3</answers></team>"
        "</teams></game>");
    // One row per chosen file: what the window should hold afterwards and, for a refusal, the
    // message's first words and last line.
    struct Case
    {
        const char *what;
        QString file;
        int teams; // -1: the previous game stays
        int groups;
        bool saved;
        bool withFileName;
        const char *message;
        const char *reason; // the message's last line
    };
    const char *const unread = "Не удалось прочитать игру из файла";
    const char *const notImported = "Не удалось импортировать игру из файла";
    const Case cases[] = {
        {"game file, upper-case extension", CopyFixture(QStringLiteral("gen10.cgk"), QStringLiteral("autumn.CGK")), 3,
         2, true, true, nullptr, nullptr},
        {"unreadable game file", WriteBytes(QStringLiteral("bad.cgk"), "not a game"), -1, 0, true, true, unread,
         "Причина: это файл другого вида."},
        {"question table", CopyFixture(QStringLiteral("rating.csv"), QStringLiteral("table.csv")), 2, 0, false, false,
         nullptr, nullptr},
        {"broken question table", WriteBytes(QStringLiteral("bad.csv"), "a;b;c;d;1\n1;A;X;1;1\n"), -1, 0, true, true,
         notImported, "Причина: файл поврежден."},
        {"missing question table", Path(QStringLiteral("missing.csv")), -1, 0, true, true, notImported,
         "Причина: такого файла нет."},
        {"JWizard file", WriteBytes(QStringLiteral("cup.w3w"), w3w.toUtf8()), 1, 1, false, false, nullptr, nullptr},
        {"broken JWizard file", WriteBytes(QStringLiteral("bad.w3w"), "<game/>"), -1, 0, true, true, notImported,
         "Причина: файл поврежден."},
        {"JWizard file of another kind", WriteBytes(QStringLiteral("text.w3w"), "game"), -1, 0, true, true, notImported,
         "Причина: это файл другого вида."},
        {"teams of a leader game", WriteLeaderGame(QStringLiteral("leader.cgkl")), 2, 2, false, false, nullptr,
         nullptr},
        {"another extension", WriteBytes(QStringLiteral("notes.txt"), "text"), -1, 0, true, true, nullptr, nullptr},
    };
    // StartWith restarts the window for each case, so no case inherits the previous case's game or
    // history.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TFormMain &window = StartWith(*FourTeams());
        m_chooser.Choose(c.file);
        window.Actions().ActOpenFile->trigger();
        EXPECT_TRUE(m_prompter.questions.isEmpty());
        // A fatal assertion, so messages.first() below is only read when one message exists.
        ASSERT_EQ(m_prompter.messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(m_prompter.messages.first().startsWith(QString::fromUtf8(c.message)));
            // The message's second line is the chosen file's full path.
            EXPECT_EQ(m_prompter.messages.first().split(QLatin1Char('\n')).value(1), c.file);
            EXPECT_EQ(m_prompter.messages.first().split(QLatin1Char('\n')).constLast().toStdString(), c.reason);
        }
        // A .cgk that opens keeps its name and gets format 0; imports (.csv, .w3w, leader teams)
        // leave no file name, format 1 and an unsaved step; refusals and ignored extensions keep
        // previous.cgk in format 1.
        const bool opened = c.teams >= 0;
        EXPECT_EQ(window.Game().GetQTAll(), opened ? c.teams : 4);
        // The history holds one step whether the file opened or not.
        EXPECT_EQ(window.History().GetStepCount(), 1);
        EXPECT_EQ(window.History().IsLastStepSaved(), c.saved);
        const QString fileName = !opened ? Path(Previous) : c.withFileName ? c.file : QString();
        EXPECT_EQ(window.Document().FileName(), fileName);
        EXPECT_EQ(window.Document().FileFormat(), opened && c.withFileName ? 0 : 1);
        if (opened) {
            EXPECT_EQ(window.Game().GetGroupsCount(), c.groups);
        }
    }
    // Requests pile up across cases, and the first one is enough to check the filter, which offers
    // cgk, cgkl, w3w and csv in that order.
    const TFileRequest &request = m_chooser.requests.first();
    EXPECT_EQ(request.filters.first().extensions,
              QStringList({QStringLiteral("cgk"), QStringLiteral("cgkl"), QStringLiteral("w3w"), QStringLiteral("csv")}));
}

TEST_F(TGameFileCommandsTest, LeaderGameGivesTeamsAndGroupsWithoutAnswers)
{
    TFormMain &window = StartWith(*FourTeams());
    // The leader game is the one WriteLeaderGame builds: two teams in two groups, each with an
    // answer.
    m_chooser.Choose(WriteLeaderGame(QStringLiteral("leader.cgkl")));
    window.Actions().ActOpenFile->trigger();
    ASSERT_EQ(window.Game().GetQTAll(), 2);
    // No questions come over, so the answers in the leader file are dropped.
    EXPECT_EQ(window.Game().GetQQAll(), 0);
    EXPECT_EQ(window.Game().GetTeamDataAll(1)->Team, QStringLiteral("Лидеры 2"));
    EXPECT_EQ(window.Game().GetTeamDataAll(1)->GetGroup()->GetName(), QStringLiteral("Первая"));
}

TEST_F(TGameFileCommandsTest, PlainSaveWritesTheFormatOfTheLastSaveAsAndFeedsTheSuggestions)
{
    TFormMain &window = StartWith(*FourTeams(), false);
    // Clearing the name makes the plain save ask for one through Save As.
    window.Document().SetFile(QString(), window.Document().FileFormat());
    const QString file = Path(QStringLiteral("old.cgk"));
    // Filter 2 asks a question before writing; Yes lets the save go on, and the document then
    // reports format 1.
    m_chooser.Choose(file, 2);
    m_prompter.answers = {TAnswer::Yes};
    window.Actions().ActSaveFile->trigger();
    EXPECT_EQ(m_prompter.questions.size(), 1);
    EXPECT_EQ(window.Document().FileName(), file);
    EXPECT_EQ(window.Document().FileFormat(), 1);
    EXPECT_TRUE(window.History().IsLastStepSaved());
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("(") + file + QStringLiteral(")")));

    auto changed = FourTeams();
    changed->GetTeamDataAll(0)->Team = QStringLiteral("Знатоки");
    window.Document().CommitEdit(*changed, QStringLiteral("Правка"));
    window.Actions().ActSaveFile->trigger();
    EXPECT_TRUE(window.History().IsLastStepSaved());
    // The second plain save reuses the name and format without a new request, and its bytes match
    // a format-1 save of the same game.
    EXPECT_EQ(m_chooser.requests.size(), 1);
    const QString reference = Path(QStringLiteral("reference.cgk"));
    ASSERT_TRUE(window.Game().SaveFile(reference, 1));
    QFile written(file), expected(reference);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
    // After the save, the renamed first team is found in the suggestions under C1.
    EXPECT_GE(window.Suggestions().IndexOfTeam(QStringLiteral("Знатоки"), QStringLiteral("C1")), 0);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
}

TEST_F(TGameFileCommandsTest, SaveAsThatWritesNothingLeavesTheGameAsItWas)
{
    // Gives teams ids 100, 101 and so on; the rating export in these cases needs an id on every
    // team.
    auto withIds = [](std::unique_ptr<TWWWGameData> game) {
        for (quint16 t = 0; t < game->GetQTAll(); ++t)
            game->GetTeamDataAll(t)->m_id = QString::number(100 + t);
        return game;
    };
    // The second team loses its id, so the rating export refuses and the message names that team
    // as "T2"(C2).
    auto noSecondId = withIds(MakeGame({2, 2}, {"1010", "0101"}));
    noSecondId->GetTeamDataAll(1)->m_id.clear();
    struct Case
    {
        const char *what;
        std::unique_ptr<TWWWGameData> game;
        // An empty choice stands for a cancelled file dialog.
        std::optional<TFileChoice> choice;
        std::deque<RavoPlatform::TAnswer> answers;
        const char *message;
    };
    const QString file = Path(QStringLiteral("export.csv"));
    const QString unwritable = Path(QStringLiteral("missing/folder/game.cgk"));
    std::vector<Case> cases;
    cases.push_back({"cancelled", FourTeams(), std::nullopt, {}, nullptr});
    cases.push_back({"2009 format declined", FourTeams(), TFileChoice{file, 2}, {TAnswer::No}, nullptr});
    cases.push_back({"team without id", std::move(noSecondId), TFileChoice{file, 3}, {}, "\"T2\"(C2)."});
    // Three tours of 2, 2 and 3 questions; the rating export refuses, and the message names the
    // unequal lengths 2 and 3.
    cases.push_back({"tours of unequal length", withIds(MakeGame({2, 2, 3}, {"1010100"})), TFileChoice{file, 3}, {}, "2 и 3."});
    // The folder does not exist, so writing fails, and the message names the path.
    cases.push_back({"folder missing", FourTeams(), TFileChoice{unwritable, 1}, {}, "missing/folder/game.cgk"});
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        TFormMain &window = StartWith(*c.game, false);
        // Each case queues exactly one choice for the single request Save As makes.
        m_chooser.choices = {c.choice};
        m_prompter.answers = c.answers;
        window.Actions().ActSaveAsFile->trigger();
        ASSERT_EQ(m_prompter.messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(m_prompter.messages.first().contains(QString::fromUtf8(c.message)));
        }
        // export.csv is also checked in the cases that target another path, so no case may leave
        // that file behind.
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(window.History().IsLastStepSaved());
        EXPECT_EQ(window.Document().FileName(), Path(Previous));
        EXPECT_EQ(window.Document().FileFormat(), 1);
    }
}

// Through Qt's own dialogs and boxes: a new game saved in every format (the first by a plain
// save, which asks for a name; the 2009 one after its question), each file read back; then the
// first file opened again, and the save question of a new game answered Yes.
TEST_F(TGameFileCommandsTest, RealDialogsSaveANewGameInEveryFormatAndOpenItAgain)
{
    // With real dialogs, FillFileDialog and PressInMessageBox arrange in advance how the modal
    // boxes will be answered.
    m_realDialogs = true;
    auto game = MakeGame({2, 2}, {"1010", "0101", "1111"});
    for (quint16 t = 0; t < game->GetQTAll(); ++t)
        game->GetTeamDataAll(t)->m_id = QString::number(100 + t);
    TFormMain &window = Start();
    window.FormShow();
    // The game counts as saved on the server but not to a file, so the first plain save still asks
    // for a name.
    window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("Старт"), .savedOnServer = true});
    const auto sameAnswers = [&game](const TWWWGameData &read) {
        ASSERT_EQ(read.GetQTAll(), game->GetQTAll());
        for (quint16 t = 0; t < game->GetQTAll(); ++t)
            EXPECT_EQ(Answers(read, t), Answers(*game, t)) << t;
    };
    struct Case
    {
        QAction *command;
        int filter;
        const char *typed;
        const char *written;
        std::function<bool(TWWWGameData &, const QString &)> read;
    };
    const auto open = [](TWWWGameData &game, const QString &name) { return game.OpenFile(name); };
    const auto import = [](TWWWGameData &game, const QString &name) { return game.ImportFileCSV(name); };
    // Only the base name is typed; the dialog adds the chosen filter's extension, so "rating" with
    // filter 3 becomes rating.csv, which is read back by the CSV import.
    const Case cases[] = {
        {window.Actions().ActSaveFile, 1, "new", "new.cgk", open},
        {window.Actions().ActSaveAsFile, 2, "old", "old.cgk", open},
        {window.Actions().ActSaveAsFile, 3, "rating", "rating.csv", import},
    };
    QStringList questions;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        FillFileDialog(Path(QString::fromUtf8(c.typed)), c.filter);
        // Only filter 2 raises a question. The answer must be arranged before the trigger because
        // the box is modal.
        if (c.filter == 2)
            PressInMessageBox(QMessageBox::Yes, &questions);
        c.command->trigger();
        TWWWGameData read;
        ASSERT_TRUE(c.read(read, Path(QString::fromUtf8(c.written))));
        sameAnswers(read);
    }
    // One question over the three saves, and the CSV export leaves the document on old.cgk, saved.
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(window.Document().FileName(), Path(QStringLiteral("old.cgk")));
    EXPECT_TRUE(window.History().IsLastStepSaved());

    FillFileDialog(Path(QStringLiteral("new.cgk")));
    window.Actions().ActOpenFile->trigger();
    EXPECT_EQ(window.Document().FileName(), Path(QStringLiteral("new.cgk")));
    // Opening a .cgk sets format 0, whichever format it was written in.
    EXPECT_EQ(window.Document().FileFormat(), 0);
    sameAnswers(window.Game());

    // Reloading the game as a server-saved game leaves it without a file copy, so New asks whether
    // to save it first.
    window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("С сервера"), .savedOnServer = true});
    // The Yes answer leads to a file dialog, which must be filled before the click inside the same
    // handler. The typed "before new" is written as before new.cgk.
    WhenModal<QMessageBox>([this, &questions](QMessageBox &box) {
        questions << box.text();
        FillFileDialog(Path(QStringLiteral("before new")));
        box.button(QMessageBox::Yes)->click();
    });
    window.Actions().ActNew->trigger();
    EXPECT_EQ(questions.size(), 2);
    TWWWGameData read;
    ASSERT_TRUE(read.OpenFile(Path(QStringLiteral("before new.cgk"))));
    sameAnswers(read);
    // After the save, New leaves a game with no teams.
    EXPECT_EQ(window.Game().GetQTAll(), 0);
}

TEST_F(TGameFileCommandsTest, RatingExportWritesTheFileButKeepsTheGameFileAndTheUnsavedMarker)
{
    auto game = MakeGame({2, 2}, {"1010", "0101"});
    for (quint16 t = 0; t < game->GetQTAll(); ++t)
        game->GetTeamDataAll(t)->m_id = QString::number(100 + t);
    TFormMain &window = StartWith(*game, false);
    const QString title = window.windowTitle();
    const QString file = Path(QStringLiteral("export.csv"));
    m_chooser.Choose(file, 3);
    window.Actions().ActSaveAsFile->trigger();
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    // The CSV is written, but the game file's name, format, unsaved marker and title all stay as
    // they were.
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_FALSE(window.History().IsLastStepSaved());
    EXPECT_EQ(window.Document().FileName(), Path(Previous));
    EXPECT_EQ(window.Document().FileFormat(), 1);
    EXPECT_EQ(window.windowTitle(), title);
}

TEST_F(TGameFileCommandsTest, JoinRefusalsChangeNothing)
{
    // The current game's first team is out of the official-only view; the check still sees it.
    auto current = MakeGame({2, 2}, {"1010", "0101"});
    // MakeGame({2, 2}, …) gives each team four questions over two tours.
    current->GetTeamDataAll(0)->Official = false;
    // This team differs from the current game's first team only in letter case. The current team
    // is hidden by the official-only view, and the join must still refuse. A second, blank team is
    // added too.
    auto sameTeam = MakeGame({2, 2}, {"1111"});
    sameTeam->GetTeamDataAll(0)->Team = QStringLiteral("t1");
    sameTeam->GetTeamDataAll(0)->Town = QStringLiteral("c1");
    sameTeam->AddTeam(sameTeam->CreateTeamData());
    struct Case
    {
        const char *what;
        QString file;
        const char *message;
    };
    // Refusals: 5 questions against 4; the same 4 questions split 1+3 or as one tour; and a team
    // found in both games.
    const Case cases[] = {
        {"unreadable", WriteBytes(QStringLiteral("bad.cgk"), "not a game"), "Не удалось прочитать"},
        {"question counts differ", WriteGame(QStringLiteral("five.cgk"), *MakeGame({2, 3}, {"11111"})), "разное число вопросов"},
        {"a tour differs", WriteGame(QStringLiteral("tours.cgk"), *MakeGame({1, 3}, {"1111"})), "разные туры"},
        {"tour counts differ", WriteGame(QStringLiteral("one.cgk"), *MakeGame({4}, {"1111"})), "разные туры"},
        {"same team in another letter case", WriteGame(QStringLiteral("same.cgk"), *sameTeam), "обеих играх"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TFormMain &window = StartWith(*current);
        // The view now shows one team, while the game still has two; the checks below use the full
        // count.
        window.Actions().ActOfficialOnly->trigger();
        ASSERT_EQ(window.Game().GetQT(), 1);
        m_chooser.Choose(c.file);
        window.Actions().ActMix->trigger();
        ASSERT_EQ(m_prompter.messages.size(), 1);
        EXPECT_TRUE(m_prompter.messages.first().contains(QString::fromUtf8(c.message)));
        // Each refusal shows one message and leaves both teams and the single history step.
        EXPECT_EQ(window.Game().GetQTAll(), 2);
        EXPECT_EQ(window.History().GetStepCount(), 1);
    }
}

TEST_F(TGameFileCommandsTest, JoinAppendsTheTeamsAfterTheHighestNumberWithTheirAnswers)
{
    auto current = MakeGame({2, 2}, {"1010", "0101"});
    current->SetGameName(QStringLiteral("Кубок"));
    current->SetGamePresenter(QStringLiteral("Иванов"));
    // The highest team number is 5, so the joined teams are numbered 6 and 7, not 3 and 4.
    current->GetTeamDataAll(1)->NTeam = 5;
    current->SetCurTour(2);
    auto other = MakeGame({2, 2}, {"0011", "1100"});
    other->GetTeamDataAll(0)->Team = QStringLiteral("A");
    other->GetTeamDataAll(1)->Team = QStringLiteral("B");
    other->SetGameName(QStringLiteral("Кубок"));
    other->SetGamePresenter(QStringLiteral("Петров"));
    TFormMain &window = StartWith(*current);
    // Automatic counting is off, so the score checked below comes from the join itself.
    window.Document().SetAutoCount(false);
    m_chooser.Choose(WriteGame(QStringLiteral("other.cgk"), *other));
    window.Actions().ActMix->trigger();
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    const TWWWGameData &game = window.Game();
    ASSERT_EQ(game.GetQTAll(), 4);
    EXPECT_EQ(game.GetTeamDataAll(2)->NTeam, 6);
    EXPECT_EQ(game.GetTeamDataAll(3)->NTeam, 7);
    EXPECT_EQ(Answers(game, 2), QStringLiteral("0011"));
    EXPECT_EQ(Answers(game, 3), QStringLiteral("1100"));
    // Counted although automatic counting is off: the second tour is shown.
    EXPECT_EQ(game.GetTeamDataAll(2)->Score, 2);
    EXPECT_EQ(game.GetGameName(), QStringLiteral("Кубок"));
    // Equal game names stay single, while different presenters are joined as current, " / ",
    // other.
    EXPECT_EQ(game.GetGamePresenter(), QStringLiteral("Иванов / Петров"));
    // The join adds one undoable step and marks the game unsaved.
    EXPECT_EQ(window.History().GetStepCount(), 2);
    EXPECT_FALSE(window.History().IsLastStepSaved());
}

// A game without a name, joined or joining, leaves no empty part beside the " / ": the name is
// the other game's, and the caption shows no lone separator.
TEST_F(TGameFileCommandsTest, AJoinWithAGameWithoutANameKeepsTheOtherName)
{
    const struct
    {
        QString name, otherName, presenter, otherPresenter;
        QString joinedName, joinedPresenter, caption;
    } cases[] = {
        {"Вечер вопросов", "", "Иванов", "", "Вечер вопросов", "Иванов", "Ravo - Вечер вопросов [Кубок города]"},
        {"", "Вечер вопросов", "", "Петров", "Вечер вопросов", "Петров", "Ravo - Вечер вопросов [Кубок города]"},
        {"", "", "", "", "", "", "Ravo - [Кубок города]"},
        {"Вечер", "Утро", "Иванов", "Петров", "Вечер / Утро", "Иванов / Петров", "Ravo - Вечер / Утро [Кубок города]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        auto current = MakeGame({2}, {"10"});
        current->SetGameName(c.name);
        current->SetGameGroupName(QStringLiteral("Кубок города"));
        current->SetGamePresenter(c.presenter);
        auto other = MakeGame({2}, {"01"});
        other->GetTeamDataAll(0)->Team = QStringLiteral("Гости");
        other->SetGameName(c.otherName);
        other->SetGamePresenter(c.otherPresenter);
        TFormMain &window = StartWith(*current);
        m_chooser.Choose(WriteGame(QStringLiteral("other.cgk"), *other));
        window.Actions().ActMix->trigger();
        ASSERT_EQ(window.Game().GetQTAll(), 2);
        EXPECT_EQ(window.Game().GetGameName(), c.joinedName);
        EXPECT_EQ(window.Game().GetGamePresenter(), c.joinedPresenter);
        // The caption is the name followed by the group name in brackets and the file path in
        // parentheses; the join keeps previous.cgk.
        EXPECT_EQ(window.windowTitle(), c.caption + QStringLiteral(" (") + Path(Previous) + QStringLiteral(")"));
    }
}

// A joined name or presenter is the current one, " / " and the second game's: at the length a
// file holds, the join is refused before anything changes, naming the field.
TEST_F(TGameFileCommandsTest, RealDialogsRefuseAJoinWhoseNameOrPresenterNoFileCouldHold)
{
    m_realDialogs = true;
    // 32767 characters, the longest name or presenter these cases treat as storable in a file.
    const QString limit(32767, u'Я');
    struct Case
    {
        const char *what;
        QString name, otherName, presenter, otherPresenter;
        const char *field; // none: joined
    };
    // Worked lengths: 32764 + 3 (" / ") + 1 = 32768 is one past the limit and is refused; 32763 +
    // 3 + 1 = 32767 is exactly at the limit and joins; equal names are not joined, so a name at
    // the limit is kept.
    const Case cases[] = {
        {"name at the limit", limit, "Осень", "", "", "«Название игры»"},
        {"presenter one past the limit", "Кубок", "Кубок", limit.left(32764), "Б", "«Ведущий»"},
        {"name exactly at the limit", limit.left(32763), "Б", "Иванов", "Иванов", nullptr},
        {"the same long name is kept", limit, limit, "", "Петров", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto current = FourTeams();
        current->SetGameName(c.name);
        current->SetGamePresenter(c.presenter);
        auto other = MakeGame({2}, {"11"});
        other->GetTeamDataAll(0)->Team = QStringLiteral("Гости");
        other->SetGameName(c.otherName);
        other->SetGamePresenter(c.otherPresenter);
        TFormMain &window = StartWith(*current);
        // A snapshot of the serialized game, so a refusal can be shown to have changed nothing.
        const QString before = window.Game().GetByteStream()->GetString();
        QStringList texts;
        FillFileDialog(WriteGame(QStringLiteral("other.cgk"), *other));
        // The Ok box is only arranged when a refusal is expected; otherwise the join shows no box.
        if (c.field)
            PressInMessageBox(QMessageBox::Ok, &texts);
        window.Actions().ActMix->trigger();
        if (c.field) {
            ASSERT_EQ(texts.size(), 1);
            EXPECT_TRUE(texts.first().contains(QString::fromUtf8(c.field))) << texts.first().toStdString();
            EXPECT_TRUE(texts.first().endsWith("Игра не присоединена.")) << texts.first().toStdString();
            EXPECT_EQ(window.Game().GetByteStream()->GetString(), before);
            EXPECT_EQ(window.History().GetStepCount(), 1);
            continue;
        }
        // Four teams plus the other game's one.
        ASSERT_EQ(window.Game().GetQTAll(), 5);
        // For 32763 characters, adding 4 gives 32767; for the kept name, the length stays capped
        // at 32767.
        EXPECT_EQ(window.Game().GetGameName().size(), std::min<qsizetype>(32767, c.name.size() + 4));
        TWWWGameData saved;
        // Saving and reopening proves that the joined name and presenter survive a file at those
        // lengths.
        ASSERT_TRUE(window.Game().SaveFile(Path(QStringLiteral("joined.cgk")), 0));
        ASSERT_TRUE(saved.OpenFile(Path(QStringLiteral("joined.cgk"))));
        EXPECT_EQ(saved.GetGameName(), window.Game().GetGameName());
        EXPECT_EQ(saved.GetGamePresenter(), window.Game().GetGamePresenter());
    }
}

TEST_F(TGameFileCommandsTest, NewGameAsksOnlyAboutTeamsAndThenOpensRegistration)
{
    struct Case
    {
        const char *what;
        bool teams;
        bool withFile;
        std::deque<RavoPlatform::TAnswer> answers;
        int questions;
        bool started;
    };
    // Only a game with teams asks. Cancel, or Yes followed by a Save As that ends without a file,
    // keeps the old game.
    const Case cases[] = {
        {"no team", false, true, {}, 0, true},
        {"unsaved teams, No", true, true, {TAnswer::No}, 1, true},
        {"unsaved teams, Cancel", true, true, {TAnswer::Cancel}, 1, false},
        {"unsaved teams, Yes and saved", true, true, {TAnswer::Yes}, 1, true},
        {"unsaved teams, Yes and Save As cancelled", true, false, {TAnswer::Yes}, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Three questions in one tour, with one team or none depending on the case.
        TFormMain &window = StartWith(*MakeGame({3}, c.teams ? QStringList{"101"} : QStringList{}), false);
        if (!c.withFile)
            window.Document().SetFile(QString(), window.Document().FileFormat());
        int registrations = 0;
        // Replaces the registration command with a counter, so a started game is seen without
        // opening registration.
        window.BindCommand(window.Actions().ActRegister, [&registrations] { ++registrations; });
        m_prompter.answers = c.answers;
        window.Actions().ActNew->trigger();
        EXPECT_EQ(m_prompter.questions.size(), c.questions);
        EXPECT_EQ(registrations, c.started ? 1 : 0);
        // A started game has an empty history, no questions and no file name. A kept game has its
        // one step and three questions.
        EXPECT_EQ(window.History().GetStepCount(), c.started ? 0 : 1);
        EXPECT_EQ(window.Game().GetQQAll(), c.started ? 0 : 3);
        EXPECT_EQ(window.Document().FileName(), c.started || !c.withFile ? QString() : Path(Previous));
        // Entry commands are disabled in a fresh game, while Save As stays enabled either way.
        EXPECT_EQ(window.Actions().ActAllPlus->isEnabled(), !c.started);
        EXPECT_EQ(window.Ribbon().EnterQ->isEnabled(), !c.started);
        EXPECT_TRUE(window.Actions().ActSaveAsFile->isEnabled());
        if (c.started) {
            EXPECT_EQ(window.Game().GetGameName(), QStringLiteral("Новая игра"));
        }
    }
}
