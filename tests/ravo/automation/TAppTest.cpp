/*
 * Tests TApp over a real main window started in automation mode. SetUp puts the automation
 * prompter in place before Start, then builds an automation window and a TApp with outputs that
 * only record their calls; some tests build a TApp of their own over the real outputs. Take
 * commits a built game through the document as one undo step. Team arguments of TApp are numbered
 * from 1 within the teams of the view, except in DeleteTeam. TeamAll indexes all teams from 0. The
 * tests cover places and numbers, adding, inserting and deleting teams, opening and saving files,
 * dates, range checks, outputs, and refusals while a modal window is open.
 */
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/gui/ModalScript.h"

#include "core/document/TUndoRedo.h"
#include "core/settings/TKelSettings.h"
#include "core/text/Cp1251.h"
#include "core/text/UserLocale.h"
#include "ravo/automation/IAutomationOutputs.h"
#include "ravo/automation/TApp.h"
#include "ravo/automation/TAutomationOutputs.h"
#include "ravo/automation/TAutomationPrompter.h"
#include "ravo/automation/TAutomationWindow.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/DefaultLocale.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TestGames.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>

using namespace Ravo;

namespace {

// Records what the object asked of the output windows.
class TRecordingOutputs : public IAutomationOutputs
{
public:
    // Each call becomes one text, such as "printer 3 landscape", so a whole sequence can be
    // compared at once.
    TAppStatus OutResultExcel(TResultTableType type) override { return Record(QStringLiteral("excel %1").arg(type)); }
    TAppStatus OutResultPrinter(TResultTableType type, bool landscape) override
    {
        return Record(QStringLiteral("printer %1 %2").arg(type).arg(landscape ? "landscape" : "portrait"));
    }
    TAppStatus OutResultFile(TResultTableType type, const QString &fileName) override
    {
        return Record(QStringLiteral("file %1 %2").arg(type).arg(fileName));
    }

    // Calls in the order they were made.
    QStringList calls;

private:
    TAppStatus Record(const QString &call)
    {
        calls.append(call);
        return TAppStatus::Success();
    }
};

class TAppTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The override must be set before Start so that the window is built around the automation
        // prompter.
        m_prompterOverride = &m_automationPrompter;
        TFormMain &window = Start({QStringLiteral("--automation")});
        window.FormShow();
        m_automationWindow = std::make_unique<TAutomationWindow>(window);
        m_app = std::make_unique<TApp>(window.Document(), *m_automationWindow, m_automationPrompter, m_outputs);
    }
    void TearDown() override
    {
        // TApp and the automation window refer to the window, so they go first.
        m_app.reset();
        m_automationWindow.reset();
        MainWindowFixture::TearDown();
    }

    // Makes the game current through the document, as a change made by hand.
    void Take(std::unique_ptr<TWWWGameData> game)
    {
        // The last question comes from the game's own GetQQ and is set before the commit.
        m_window->Document().SetLastQuestion(game->GetQQ());
        m_window->Document().CommitEdit(*game, QStringLiteral("Начало"));
    }
    qint32 TeamCount()
    {
        // Stays -1 when the call fails, which the expectation also reports.
        qint32 count = -1;
        EXPECT_TRUE(m_app->GetTeamCount(count).Ok());
        return count;
    }
    // The index is zero-based over all teams, whatever group is shown.
    TWWWTeamData &TeamAll(quint16 index) { return *m_window->Game().WWWTeamAll(index); }
    QString GameFile(const char *name) const { return m_tmp.filePath(QString::fromLatin1(name)); }

    TAutomationPrompter m_automationPrompter{m_prompter};
    TRecordingOutputs m_outputs;
    std::unique_ptr<TAutomationWindow> m_automationWindow;
    std::unique_ptr<TApp> m_app;
};

} // namespace

TEST_F(TAppTest, TeamAtPlaceReadsTheLastCountAndTeamAtNumberItsNumber)
{
    // Scores are 1, 3 and 2, so T2 is first, T3 second and T1 third.
    Take(MakeGame({4}, {"1000", "1110", "1100"}));
    TeamRec rec;
    ASSERT_TRUE(m_app->GetTeamAtPlace(1, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("T2"));
    EXPECT_EQ(rec.Town, QStringLiteral("C2"));
    EXPECT_EQ(rec.Number, 2);
    EXPECT_EQ(rec.Score, 3);
    EXPECT_EQ(rec.PlaceMin, 1);
    EXPECT_EQ(rec.PlaceMax, 1);
    EXPECT_TRUE(rec.Id.isEmpty());
    ASSERT_TRUE(m_app->GetTeamAtPlace(3, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("T1"));
    // A change without a count keeps the places of the last one.
    m_window->Document().SetAutoCount(false);
    ASSERT_TRUE(m_app->SetQuestSign(1, 2, true).Ok());
    ASSERT_TRUE(m_app->SetQuestSign(1, 3, true).Ok());
    ASSERT_TRUE(m_app->GetTeamAtPlace(1, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("T2"));
    // After the count T1 and T2 both have 3 and share places 1 to 2, so the first place shows
    // PlaceMax 2.
    ASSERT_TRUE(m_app->CountResult().Ok());
    ASSERT_TRUE(m_app->GetTeamAtPlace(1, rec).Ok());
    EXPECT_EQ(rec.PlaceMax, 2);
    ASSERT_TRUE(m_app->GetTeamAtNumber(3, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("T3"));
    // A place outside 1 to 3 still succeeds, but gives an empty record with number 0.
    for (const qint32 outside : {0, 4, -1}) {
        ASSERT_TRUE(m_app->GetTeamAtPlace(outside, rec).Ok());
        EXPECT_TRUE(rec.Name.isEmpty()) << outside;
        EXPECT_EQ(rec.Number, 0);
    }
}

TEST_F(TAppTest, AddTeamNeedsNameAndTownAndRefusesATeamOfTheViewInAnyLatinCase)
{
    Take(MakeGame({2}, {"10"}));
    struct Case
    {
        const char *team;
        const char *town;
        int teams;
    };
    // Tracing the cases: Alpha of Moscow is added; ALPHA of moscow matches it in another case and
    // is refused; Alpha of Kazan has a different town and is added; an empty town or an empty name
    // is refused; t1 of c1 matches the made team T1 of C1.
    const Case cases[] = {
        {"Alpha", "Moscow", 2}, {"ALPHA", "moscow", 2}, {"Alpha", "Kazan", 3},
        {"Beta", "", 3},        {"", "Kazan", 3},       {"t1", "c1", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.team);
        const int steps = m_window->History().GetStepCount();
        const int teams = TeamCount();
        ASSERT_TRUE(m_app->AddTeam(QString::fromUtf8(c.team), QString::fromUtf8(c.town), QStringLiteral("Кэп"),
                                   QStringLiteral("Тренер"), QStringLiteral("42")).Ok());
        EXPECT_EQ(TeamCount(), c.teams);
        // A team added is one undo step; a refusal adds none.
        EXPECT_EQ(m_window->History().GetStepCount(), steps + c.teams - teams);
    }
    // Index 1 is Alpha of Moscow, the first team added.
    const TTeamData &added = TeamAll(1);
    EXPECT_EQ(added.Capt, QStringLiteral("Кэп"));
    EXPECT_EQ(added.Trainer, QStringLiteral("Тренер"));
    EXPECT_EQ(added.m_id, QStringLiteral("42"));
    EXPECT_EQ(added.NTeam, 2);
}

TEST_F(TAppTest, InsertTeamAtOneSwapsNumbersWithTheFormerFirstTeam)
{
    Take(MakeGame({2}, {"10", "01", "11"}));
    // The new team takes number 1, and the former first team T1 moves to number 4 instead of
    // shifting down.
    ASSERT_TRUE(m_app->InsertTeam(1, QStringLiteral("Новая"), QStringLiteral("Город"), {}, {}, {}).Ok());
    TeamRec rec;
    ASSERT_TRUE(m_app->GetTeamAtNumber(1, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("Новая"));
    ASSERT_TRUE(m_app->GetTeamAtNumber(4, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("T1"));
    // Beyond the end it is appended; below 1 it goes first; no duplicate check.
    ASSERT_TRUE(m_app->InsertTeam(99, QStringLiteral("Новая"), QStringLiteral("Город"), {}, {}, {}).Ok());
    ASSERT_TRUE(m_app->GetTeamAtNumber(5, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("Новая"));
    ASSERT_TRUE(m_app->InsertTeam(-3, QStringLiteral("Первая"), QStringLiteral("Город"), {}, {}, {}).Ok());
    ASSERT_TRUE(m_app->GetTeamAtNumber(1, rec).Ok());
    EXPECT_EQ(rec.Name, QStringLiteral("Первая"));
    // A team with no town is refused like AddTeam's, so the count stays at 6.
    ASSERT_TRUE(m_app->InsertTeam(1, QStringLiteral("Без города"), {}, {}, {}, {}).Ok());
    EXPECT_EQ(TeamCount(), 6);
}

TEST_F(TAppTest, DeleteTeamCountsOverAllTeamsWhileTheOtherMethodsCountInTheView)
{
    auto game = MakeGame({2}, {"10", "01", "11", "00"});
    // Group A gets T1 and T3, group B gets T2 and T4.
    PutInGroup(*game, 0, QStringLiteral("A"));
    PutInGroup(*game, 1, QStringLiteral("B"));
    PutInGroup(*game, 2, QStringLiteral("A"));
    PutInGroup(*game, 3, QStringLiteral("B"));
    // With this group current the view has two teams, T2 and T4.
    game->SetCurGroup(2);
    Take(std::move(game));
    ASSERT_EQ(TeamCount(), 2);
    // The view's first team is T2, but DeleteTeam(1) removes T1 of the whole list.
    ASSERT_TRUE(m_app->SetTeamCaptain(1, QStringLiteral("Капитан Б")).Ok());
    EXPECT_EQ(TeamAll(1).Capt, QStringLiteral("Капитан Б"));
    // Five is outside the four teams of the game, so none of these deletes changes anything,
    // though all succeed.
    for (const qint32 outside : {0, 5, -1})
        ASSERT_TRUE(m_app->DeleteTeam(outside).Ok());
    EXPECT_EQ(m_window->Game().GetQTAll(), 4);
    ASSERT_TRUE(m_app->DeleteTeam(4).Ok());
    // T4 goes first, and then T1 as number 1 of the whole list, not T2 of the view.
    ASSERT_TRUE(m_app->DeleteTeam(1).Ok());
    ASSERT_EQ(m_window->Game().GetQTAll(), 2);
    EXPECT_EQ(TeamAll(0).Team, QStringLiteral("T2"));
    // T2 is renumbered 1 once T1 is gone.
    EXPECT_EQ(TeamAll(0).NTeam, 1);
    EXPECT_EQ(TeamAll(1).Team, QStringLiteral("T3"));
}

TEST_F(TAppTest, OpenFileKeepsTheHistoryAndMakesThePlainSaveWriteAGameFile)
{
    const QString file = GameFile("opened.cgk");
    ASSERT_TRUE(MakeGame({3, 2}, {"111|00", "100|11"})->SaveFile(file, 0));
    Take(MakeGame({2}, {"10"}));
    // Format 2 is set so that the format 0 read after the open proves that the open reset it.
    m_window->Document().SetFile(m_window->Document().FileName(), 2);
    const int steps = m_window->History().GetStepCount();
    ASSERT_TRUE(m_app->OpenFile(file).Ok());
    // The open is one undo step, and ActUndo below takes it back to the single team of the Take.
    EXPECT_EQ(m_window->History().GetStepCount(), steps + 1);
    EXPECT_EQ(m_window->Document().FileName(), file);
    EXPECT_EQ(m_window->Document().FileFormat(), 0);
    EXPECT_EQ(m_window->Document().LastQuestion(), m_window->Game().GetQQ());
    EXPECT_TRUE(m_window->Actions().ActAllPlus->isEnabled());
    EXPECT_EQ(TeamAll(0).Score, 3);
    m_window->Actions().ActUndo->trigger();
    EXPECT_EQ(m_window->Game().GetQTAll(), 1);

    struct Case
    {
        QString name;
        TAppFault fault;
    };
    QFile broken(GameFile("broken.cgk"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a game");
    broken.close();
    // Missing and unreadable files fail as unreadable, while a relative or empty name is refused
    // as a bad argument; none adds a step.
    const Case cases[] = {
        {GameFile("missing.cgk"), TAppFault::FileUnreadable},
        {broken.fileName(), TAppFault::FileUnreadable},
        {QStringLiteral("relative.cgk"), TAppFault::InvalidArgs},
        {QString(), TAppFault::InvalidArgs},
    };
    for (const Case &c : cases) {
        const int before = m_window->History().GetStepCount();
        const TAppStatus status = m_app->OpenFile(c.name);
        EXPECT_EQ(status.fault, c.fault) << c.name.toStdString();
        EXPECT_FALSE(status.text.isEmpty());
        EXPECT_EQ(m_window->History().GetStepCount(), before);
    }
    EXPECT_TRUE(m_prompter.messages.isEmpty());
}

// A copy saved over the bus leaves the scorer's own file to save: "Да" in the question at close
// writes the game into it.
TEST_F(TAppTest, AfterACopySavedOverTheBusYesAtCloseStillSavesTheGamesOwnFile)
{
    const QString own = GameFile("own.cgk");
    ASSERT_TRUE(MakeGame({3}, {"101", "010"})->SaveFile(own, 0));
    ASSERT_TRUE(m_app->OpenFile(own).Ok());
    ASSERT_TRUE(m_app->SetPresenter(QStringLiteral("Ведущий")).Ok());
    ASSERT_TRUE(m_app->SaveFile(GameFile("copy.cgk"), false).Ok());
    ASSERT_TRUE(m_app->ShowWindow().Ok());
    // The one scripted answer is Yes to the save question at close.
    m_prompter.answers = {RavoPlatform::TAnswer::Yes}; // save
    ASSERT_TRUE(Close());
    TWWWGameData read;
    // The presenter set over the bus is in the file the game came from, not only in the copy.
    ASSERT_TRUE(read.OpenFile(own));
    EXPECT_EQ(read.GetGamePresenter(), QStringLiteral("Ведущий"));
}

TEST_F(TAppTest, SaveFileRefusesAnExistingFileAnEmptyViewAndARelativeName)
{
    const QString file = GameFile("saved.cgk");
    // No game has been taken yet, so nothing is saved.
    TAppStatus status = m_app->SaveFile(file, false);
    EXPECT_EQ(status.fault, TAppFault::NotSaved);
    Take(MakeGame({3}, {"101", "010"}));
    // The game gets a file of its own, so it can be seen that a copy saved elsewhere leaves it
    // alone.
    m_window->Document().SetFile(QStringLiteral("/elsewhere.cgk"), m_window->Document().FileFormat());
    ASSERT_TRUE(m_app->SaveFile(file, false).Ok());
    EXPECT_TRUE(m_window->Actions().ActSaveFile->isEnabled()) << "the game's own file is still to be saved";
    EXPECT_EQ(m_window->Document().FileName(), QStringLiteral("/elsewhere.cgk"));
    EXPECT_FALSE(m_window->History().IsLastStepSaved());
    TWWWGameData read;
    ASSERT_TRUE(read.OpenFile(file));
    EXPECT_EQ(read.GetQTAll(), 2);
    // Row "101" marked the third question of T1.
    EXPECT_TRUE(read.WWWTeamAll(0)->GetQuestAll(2));

    // An existing file is refused unless overwriting is asked for.
    EXPECT_EQ(m_app->SaveFile(file, false).fault, TAppFault::FileExists);
    EXPECT_TRUE(m_app->SaveFile(file, true).Ok());
    EXPECT_EQ(m_app->SaveFile(QStringLiteral("saved.cgk"), true).fault, TAppFault::InvalidArgs);
    // An absolute name in a missing folder is a failed save, not a bad argument.
    EXPECT_EQ(m_app->SaveFile(GameFile("no/such/folder.cgk"), true).fault, TAppFault::NotSaved);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
}

TEST_F(TAppTest, SetLastQuestionClampsToTheQuestionsOfTheTourWithoutARecount)
{
    Take(MakeGame({5}, {"11111", "10000"}));
    struct Case
    {
        qint32 asked;
        qint32 set;
    };
    // Below 1 becomes 1 and above the five questions becomes 5, for example 1000 gives 5 and -7
    // gives 1.
    for (const Case c : {Case{0, 1}, Case{1000, 5}, Case{3, 3}, Case{-7, 1}}) {
        ASSERT_TRUE(m_app->SetLastQuestion(c.asked).Ok());
        qint32 last = -1;
        ASSERT_TRUE(m_app->GetLastQuestion(last).Ok());
        EXPECT_EQ(last, c.set) << c.asked;
        // The ribbon's question box follows the same clamped value.
        EXPECT_EQ(m_window->Ribbon().EnterQ->value(), c.set);
    }
    // No count ran, so T1 keeps the score of all five questions.
    EXPECT_EQ(TeamAll(0).Score, 5);
    ASSERT_TRUE(m_app->CountResult().Ok());
    // Counted up to question 1, the last one set, T1 has 1.
    EXPECT_EQ(TeamAll(0).Score, 1);
}

TEST_F(TAppTest, OutputsTakeTypesOneToFourAsTablesZeroToThreeAndIgnoreTheRest)
{
    Take(MakeGame({2}, {"10"}));
    const QString file = GameFile("out.txt");
    // Types 0, 5 and -1 are outside 1 to 4 and succeed without a call; 1 and 4 reach the outputs
    // as 0 and 3.
    for (const qint32 type : {0, 5, -1, 1, 4}) {
        ASSERT_TRUE(m_app->OutResultExcel(type).Ok());
        ASSERT_TRUE(m_app->OutResultPrinter(type, true).Ok());
        ASSERT_TRUE(m_app->OutResultPrinter(type, false).Ok());
        ASSERT_TRUE(m_app->OutResultFile(type, file).Ok());
    }
    EXPECT_EQ(m_outputs.calls, (QStringList{QStringLiteral("excel 0"), QStringLiteral("printer 0 portrait"),
                                            QStringLiteral("printer 0 landscape"), QStringLiteral("file 0 ") + file,
                                            QStringLiteral("excel 3"), QStringLiteral("printer 3 portrait"),
                                            QStringLiteral("printer 3 landscape"), QStringLiteral("file 3 ") + file}));
    // A relative file name is refused for a valid type.
    EXPECT_EQ(m_app->OutResultFile(2, QStringLiteral("out.txt")).fault, TAppFault::InvalidArgs);
    // Type 0 is ignored before the name is looked at, so the same relative name passes.
    EXPECT_EQ(m_app->OutResultFile(0, QStringLiteral("out.txt")).fault, TAppFault::None);
}

// The text file heads its table with the last question and counts up to it, even when the last
// question was set over the bus after the last count.
TEST_F(TAppTest, TheTextFileCountsUpToTheLastQuestionItNames)
{
    // Real outputs replace the recording ones for this test.
    TAutomationOutputs outputs(*m_window, m_window->Services());
    TApp app(m_window->Document(), *m_automationWindow, m_automationPrompter, outputs);
    // After question 2 the first team leads; after all six, the second.
    const QString game = GameFile("game.cgk");
    ASSERT_TRUE(MakeGame({6}, {"110000", "001111"})->SaveFile(game, 0));
    ASSERT_TRUE(app.OpenFile(game).Ok());
    // The open counted all six questions; this moves the last question back without a count.
    ASSERT_TRUE(app.SetLastQuestion(2).Ok());
    const QString file = GameFile("results.txt");
    ASSERT_TRUE(app.OutResultFile(1, file).Ok());
    const QString text = Cp1251ToUnicode(ReadFileBytes(file));
    EXPECT_TRUE(text.contains(QStringLiteral("Результаты после вопроса 2"))) << text.toStdString();
    EXPECT_LT(text.indexOf(TeamAll(0).Team), text.indexOf(TeamAll(1).Team)) << text.toStdString();
}

// The real outputs write the file, turn a missing folder into NotSaved, and put the workbook in
// the cache under the temporary folder before handing it to the opener.
TEST_F(TAppTest, RealOutputsWriteTheTextFileAndAnswerFailuresWithoutABox)
{
    TAutomationOutputs outputs(*m_window, m_window->Services());
    TApp app(m_window->Document(), *m_automationWindow, m_automationPrompter, outputs);
    Take(MakeGame({2}, {"10", "11"}));
    const QString file = GameFile("table.txt");
    ASSERT_TRUE(app.OutResultFile(1, file).Ok());
    EXPECT_GT(QFile(file).size(), 0);
    EXPECT_EQ(app.OutResultFile(1, GameFile("no/such/folder.txt")).fault, TAppFault::NotSaved);
    ASSERT_TRUE(app.OutResultExcel(1).Ok());
    ASSERT_EQ(m_opener.opened.size(), 1);
    const QString workbook = m_opener.opened.front().toLocalFile();
    EXPECT_TRUE(workbook.startsWith(m_tmp.filePath(QStringLiteral("cache")))) << workbook.toStdString();
    EXPECT_GT(QFile(workbook).size(), 0);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
}

// The workbook written is the client's: no program to open it is no failure of the call, is asked
// of nobody and goes to the log with the workbook's place.
TEST_F(TAppTest, AWorkbookNoProgramTakesIsWrittenAndLoggedNeverAsked)
{
    TAutomationOutputs outputs(*m_window, m_window->Services());
    TApp app(m_window->Document(), *m_automationWindow, m_automationPrompter, outputs);
    Take(MakeGame({2}, {"10", "11"}));
    // The opener now takes the workbook but reports that nothing opened it.
    m_opener.opens = false;
    // Static, so the lambda needs no capture and can convert to the plain function pointer that
    // qInstallMessageHandler takes.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        logged << text;
    });
    const TAppStatus unopened = app.OutResultExcel(1);
    // The old handler goes back right after the call, so only that call's log is kept.
    qInstallMessageHandler(previous);

    EXPECT_TRUE(unopened.Ok()) << unopened.text.toStdString();
    ASSERT_EQ(m_opener.opened.size(), 1);
    const QString workbook = m_opener.opened.front().toLocalFile();
    EXPECT_GT(QFile(workbook).size(), 0);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_TRUE(m_prompter.questions.isEmpty());
    // Exactly one line is logged, and it names the workbook's path.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(workbook)) << logged[0].toStdString();
}

TEST_F(TAppTest, MessagesOfAnOutputBecomeTheCallsFailureAndAreShownOutsideCalls)
{
    // The output sends a message through the window while the call is running, but still returns
    // success.
    class TMessagingOutputs : public TRecordingOutputs
    {
    public:
        explicit TMessagingOutputs(TFormMain &main) : m_main(main) {}
        TAppStatus OutResultPrinter(TResultTableType, bool) override
        {
            m_main.OutMessage(QStringLiteral("Печать не удалась."), QStringLiteral("Печать"));
            return TAppStatus::Success();
        }
        TFormMain &m_main;
    } outputs(*m_window);
    TApp app(m_window->Document(), *m_automationWindow, m_automationPrompter, outputs);
    const TAppStatus status = app.OutResultPrinter(1, true);
    // A message during a call turns the result into a failure carrying the message's text, and the
    // prompter shows nothing.
    EXPECT_EQ(status.fault, TAppFault::Unexpected);
    EXPECT_EQ(status.text, QStringLiteral("Печать не удалась."));
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    m_window->OutMessage(QStringLiteral("Вне вызова"), QStringLiteral("Ravo"));
    // The same message outside a call goes to the prompter.
    EXPECT_EQ(m_prompter.messages, QStringList{QStringLiteral("Вне вызова")});
}

TEST_F(TAppTest, NewGameReadsTheDateInThreeFormsAndRefusesAnUnreadableOne)
{
    Take(MakeGame({2}, {"10"}));
    m_window->Document().SetFile(QStringLiteral("/old.cgk"), m_window->Document().FileFormat());
    const QDate day(2024, 3, 9);
    const QString shortFormat = UserLocale().dateFormat(QLocale::ShortFormat);
    // Every run of y becomes yyyy, so a short format such as M/d/yy becomes M/d/yyyy.
    const QString fourDigitYear = QString(shortFormat).replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    for (const QString &text : {UserLocale().toString(day, shortFormat), UserLocale().toString(day, fourDigitYear),
                                QStringLiteral("2024-03-09")}) {
        ASSERT_TRUE(m_app->NewGame(QStringLiteral("Кубок"), 12, text, QStringLiteral("Ведущий")).Ok()) << text.toStdString();
        EXPECT_EQ(OleDayToDate(m_window->Game().GetDate()), day) << text.toStdString();
    }
    QString value;
    ASSERT_TRUE(m_app->GetGameName(value).Ok());
    EXPECT_EQ(value, QStringLiteral("Кубок"));
    ASSERT_TRUE(m_app->GetPresenter(value).Ok());
    EXPECT_EQ(value, QStringLiteral("Ведущий"));
    ASSERT_TRUE(m_app->GetGameDate(value).Ok());
    // The date is written back with a four-digit year.
    EXPECT_EQ(value, UserLocale().toString(day, fourDigitYear));
    qint32 count = 0;
    ASSERT_TRUE(m_app->GetQuestionCount(count).Ok());
    EXPECT_EQ(count, 12);
    EXPECT_EQ(m_window->Document().LastQuestion(), 12);
    // The new game has one tour named after the game, twelve questions, no file and no teams.
    EXPECT_EQ(m_window->Game().GetTourName(0), QStringLiteral("Кубок"));
    EXPECT_TRUE(m_window->Document().FileName().isEmpty());
    EXPECT_EQ(TeamCount(), 0);

    const int steps = m_window->History().GetStepCount();
    // An impossible day, words, an empty text and year 99 are each refused by both NewGame and
    // SetGameDate.
    for (const char *bad : {"31.02.2024", "завтра", "", "0099-01-01"}) {
        const TAppStatus status = m_app->NewGame(QStringLiteral("Другая"), 5, QString::fromUtf8(bad), {});
        EXPECT_EQ(status.fault, TAppFault::Unexpected) << bad;
        EXPECT_EQ(m_app->SetGameDate(QString::fromUtf8(bad)).fault, TAppFault::Unexpected) << bad;
    }
    ASSERT_TRUE(m_app->NewGame(QStringLiteral("Пустая"), 0, QStringLiteral("2024-03-09"), {}).Ok());
    EXPECT_EQ(m_window->History().GetStepCount(), steps);
    ASSERT_TRUE(m_app->SetGameDate(QStringLiteral("2025-01-02")).Ok());
    EXPECT_EQ(OleDayToDate(m_window->Game().GetDate()), QDate(2025, 1, 2));
}

// A client's "24" means 2024 under every desktop language, also where the parser's own century
// would make it 1924 (an English short date) and where the short date has a four-digit year.
TEST_F(TAppTest, TwoDigitYearsFrom00To49AreThisCenturysAndFrom50To99TheLastOnes)
{
    struct Case
    {
        const char *text;
        QDate day;
    };
    const struct
    {
        QLocale locale;
        std::vector<Case> cases;
    } locales[] = {
        {QLocale(QLocale::Russian, QLocale::Russia),
         {{"09.03.24", {2024, 3, 9}}, {"31.12.49", {2049, 12, 31}}, {"01.01.50", {1950, 1, 1}},
          {"29.02.00", {2000, 2, 29}}, {"09.03.2024", {2024, 3, 9}}}},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {{"3/9/24", {2024, 3, 9}}, {"12/31/99", {1999, 12, 31}}, {"2/29/00", {2000, 2, 29}},
          {"3/9/2024", {2024, 3, 9}}, {"2024-03-09", {2024, 3, 9}}}},
    };
    Take(MakeGame({2}, {"10"}));
    TDefaultLocale locale(QLocale::c());
    for (const auto &l : locales) {
        locale.Set(l.locale);
        for (const Case &c : l.cases) {
            SCOPED_TRACE(c.text);
            ASSERT_TRUE(m_app->NewGame(QStringLiteral("Кубок"), 12, QString::fromUtf8(c.text), {}).Ok());
            EXPECT_EQ(OleDayToDate(m_window->Game().GetDate()), c.day);
            // The date is moved away first, so the second read must bring it back.
            ASSERT_TRUE(m_app->SetGameDate(QStringLiteral("2010-01-01")).Ok());
            ASSERT_TRUE(m_app->SetGameDate(QString::fromUtf8(c.text)).Ok());
            EXPECT_EQ(OleDayToDate(m_window->Game().GetDate()), c.day);
        }
        // The other half of a two-digit date stays the locale's: a day that is no date is refused.
        EXPECT_EQ(m_app->SetGameDate(QStringLiteral("29.02.01")).fault, TAppFault::Unexpected);
        EXPECT_EQ(m_app->SetGameDate(QStringLiteral("2/29/01")).fault, TAppFault::Unexpected);
    }
}

// A date read back from GetGameDate is the date it was, also where the short date has a two-digit
// year; the day that stands for a game without a date is refused with the date message.
TEST_F(TAppTest, AGameDateReadsBackAsItselfAndTheDaylessDayIsRefused)
{
    const TDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    Take(MakeGame({2}, {"10"}));
    // The US form with a four-digit year is the one this locale writes, so the date reads back as
    // itself.
    ASSERT_TRUE(m_app->SetGameDate(QStringLiteral("12/31/9999")).Ok());
    QString value;
    ASSERT_TRUE(m_app->GetGameDate(value).Ok());
    EXPECT_EQ(value, QStringLiteral("12/31/9999"));
    ASSERT_TRUE(m_app->SetGameDate(value).Ok());
    EXPECT_EQ(OleDayToDate(m_window->Game().GetDate()), QDate(9999, 12, 31));

    const int steps = m_window->History().GetStepCount();
    // Both the locale form and the ISO form of the no-date day are refused, with the same message.
    for (const QString &dayless : {QStringLiteral("12/30/1899"), QStringLiteral("1899-12-30")}) {
        const TAppStatus status = m_app->SetGameDate(dayless);
        EXPECT_EQ(status.fault, TAppFault::Unexpected);
        EXPECT_EQ(status.text, QStringLiteral("Не удалось прочитать дату \"%1\".").arg(dayless));
        EXPECT_EQ(m_app->NewGame(QStringLiteral("Кубок"), 12, dayless, {}).fault, TAppFault::Unexpected);
    }
    // The refusals add no step and keep the date.
    EXPECT_EQ(m_window->History().GetStepCount(), steps);
    EXPECT_EQ(OleDayToDate(m_window->Game().GetDate()), QDate(9999, 12, 31));
}

TEST_F(TAppTest, AnswersAndTeamFieldsChangeOnlyInsideTheirRanges)
{
    Take(MakeGame({2, 3}, {"10|000", "01|111"}));
    // With tour 2 shown, view questions 1 to 3 are game questions 3 to 5, which are indexes 2 to
    // 4.
    m_window->Document().ShowTour(2);
    ASSERT_EQ(m_window->Game().GetCurTour(), 2);
    // Question 1 of the second tour is question 3 of the game.
    ASSERT_TRUE(m_app->SetQuestSign(1, 1, true).Ok());
    EXPECT_TRUE(TeamAll(0).GetQuestAll(2));
    // Team 0, team 3 of two, and questions 0 and 4 of a three-question tour are all outside the
    // view; the call succeeds, adds no step and reads false.
    for (const auto &[team, quest] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}}) {
        const int steps = m_window->History().GetStepCount();
        ASSERT_TRUE(m_app->SetQuestSign(team, quest, true).Ok());
        EXPECT_EQ(m_window->History().GetStepCount(), steps);
        bool sign = true;
        ASSERT_TRUE(m_app->GetQuestSign(team, quest, sign).Ok());
        EXPECT_FALSE(sign);
    }
    bool sign = false;
    ASSERT_TRUE(m_app->GetQuestSign(2, 3, sign).Ok());
    EXPECT_TRUE(sign);

    // A name or town that would make the team equal another of the view, in any Latin case, is
    // refused; T2 of C1 is no twin of T2 of C2.
    struct Edit
    {
        qint32 team;
        bool name;
        const char *text;
        const char *nameAfter;
        const char *townAfter;
    };
    // Tracing the edits: T1 becomes T2 of C1, which is allowed; T2 moving to c1 would twin it and
    // is refused; it becomes T3, then T3 of C1; t2 would twin team 1 and an empty name is refused;
    // team 3 does not exist.
    const Edit edits[] = {
        {1, true, "T2", "T2", "C1"},  {2, false, "c1", "T2", "C2"}, {2, true, "T3", "T3", "C2"},
        {2, false, "C1", "T3", "C1"}, {2, true, "t2", "T3", "C1"},  {2, true, "", "T3", "C1"},
        {3, true, "T4", "T3", "C1"},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.text);
        const QString text = QString::fromUtf8(e.text);
        ASSERT_TRUE((e.name ? m_app->SetTeamName(e.team, text) : m_app->SetTeamTown(e.team, text)).Ok());
        // Team 3 is outside the view: team 2 stays as it was.
        const TTeamData &team = TeamAll(quint16(std::min(e.team, 2) - 1));
        EXPECT_EQ(team.Team, QString::fromUtf8(e.nameAfter));
        EXPECT_EQ(team.Town, QString::fromUtf8(e.townAfter));
    }
    ASSERT_TRUE(m_app->SetTeamTrainer(2, QStringLiteral("Тренер")).Ok());
    ASSERT_TRUE(m_app->SetTeamId(2, QStringLiteral("777")).Ok());
    ASSERT_TRUE(m_app->SetTeamId(3, QStringLiteral("888")).Ok());
    EXPECT_EQ(TeamAll(1).Trainer, QStringLiteral("Тренер"));
    EXPECT_EQ(TeamAll(1).m_id, QStringLiteral("777"));

    qint32 found = -1;
    // The result is counted from 1, so t3 is found as team 2, in any Latin case.
    ASSERT_TRUE(m_app->FindTeam(QStringLiteral("t3"), {}, found).Ok());
    EXPECT_EQ(found, 2);
    ASSERT_TRUE(m_app->FindTeam(QStringLiteral("T2"), QStringLiteral("c2"), found).Ok());
    // No team is T2 of C2, so the result is 0.
    EXPECT_EQ(found, 0);
    // Both teams are of C1, but with an empty name the result is 0.
    ASSERT_TRUE(m_app->FindTeam({}, QStringLiteral("C1"), found).Ok());
    EXPECT_EQ(found, 0);

    // Number 3 is outside the two teams, so nothing moves; number 2 swaps the two teams.
    ASSERT_TRUE(m_app->SetTeamNumber(1, 3).Ok());
    EXPECT_EQ(TeamAll(0).Team, QStringLiteral("T2"));
    ASSERT_TRUE(m_app->SetTeamNumber(1, 2).Ok());
    EXPECT_EQ(TeamAll(0).Team, QStringLiteral("T3"));
    EXPECT_EQ(TeamAll(0).NTeam, 1);
}

TEST_F(TAppTest, SetQuestionCountMakesOneTourOfThatLength)
{
    Take(MakeGame({2, 3}, {"10|111"}));
    // A count of 0 leaves the two tours as they are.
    ASSERT_TRUE(m_app->SetQuestionCount(0).Ok());
    EXPECT_EQ(m_window->Game().GetToursCount(), 2);
    ASSERT_TRUE(m_app->SetQuestionCount(4).Ok());
    EXPECT_EQ(m_window->Game().GetToursCount(), 1);
    EXPECT_EQ(m_window->Game().GetQQAll(), 4);
    // The answer at index 3 survives the change to a single tour.
    EXPECT_TRUE(TeamAll(0).GetQuestAll(3));
    ASSERT_TRUE(m_app->NewGame(QStringLiteral("Без туров"), 3, QStringLiteral("2024-01-01"), {}).Ok());
    ASSERT_TRUE(m_app->SetQuestionCount(7).Ok());
    EXPECT_EQ(m_window->Game().GetQQAll(), 7);
}

TEST_F(TAppTest, CountParamWritesTheSettingsAndTheRatingBoxButNoCount)
{
    Take(MakeGame({2}, {"10", "11"}));
    CountParam param;
    // The arguments are the hi-rating flag, the rating mode and sort by rating; each one reaches
    // the settings, the ribbon box and its action.
    ASSERT_TRUE(m_app->SetCountParam(false, 2, true).Ok());
    ASSERT_TRUE(m_app->GetCountParam(param).Ok());
    EXPECT_FALSE(param.HiRating);
    EXPECT_EQ(param.RatingMode, 2);
    EXPECT_TRUE(param.SortByRating);
    EXPECT_EQ(m_window->Ribbon().RatingComboBox->currentIndex(), 2);
    EXPECT_TRUE(m_window->Actions().ActSortByRating->isChecked());
    EXPECT_FALSE(m_window->Actions().ActHiRating->isChecked());
    // A mode outside 0 to 2 leaves every setting as it was: the sort stays on, though false was
    // passed.
    for (const qint32 mode : {3, -1}) {
        ASSERT_TRUE(m_app->SetCountParam(true, mode, false).Ok());
        ASSERT_TRUE(m_app->GetCountParam(param).Ok());
        EXPECT_EQ(param.RatingMode, 2);
        EXPECT_TRUE(param.SortByRating);
    }
}

TEST_F(TAppTest, WhileAModalWindowIsOpenChangesAreBusyAndReadsAnswer)
{
    Take(MakeGame({2}, {"10"}));
    QDialog dialog(m_window.get());
    std::vector<TAppFault> faults;
    qint32 count = -1;
    WhenModal<QDialog>([&](QDialog &open) {
        // Every change is refused as busy while the dialog is open, but the count read still
        // answers.
        faults = {m_app->AddTeam(QStringLiteral("A"), QStringLiteral("B"), {}, {}, {}).fault,
                  m_app->SetQuestSign(1, 2, true).fault,
                  m_app->NewGame(QStringLiteral("Игра"), 3, QStringLiteral("2024-01-01"), {}).fault,
                  m_app->OpenFile(GameFile("any.cgk")).fault,
                  m_app->SetGameDate(QStringLiteral("2024-01-01")).fault,
                  m_app->SetCountParam(true, 1, true).fault,
                  m_app->SetLastQuestion(1).fault,
                  m_app->CountResult().fault,
                  m_app->GetTeamCount(count).fault};
        open.reject();
    });
    dialog.exec();
    EXPECT_EQ(faults, (std::vector<TAppFault>{TAppFault::Busy, TAppFault::Busy, TAppFault::Busy, TAppFault::Busy,
                                              TAppFault::Busy, TAppFault::Busy, TAppFault::Busy, TAppFault::Busy,
                                              TAppFault::None}));
    // The read returns the one team of the game.
    EXPECT_EQ(count, 1);
}

TEST_F(TAppTest, ShowWindowShowsTheHiddenWindowAndHideWindowHidesIt)
{
    // Started with --automation, the window stays hidden until ShowWindow.
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_FALSE(m_app->WindowShown());
    ASSERT_TRUE(m_app->ShowWindow().Ok());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_app->WindowShown());
    ASSERT_TRUE(m_app->HideWindow().Ok());
    EXPECT_FALSE(m_window->isVisible());
}
