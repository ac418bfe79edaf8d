/*
 * Tests the leader program's main window, started through LeaderWindowFixture with a scripted
 * prompter and file chooser unless a test sets m_realDialogs for Qt's own dialogs. Each test
 * drives the window through its actions, keys, clicks or the command line. It then reads back the
 * game, the history, the grid cells, the prompter's messages or the files the window wrote. Games
 * are compared through Image, the text of their byte stream, and State, which adds the view and
 * the counted figures that a rebuild must leave as they were. Modal windows are scripted with
 * WhenModal before the action that opens them.
 */
#include "tests/leader/support/LeaderWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/formats/TByteStream.h"
#include "core/settings/CommandLine.h"
#include "core/settings/TKelSettings.h"
#include "core/xml/K_XMLNode.h"
#include "core/xml/K_XMLParser.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "leader/entry/TFormData.h"
#include "leader/entry/TFormLeaderRegTeams.h"
#include "leader/shell/TLeaderActions.h"
#include "leader/shell/TLeaderGrid.h"
#include "leader/shell/TLeaderResultsView.h"
#include "leader/shell/TLeaderRibbon.h"
#include "platform/StyleTable.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/support/gui/MarkupText.h"
#include "tests/support/gui/RealDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>

using namespace Leader;
using namespace RavoPlatform;

namespace {

// The text of what the game writes to its byte stream; tests take equal images as equal game
// contents.
QString Image(const TFLGameData &game)
{
    return game.GetByteStream()->GetString();
}

// The file image with what a file leaves out: the group shown, the view and the count.
QString State(const TFLGameData &game)
{
    // Appends, for example, "|group 2|view 1", then "|name score min-max" for each team, so a
    // change to the group, the number of teams in view or any counted figure changes the string.
    QString state = Image(game) + QStringLiteral("|group %1|view %2").arg(game.GetCurGroup()).arg(game.GetQT());
    for (quint16 t = 0; t < game.GetQTAll(); ++t) {
        const TTeamData *team = game.GetTeamDataAll(t);
        state += QStringLiteral("|%1 %2 %3-%4").arg(team->Team).arg(team->Score).arg(team->PlaceMin).arg(team->PlaceMax);
    }
    return state;
}

} // namespace

using TLeaderFormMainTest = LeaderWindowFixture;

TEST_F(TLeaderFormMainTest, FirstStartWritesTheTwentyOneKeysAndTheGeometryInItsOwnFolder)
{
    TFormLeaderMain &window = Start();
    window.FormShow();
    // One splash on the first start.
    EXPECT_EQ(m_splashes, 1);
    EXPECT_EQ(window.PanelText(0), "Ravo Лидер: подсчет результатов");
    EXPECT_TRUE(window.PanelText(1).startsWith("Версия: "));
    EXPECT_FALSE(window.PanelText(3).isEmpty());
    EXPECT_FALSE(window.PanelText(4).isEmpty());
    EXPECT_EQ(window.windowTitle(), "Ravo Лидер");
    // The commands whose windows are not here yet stay disabled, the game commands wait for a game.
    TLeaderActions &a = window.Actions();
    for (QAction *action : {a.ActFillData, a.ActScrResults, a.ActOutResult, a.ActMix, a.ActSaveFile,
                            a.ActSaveAsFile, a.ActCount, a.ActUndo})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(a.ActOpenFile->isEnabled());
    EXPECT_TRUE(a.ActRegister->isEnabled());
    EXPECT_TRUE(a.ActOutputSettings->isEnabled());
    // Close reports whether the window closed; the settings and geometry files are read after it.
    EXPECT_TRUE(Close());

    K_XMLParser settings;
    ASSERT_TRUE(settings.load_from_file(ConfigFolder() + "leader-settings.xml"));
    QStringList names;
    // Reads nodes until the parser returns none. Names are upper-cased so that the check ignores
    // case.
    for (int i = 0; K_XMLNode *node = settings.get_child_node(i); ++i)
        names << node->get_attribute_value(QStringLiteral("name")).toUpper();
    names.sort();
    const QStringList expected{"AutoCount",    "FSMoveByPage",   "FSOutputCity",      "FSSeparateCity",
                               "FSUseCursor",  "HiRating",       "PlaceMode",         "ResultsPerPage",
                               "ShowCaptain",  "ShowCoach",      "ShowPlace",         "ShowScore",
                               "ShowTeamName", "ShowTeamNumber", "ShowTown",          "SortByPlaces",
                               "StyleIndex",   "TeamIdFormValue", "TeamIdLookupUrl",  "TeamIdUploadField",
                               "WideHilight"};
    // The expected names go through the same upper-casing and are already in upper-case sorted
    // order, so all 21 names are compared one by one.
    EXPECT_EQ(names, QString(expected.join(',')).toUpper().split(','));
    K_XMLParser geometry;
    ASSERT_TRUE(geometry.load_from_file(ConfigFolder() + "leader-windows.xml"));
    ASSERT_NE(geometry.get_child_node(0), nullptr);
    // The first geometry entry belongs to the main window.
    EXPECT_TRUE(geometry.get_child_node(0)->get_attribute_value(QStringLiteral("name")).contains("FormMain"));
}

// A hand-edited settings file: a switch stored as a text and the store filled with parameters of
// no use to the program. The switch takes its default, and every key of the program is written.
TEST_F(TLeaderFormMainTest, ADamagedSettingsFileGivesWayToTheProgramsKeysWithTheirTypes)
{
    QDir().mkpath(ConfigFolder());
    TKelSettings stored;
    stored.SetFileName(ConfigFolder() + "leader-settings.xml");
    // ShowTown is stored as text where the program keeps a switch, and StyleIndex as text where
    // the program keeps a number.
    stored.AddStrParameter(RavoKeys::ShowTown, QStringLiteral("0"));
    stored.AddStrParameter(RavoKeys::StyleIndex, QStringLiteral("3"));
    // Unknown keys fill the store up to kMaxParameters, leaving no free place; the program's keys
    // are still found in the file written at close.
    for (int i = 0; stored.Count() < TKelSettings::kMaxParameters; ++i)
        stored.AddStrParameter(QStringLiteral("Unknown%1").arg(i), QStringLiteral("x"));
    ASSERT_TRUE(stored.WriteParametersList());

    TFormLeaderMain &window = Start();
    // The text value is ignored, and the switch shows its default, on.
    EXPECT_TRUE(window.Actions().ActOutTown->isChecked());
    // Turning the switch off makes the written value false, now stored as a boolean.
    window.Actions().ActOutTown->trigger();
    EXPECT_TRUE(Close());

    TKelSettings written;
    written.SetFileName(ConfigFolder() + "leader-settings.xml");
    ASSERT_TRUE(written.ReadParametersList());
    EXPECT_EQ(written.GetParameterType(RavoKeys::ShowTown), kParamBoolean);
    EXPECT_FALSE(written.GetBoolParameter(RavoKeys::ShowTown, true));
    // The style number stored as text gives way to the default.
    EXPECT_EQ(written.GetIntParameter(RavoKeys::StyleIndex, -1), RavoPlatform::DefaultStyleIndex);
    for (const QString &key : {RavoKeys::HiRating, RavoKeys::PlaceMode, RavoKeys::ResultsPerPage, RavoKeys::WideHilight,
                               RavoKeys::TeamIdLookupUrl})
        EXPECT_TRUE(written.ParameterExists(key)) << key.toStdString();
    // An unknown key from the store is kept.
    EXPECT_TRUE(written.ParameterExists(QStringLiteral("Unknown0")));
}

// Numbers a hand-edited file holds outside what their keys may hold take their defaults; the ends
// of each range are kept.
TEST_F(TLeaderFormMainTest, ANumberOutsideItsKeysRangeTakesItsDefault)
{
    // Each file stores three keys, and loaded is what the window holds after start. ResultsPerPage
    // 26 becomes 15 while 10 stays, PlaceMode 3 and -1 both become 0, and StyleIndex 14 becomes 10
    // while 13 stays.
    const struct
    {
        QString key;
        int stored;
        int loaded;
    } files[][3] = {
        {{RavoKeys::ResultsPerPage, 26, 15}, {RavoKeys::PlaceMode, 3, 0}, {RavoKeys::StyleIndex, 14, 10}},
        {{RavoKeys::ResultsPerPage, 10, 10}, {RavoKeys::PlaceMode, -1, 0}, {RavoKeys::StyleIndex, 13, 13}},
    };
    for (const auto &cases : files) {
        // Each file gets its own window, closed at the end of the round before the next file is
        // written.
        QDir().mkpath(ConfigFolder());
        TKelSettings stored;
        stored.SetFileName(ConfigFolder() + "leader-settings.xml");
        for (const auto &c : cases)
            stored.AddIntParameter(c.key, c.stored);
        ASSERT_TRUE(stored.WriteParametersList());

        TFormLeaderMain &window = Start();
        for (const auto &c : cases)
            EXPECT_EQ(window.Dialogs().Settings().GetIntParameter(c.key, -1), c.loaded)
                << c.key.toStdString() << " " << c.stored;
        EXPECT_TRUE(Close());
    }
}

TEST_F(TLeaderFormMainTest, OpenedLeaderGameIsShownCountedAndSavedBackByteForByte)
{
    const QString path = WriteGame(*SmallGame(), "cup.cgkl");
    TFormLeaderMain &window = Start();
    m_chooser.Choose(path);
    window.Actions().ActOpenFile->trigger();
    ASSERT_EQ(window.Game().GetQTAll(), 3);
    EXPECT_EQ(window.Document().FileName(), path);
    // The title gives the game name and, in brackets, the file path.
    EXPECT_EQ(window.windowTitle(), "Ravo Лидер - Кубок лидеров (" + path + ")");
    // Opening counts as a saved step, so undo has nothing to go back to.
    EXPECT_TRUE(window.History().IsLastStepSaved());
    EXPECT_FALSE(window.Actions().ActUndo->isEnabled());
    EXPECT_TRUE(window.Actions().ActMix->isEnabled());
    EXPECT_EQ(window.TabMode().count(), 3);
    EXPECT_EQ(window.TabMode().tabText(1), "Лидеры");
    // Sorted by places: Гамма leads the team tab.
    const TLeaderResultsCells &grid = window.Table().Cells();
    // Row 0 is the header and column 1 the team name.
    EXPECT_EQ(grid.CellText({1, 1}), "Гамма");

    const QString copy = TmpFile("copy.cgkl");
    m_chooser.Choose(copy);
    window.Actions().ActSaveAsFile->trigger();
    EXPECT_EQ(window.Document().FileName(), copy);
    TFLGameData reread;
    ASSERT_TRUE(reread.OpenFile(copy));
    // The copy, read back, gives the same image as the game in the window.
    EXPECT_EQ(Image(reread), Image(window.Game()));
    // Neither opening nor saving produced a message.
    EXPECT_TRUE(m_prompter.messages.isEmpty());
}

TEST_F(TLeaderFormMainTest, TabsFollowTheLeadersAndATabSwitchRecountsThePlaces)
{
    auto game = SmallGame();
    // With leaders off the game shows one tab; with leaders on it shows three.
    game->SetLeaderOn(false);
    const QString plain = WriteGame(*game, "plain.cgkl");
    const QString leaders = WriteGame(*SmallGame(), "leaders.cgkl");
    TFormLeaderMain &window = Start();
    window.OpenFile(plain);
    EXPECT_EQ(window.TabMode().count(), 1);
    window.OpenFile(leaders);
    ASSERT_EQ(window.TabMode().count(), 3);
    // The team tab is shown first after opening.
    EXPECT_EQ(window.TabMode().currentIndex(), 0);
    // Finds a team's row by the name in column 1 and returns its place from column 3, or an empty
    // string when the team is not shown.
    const auto placeOf = [&window](const QString &team) {
        const TLeaderResultsCells &grid = window.Table().Cells();
        for (int row = 1; row < grid.RowCount(); ++row)
            if (grid.CellText({1, row}) == team)
                return grid.CellText({3, row});
        return QString();
    };
    // Альфа is third by team points but first once the leader tab is chosen, so the switch
    // recounts the places and moves Альфа to the top row.
    EXPECT_EQ(placeOf("Альфа"), "3");
    window.TabMode().setCurrentIndex(1);
    EXPECT_EQ(placeOf("Альфа"), "1");
    EXPECT_EQ(window.Table().Cells().CellText({1, 1}), "Альфа");
}

TEST_F(TLeaderFormMainTest, AllColumnsOffBringTheNameBack)
{
    TFormLeaderMain &window = Start();
    window.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
    // Turns off every column switch that is on.
    for (QAction *column : window.Actions().ColumnSwitches())
        if (column->isChecked())
            column->trigger();
    // With every column off, the window brings back the team name as the only fixed column and
    // checks its switch again.
    EXPECT_EQ(window.Table().Cells().FixedCols(), 1);
    EXPECT_EQ(window.Table().Cells().CellText({0, 0}), "Команда");
    EXPECT_TRUE(window.Actions().ActOutTeam->isChecked());
}

TEST_F(TLeaderFormMainTest, ClassicAndJWizardFilesGiveTeamsOnlyAndNoFileName)
{
    TFormLeaderMain &window = Start();
    for (const char *file : {"/classic/gen10.cgk", "/classic/gen9.cgk"}) {
        const QString path = QStringLiteral(RAVO_TEST_DATA_DIR) + QString::fromLatin1(file);
        m_chooser.Choose(path);
        // Each of these files gives three teams and no themes. No file name is taken over, so the
        // teams count as unsaved.
        window.Actions().ActOpenFile->trigger();
        // Queued for the save question that the second open asks about the first file's unsaved
        // teams. It is pushed only after the first open, which asks nothing because no game was
        // open before it.
        m_prompter.answers.push_back(TAnswer::No);
        ASSERT_EQ(window.Game().GetQTAll(), 3) << file;
        EXPECT_EQ(window.Game().GetThemeCount(), 0);
        EXPECT_TRUE(window.Document().FileName().isEmpty());
        EXPECT_FALSE(window.History().IsLastStepSaved());
        EXPECT_EQ(window.windowTitle(), "Ravo Лидер") << "the teams come without a game name or file";
    }
    // A plain save has no file to write to: it asks for one.
    window.Actions().ActSaveFile->trigger();
    // The chooser's last request is the save dialog.
    EXPECT_EQ(m_chooser.requests.last().title, "Сохранение игры");
}

TEST_F(TLeaderFormMainTest, UnreadableFileIsNamedAndKeepsTheGame)
{
    const QString bad = TmpFile("bad.cgkl");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that is no game at all.
    file.write("not a game");
    file.close();
    TFormLeaderMain &window = Start();
    window.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
    m_chooser.Choose(bad);
    window.Actions().ActOpenFile->trigger();
    ASSERT_EQ(m_prompter.messages.size(), 1);
    // The message ends with the path and the reason that the file is of another kind.
    EXPECT_TRUE(m_prompter.messages.first().endsWith(bad + QStringLiteral("\nПричина: это файл другого вида.")));
    // The game opened before stays, along with its file name.
    EXPECT_EQ(window.Game().GetQTAll(), 3);
    EXPECT_EQ(window.Document().FileName(), TmpFile("cup.cgkl"));
}

TEST_F(TLeaderFormMainTest, MergeTakesTheFilledCopyAsOneUndoStepAndRefusesAnotherGame)
{
    auto empty = SmallGame();
    // Clears every team and leader answer of the base, then puts one wrong answer on Альфа's first
    // team question.
    for (quint16 t = 0; t < empty->GetQTAll(); ++t)
        for (quint16 theme = 0; theme < empty->GetThemeCount(); ++theme) {
            LeaderTeamAt(*empty, t).GetTeamTheme(theme)->SetQuestAll(kAnswerNone);
            LeaderTeamAt(*empty, t).GetLeaderTheme(theme)->SetQuestAll(kAnswerNone);
        }
    SetLeaderAnswers(*LeaderTeamAt(*empty, 0).GetTeamTheme(0), "-0000");
    const QString base = WriteGame(*empty, "base.cgkl");
    const QString filled = WriteGame(*SmallGame(), "filled.cgkl");
    auto other = SmallGame();
    // Removing one theme gives the copy 1 theme against the game's 2.
    other->RemoveTheme(1);
    const QString otherThemes = WriteGame(*other, "other.cgkl");

    TFormLeaderMain &window = Start();
    window.OpenFile(base);
    m_chooser.Choose(otherThemes);
    window.Actions().ActMix->trigger();
    ASSERT_EQ(m_prompter.messages.size(), 1);
    // A different count is refused with a message only; no question is asked and no step is added.
    EXPECT_EQ(m_prompter.messages.takeFirst(), "Результаты не добавлены: в игре тем 2, а в файле 1.");
    EXPECT_TRUE(m_prompter.questions.isEmpty());
    EXPECT_EQ(window.History().GetStepCount(), 1);

    m_chooser.Choose(filled);
    const int scoreBefore = LeaderTeamAt(window.Game(), 2).Score;
    // Counts the results view's rebuilds during the merge.
    QSignalSpy rebuilt(&window.Results(), &TLeaderResultsView::Rebuilt);
    window.Actions().ActMix->trigger();
    // One rebuild, of the game counted with the added answers.
    EXPECT_EQ(rebuilt.count(), 1);
    // Гамма's score rises with the added answers.
    EXPECT_GT(LeaderTeamAt(window.Game(), 2).Score, scoreBefore);
    // The merge is one new, unsaved step.
    EXPECT_EQ(window.History().GetStepCount(), 2);
    EXPECT_FALSE(window.History().IsLastStepSaved());
    // Our "-" in the first question of Альфа's first theme stays; the rest comes from the copy.
    EXPECT_EQ(LeaderTeamAt(window.Game(), 0).GetTeamTheme(0)->GetString(), "-+000");
    EXPECT_EQ(LeaderTeamAt(window.Game(), 2).GetTeamTheme(0)->GetString(), "+++++");
    ASSERT_EQ(m_prompter.messages.size(), 1);
    // The summary counts the game's own answers that differed from the copy's and were kept: here
    // the single "-".
    EXPECT_TRUE(m_prompter.messages.first().contains("Оставлено своих ответов, которые отличаются от добавляемых: 1"));
    // Undo returns Гамма's theme to empty.
    window.Actions().ActUndo->trigger();
    EXPECT_EQ(LeaderTeamAt(window.Game(), 2).GetTeamTheme(0)->GetString(), "00000");
    // At the end of the history undo does nothing.
    window.Actions().ActUndo->trigger();
    // Step 0 is the opened game; a second undo stays there.
    EXPECT_EQ(window.History().GetStep(), 0);
    // Redo brings the merged answers back.
    window.Actions().ActRedo->trigger();
    EXPECT_EQ(LeaderTeamAt(window.Game(), 2).GetTeamTheme(0)->GetString(), "+++++");
}

namespace {

// Answers the next box with answer, then arms what comes after it. A box without that button
// is closed all the same, so that a plain message in place of a question fails on its text.
void AnswerNextBox(QMessageBox::StandardButton answer, QStringList &texts, std::function<void()> then = {})
{
    // Records the box's text first, then arms what comes next while this box is still open, and
    // only then answers it.
    WhenModal<QMessageBox>([answer, &texts, then](QMessageBox &box) {
        texts.append(box.text());
        if (then)
            then();
        if (QAbstractButton *button = box.button(answer))
            button->click();
        else
            box.close();
    });
}

} // namespace

// The main scorer corrected a team's name after handing out the copy: the copy still merges by
// position once the scorer says so, and "Нет" leaves the game as it was.
TEST_F(TLeaderFormMainTest, MergeOfACopyWithOtherNamesAsksFirstAndGoesByPositionOnYes)
{
    auto corrected = SmallGame();
    for (quint16 t = 0; t < corrected->GetQTAll(); ++t)
        for (quint16 theme = 0; theme < corrected->GetThemeCount(); ++theme)
            LeaderTeamAt(*corrected, t).GetTeamTheme(theme)->SetQuestAll(kAnswerNone);
    // Only the game's third team is renamed; the copy keeps "Гамма".
    corrected->GetTeamDataAll(2)->Team = QStringLiteral("Гамма3");
    const QString base = WriteGame(*corrected, "base.cgkl");
    const QString filled = WriteGame(*SmallGame(), "filled.cgkl");

    // Real dialogs, so FillFileDialog answers Qt's own file dialog.
    m_realDialogs = true;
    TFormLeaderMain &window = Start();
    FillFileDialog(base);
    window.Actions().ActOpenFile->trigger();
    ASSERT_EQ(window.Game().GetQTAll(), 3);
    // The image before the merge that gets refused, to show that "Нет" changes nothing.
    const QString before = Image(window.Game());

    QStringList texts;
    FillFileDialog(filled);
    AnswerNextBox(QMessageBox::No, texts);
    window.Actions().ActMix->trigger();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains("Команда 3: «Гамма3» — «Гамма»")) << texts.first().toStdString();
    // Three lines: the heading, the single difference and the question.
    EXPECT_EQ(texts.first().count(u'\n'), 2) << "one difference between the head and the question";
    EXPECT_EQ(Image(window.Game()), before);
    // "Нет" adds no step.
    EXPECT_EQ(window.History().GetStepCount(), 1);

    texts.clear();
    FillFileDialog(filled);
    // The box that tells what was taken comes only once the question is answered.
    AnswerNextBox(QMessageBox::Yes, texts, [&texts] { PressInMessageBox(QMessageBox::Ok, &texts); });
    window.Actions().ActMix->trigger();
    ASSERT_EQ(texts.size(), 2);
    // After "Да", a second box reports how many answers were added.
    EXPECT_TRUE(texts[1].startsWith("Добавлено ответов: 9.")) << texts[1].toStdString();
    EXPECT_EQ(window.History().GetStepCount(), 2);
    // Names stay as they are in the game; only answers come from the copy.
    EXPECT_EQ(LeaderTeamAt(window.Game(), 2).Team, "Гамма3");
    EXPECT_EQ(LeaderTeamAt(window.Game(), 2).GetTeamTheme(0)->GetString(), "+++++");
    // Альфа's first theme, empty in the game, takes the copy's answers whole.
    EXPECT_EQ(LeaderTeamAt(window.Game(), 0).GetTeamTheme(0)->GetString(), "++000");
}

TEST_F(TLeaderFormMainTest, SaveQuestionGoesOnOnlyAfterARealSave)
{
    // One close attempt: the answers to the save question, whether the file chooser gives a file,
    // and whether the window closes.
    struct Case
    {
        const char *what;
        std::deque<TAnswer> answers;
        bool chooseFile;
        bool closes;
    };
    const Case cases[] = {
        {"cancel", {TAnswer::Cancel}, false, false},
        {"yes, save as cancelled", {TAnswer::Yes}, false, false},
        {"yes, saved", {TAnswer::Yes}, true, true},
        {"no", {TAnswer::No}, false, true},
    };
    for (const Case &c : cases) {
        // Each case starts from a new window and an empty prompter.
        m_window.reset();
        m_prompter = TScriptedPrompter();
        TFormLeaderMain &window = Start();
        // The classic file gives teams with no file name, unsaved, so closing asks.
        window.OpenFile(QStringLiteral(RAVO_TEST_DATA_DIR "/classic/gen10.cgk"));
        m_prompter.answers = c.answers;
        // Each case gets its own file name from its index in cases, so one case's file cannot pass
        // for another's.
        const QString target = TmpFile(QStringLiteral("saved-%1.cgkl").arg(int(&c - cases)));
        if (c.chooseFile)
            m_chooser.Choose(target);
        // Cancel, and Yes with the save dialog cancelled, keep the window open; Yes with a file,
        // and No, close it.
        EXPECT_EQ(Close(), c.closes) << c.what;
        // Exactly one question per close.
        EXPECT_EQ(m_prompter.questions.size(), 1) << c.what;
        // The game stays in the window whatever the answer.
        EXPECT_EQ(window.Game().GetQTAll(), 3) << c.what;
        // A file is written only when Yes meets a chosen file.
        EXPECT_EQ(QFileInfo::exists(target), c.chooseFile) << c.what;
    }
}

TEST_F(TLeaderFormMainTest, TeamsOutsideTheViewStillAskAndAnEmptyGroupIsRefused)
{
    auto game = SmallGame();
    // Three groups. Team 0 goes to the first group, teams 1 and 2 to the second, and the third
    // group stays empty.
    for (const char *name : {"Высшая", "Первая", "Пустая"})
        game->AddGroup(std::make_unique<TGroupData>(QString::fromUtf8(name)));
    for (quint16 t = 0; t < 3; ++t)
        LeaderTeamAt(*game, t).SetGroup(game->GetGroup(t == 0 ? 0 : 1));
    game->RebuildGroupTeams();
    TFormLeaderMain &window = Start();
    window.OpenFile(WriteGame(*game, "groups.cgkl"));
    QComboBox *groups = window.Ribbon().GroupsBox;
    ASSERT_TRUE(groups->isEnabled());
    // Four entries: all teams and the three groups.
    ASSERT_EQ(groups->count(), 4);
    EXPECT_EQ(groups->itemText(0), "Все команды");

    // Emits activated as a user's choice would. The empty group is refused with a message that
    // names it, and both the box and the game go back to all teams.
    emit groups->activated(3);
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages.first().contains("\"Пустая\""));
    EXPECT_EQ(groups->currentIndex(), 0);
    EXPECT_EQ(window.Game().GetCurGroup(), 0);

    groups->setCurrentIndex(1);
    emit groups->activated(1);
    // Entry 1, the first group, holds only team 0.
    EXPECT_EQ(window.Game().GetQT(), 1);
    for (quint16 t = 0; t < 3; ++t)
        LeaderTeamAt(window.Game(), t).Official = false;
    // With every team unofficial, the filter leaves no team in view and the group goes back to all
    // teams.
    window.Actions().ActOfficialOnly->trigger();
    EXPECT_EQ(window.Game().GetQT(), 0);
    EXPECT_EQ(window.Game().GetCurGroup(), 0);
    // Changed in place, not saved; the teams out of view still hold results to keep.
    window.History().Unsaved();
    m_prompter.answers.push_back(TAnswer::Cancel);
    // Cancel on the save question keeps the window open; the question is asked although no team is
    // in view.
    EXPECT_FALSE(Close());
    EXPECT_EQ(m_prompter.questions.size(), 1);
}

TEST_F(TLeaderFormMainTest, CommandLineOpensLikeTheOpenCommand)
{
    const QString cup = WriteGame(*SmallGame(), "cup.cgkl");
    // Start takes the command-line arguments: the open switch and a path.
    TFormLeaderMain &window = Start({RavoCommandLine::OpenSwitch, cup});
    window.FormShow();
    EXPECT_EQ(window.Game().GetQTAll(), 3);
    EXPECT_EQ(window.Document().FileName(), cup);
    // A game file opened this way counts as saved, just as with the open command.
    EXPECT_TRUE(window.History().IsLastStepSaved());
    EXPECT_TRUE(window.Actions().ActSaveAsFile->isEnabled());

    const QString classic = QStringLiteral(RAVO_TEST_DATA_DIR "/classic/gen10.cgk");
    // Each start needs a fresh window.
    m_window.reset();
    TFormLeaderMain &teams = Start({RavoCommandLine::OpenSwitch, classic});
    teams.FormShow();
    EXPECT_EQ(teams.Game().GetQTAll(), 3);
    EXPECT_TRUE(teams.Document().FileName().isEmpty());

    m_window.reset();
    // A path to no file gives the "Файл не существует" message and leaves no game.
    TFormLeaderMain &missing = Start({RavoCommandLine::OpenSwitch, TmpFile("none.cgkl")});
    missing.FormShow();
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages.first().startsWith("Файл не существует"));
    EXPECT_EQ(missing.Game().GetQTAll(), 0);
}

TEST_F(TLeaderFormMainTest, RealDialogsOpenTeamsAndSaveThemUnderANewNameAtClose)
{
    m_realDialogs = true;
    TFormLeaderMain &window = Start();
    // Qt's file dialog picks the classic team file.
    FillFileDialog(QStringLiteral(RAVO_TEST_DATA_DIR "/classic/gen10.cgk"), 3);
    window.Actions().ActOpenFile->trigger();
    ASSERT_EQ(window.Game().GetQTAll(), 3);
    EXPECT_TRUE(window.Document().FileName().isEmpty());

    const QString target = TmpFile("teams.cgkl");
    QStringList texts;
    // The close question is answered Yes, and the save dialog is given the target.
    PressInMessageBox(QMessageBox::Yes, &texts);
    FillFileDialog(target);
    EXPECT_TRUE(Close());
    ASSERT_EQ(texts.size(), 1);
    // The close question says that the game is not saved to a file.
    EXPECT_TRUE(texts.first().startsWith("Игра не сохранена в файл"));
    TFLGameData saved;
    ASSERT_TRUE(saved.OpenFile(target));
    EXPECT_EQ(saved.GetQTAll(), 3);
}

namespace {

QString AnswerText(const TFLThemeQuest &set)
{
    QString text;
    // Right answers show as '+', wrong ones as '-', and any other code as '0'.
    for (const qint8 code : set.Quest)
        text += code == kAnswerRight ? u'+' : code == kAnswerWrong ? u'-' : u'0';
    return text;
}

// One line per team: texts, group, flags, id, then per theme its own and the leader's answers.
QStringList TeamLines(const TFLGameData &game)
{
    QStringList lines;
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        const TFLTeamData &team = LeaderTeamAt(game, i);
        // The texts come first, then the group name, the Official and Author flags as numbers and
        // the id, joined by '|'. An empty text leaves two bars together, as in "Ёлкин|||".
        QString line = QStringList{team.Team, team.Town, team.Capt, team.Trainer, team.Leader,
                                   team.GetGroup()->GetName(), QString::number(team.Official),
                                   QString::number(team.Author), team.m_id}
                           .join(u'|');
        for (quint16 t = 0; t < game.GetThemeCount(); ++t)
            line += u' ' + AnswerText(*team.GetTeamTheme(t)) + u'/' + AnswerText(*team.GetLeaderTheme(t));
        lines.append(line);
    }
    return lines;
}

QStringList ThemeLines(const TFLGameData &game)
{
    QStringList lines;
    for (quint16 t = 0; t < game.GetThemeCount(); ++t) {
        const TFLThemeData &theme = *game.GetThemeByIndex(t);
        // The name, the coefficient, and a trailing "-" when WithMinus is set, as in "Спорт 2-".
        lines.append(theme.Name + u' ' + QString::number(theme.Coeff) + (theme.WithMinus ? "-" : ""));
    }
    return lines;
}

} // namespace

TEST_F(TLeaderFormMainTest, BothGenerationsOpenWithTheirTeamsThemesAndAnswersAndSaveBackEqual)
{
    const QStringList teams = {
        "Знатоки|Москва|Иванов|Петров|Смирнов|Высшая лига|1|0|1001 ++0-0/+0000 0-+00/00+00 +++++/-----",
        "Умники|Тверь|Сидоров|Орлова|Козлов|Первая лига|0|0|2002 00000/00000 -0000/0+000 0+0+0/+0+0+",
        "Ёжики №1|Тула|Ёлкин|||Высшая лига|1|1| +0+0+/00000 00000/00000 --00+/00000"};
    const QStringList themes = {"Кино 1", "Спорт 2-", "Музыка 3"};
    // The two generations of the leader format hold the same game and must give the same lines.
    for (const char *fixture : {"gen0.cgkl", "gen1.cgkl"}) {
        SCOPED_TRACE(fixture);
        const QString path = TmpFile(fixture);
        ASSERT_TRUE(QFile::copy(QStringLiteral(RAVO_TEST_DATA_DIR "/leader/") + fixture, path));
        // The copy is made owner-writable so that the save can replace it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        TFormLeaderMain &window = Start();
        m_chooser.Choose(path);
        window.Actions().ActOpenFile->trigger();
        const TFLGameData &game = window.Game();
        EXPECT_EQ(window.Document().FileName(), path);
        EXPECT_EQ(game.GetGameName(), "Кубок лидеров");
        EXPECT_EQ(game.GetOnlineId(), 4242);
        EXPECT_TRUE(game.IsLeaderOn());
        EXPECT_EQ(ThemeLines(game), themes);
        EXPECT_EQ(TeamLines(game), teams);

        // Saves back to the same path.
        window.Actions().ActSaveFile->trigger();
        TFLGameData reread;
        ASSERT_TRUE(reread.OpenFile(path));
        // Read back, the file gives the same image and the same team lines.
        EXPECT_EQ(Image(reread), Image(window.Game()));
        EXPECT_EQ(TeamLines(reread), teams);
        EXPECT_TRUE(m_prompter.messages.isEmpty());
    }
    // The newer generation is what the writer gives: its save is the fixture byte for byte.
    QFile original(QStringLiteral(RAVO_TEST_DATA_DIR "/leader/gen1.cgkl"));
    QFile saved(TmpFile("gen1.cgkl"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), original.readAll());
}

TEST_F(TLeaderFormMainTest, ResultEntryOpensOnATeamCellOrAFixedCellWhileEnabledAndOkIsOneRecountedStep)
{
    const QString path = WriteGame(*SmallGame(), "cup.cgkl");
    TFormLeaderMain &window = Start();
    m_chooser.Choose(path);
    window.Actions().ActOpenFile->trigger();
    window.show();
    // Clicks on cells need the grid to be on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const TLeaderResultsCells &layout = window.Table().Cells();
    // Maps a team's name to its grid row through the team's index among the teams in view.
    const auto rowOf = [&window](const QString &name) {
        for (quint16 i = 0; i < window.Game().GetQT(); ++i)
            if (window.Game().GetTeamData(i)->Team == name)
                return window.Table().Cells().RowOfTeam(i);
        return -1;
    };
    // Scores are read by the team's index among all teams.
    const auto scoreOf = [&window](int team) { return LeaderTeamAt(window.Game(), quint16(team)).Score; };
    const int steps = window.History().GetStepCount();
    const qint32 score = scoreOf(1);

    // Armed before the double-click that opens the entry on Бета with team answers chosen. The
    // click on cell (1, 1) makes Бета's first answer right, as the check below shows, and OK
    // applies it.
    WhenModal<TFormData>([](TFormData &d) {
        EXPECT_EQ(d.SelectTeam->currentText(), "2. Бета");
        EXPECT_TRUE(d.ChooseTeam->isChecked());
        ClickThird(*d.Table, QPoint(1, 1), 0);
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
    });
    // The cell one column right of the fixed columns, in Бета's row.
    DoubleClickCell(QPoint(layout.FixedCols() + 1, rowOf("Бета")));
    EXPECT_EQ(window.History().GetStepCount(), steps + 1);
    EXPECT_EQ(LeaderTeamAt(window.Game(), 1).GetTeamTheme(0)->GetString(), "+0000");
    // One right first answer adds 10 points, shown in the last fixed column.
    EXPECT_EQ(scoreOf(1), score + 10);
    EXPECT_EQ(window.Table().Cells().CellText(QPoint(layout.FixedCols() - 1, rowOf("Бета"))),
              QString::number(score + 10));

    // A click on a team's name opens it too; Cancel leaves the game and its history.
    const QString before = Image(window.Game());
    WhenModal<TFormData>([](TFormData &d) {
        EXPECT_EQ(d.SelectTeam->currentText(), "3. Гамма");
        ClickThird(*d.Table, QPoint(2, 2), 0);
        QTest::mouseClick(d.CancelButton, Qt::LeftButton);
    });
    MoveAndClick(QPoint(1, rowOf("Гамма")));
    // Cancel adds no step and leaves the image as it was.
    EXPECT_EQ(window.History().GetStepCount(), steps + 1);
    EXPECT_EQ(Image(window.Game()), before);

    // On the leader tab a theme header opens the first team's leader.
    QTest::mouseClick(&window.TabMode(), Qt::LeftButton, Qt::NoModifier, window.TabMode().tabRect(1).center());
    WhenModal<TFormData>([](TFormData &d) {
        EXPECT_TRUE(d.ChooseLeader->isChecked());
        EXPECT_TRUE(d.SelectTeam->currentText().contains("("));
        d.reject();
    });
    // Column FixedCols() of header row 0 is the first theme's header.
    MoveAndClick(QPoint(layout.FixedCols(), 0));

    // With the command off neither click opens the entry.
    window.SetActionOn(window.Actions().ActFillData, false);
    bool opened = false;
    // A timer looks for an entry after 300 ms and closes it if one is open, so the test does not
    // wait on it. The 400 ms wait below lets the timer fire first.
    QTimer::singleShot(300, [&opened] {
        if (auto *dialog = qobject_cast<TFormData *>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    DoubleClickCell(QPoint(layout.FixedCols(), rowOf("Бета")));
    MoveAndClick(QPoint(1, rowOf("Бета")));
    QTest::qWait(400);
    EXPECT_FALSE(opened);
}

TEST_F(TLeaderFormMainTest, SettingsOrGeometryThatCannotBeWrittenAtCloseAreNamedAndTheProgramStillCloses)
{
    // One round per file, each made unwritable in turn.
    for (const QString &blocked : {QStringLiteral("leader-settings.xml"), QStringLiteral("leader-windows.xml")}) {
        m_window.reset();
        m_prompter = TScriptedPrompter();
        Start();
        // A folder where the file should be: not even root can write it.
        QFile::remove(ConfigFolder() + blocked);
        ASSERT_TRUE(QDir().mkpath(ConfigFolder() + blocked));
        // The window closes all the same, after one message naming the settings folder.
        EXPECT_TRUE(Close()) << blocked.toStdString();
        ASSERT_EQ(m_prompter.messages.size(), 1) << blocked.toStdString();
        EXPECT_TRUE(m_prompter.messages.first().startsWith("Не удалось сохранить настройки в папку:\n"));
        EXPECT_TRUE(m_prompter.messages.first().contains("RavoLeader32"));
        // The folder is removed before the next round.
        ASSERT_TRUE(QDir(ConfigFolder() + blocked).removeRecursively());
    }
}

TEST_F(TLeaderFormMainTest, HelpAndEveryDialogsHelpTopicShowTheHelpTextThroughThePrompter)
{
    TFormLeaderMain &window = Start();
    // The help command and a dialog's help topic both show the same help text through the
    // prompter.
    window.Actions().ActHelp->trigger();
    window.Dialogs().ShowHelpTopic(QStringLiteral("regteams.html"));
    ASSERT_EQ(m_prompter.messages.size(), 2);
    EXPECT_TRUE(m_prompter.messages.first().contains("«Гонка за Лидером»"));
    EXPECT_EQ(m_prompter.messages.last(), m_prompter.messages.first());
}

// A game's name and its groups come from its file: markup in them shows as text in the ribbon's
// caption and in the group box's tip.
TEST_F(TLeaderFormMainTest, MarkupInGameAndGroupNamesShowsAsText)
{
    // Around gives a name wrapped in markup, as it is stored in the game file.
    const TMarkupText markup;
    auto game = SmallGame();
    game->SetGameName(markup.Around(QStringLiteral("Игра")));
    game->AddGroup(std::make_unique<TGroupData>(markup.Around(QStringLiteral("Высшая"))));
    for (quint16 t = 0; t < 3; ++t)
        LeaderTeamAt(*game, t).SetGroup(game->GetGroup(0));
    game->RebuildGroupTeams();
    TFormLeaderMain &window = Start();
    window.show();
    window.OpenFile(WriteGame(*game, "markup.cgkl"));

    auto *caption = window.Ribbon().findChild<QLabel *>(QStringLiteral("PagerCaption"));
    ASSERT_NE(caption, nullptr);
    // The caption holds the markup as plain characters and draws no picture from it.
    EXPECT_TRUE(ReadableText(*caption).contains(markup.Around(QStringLiteral("Игра"))));
    EXPECT_FALSE(DrawsMarkupPicture(*caption));

    QComboBox *groups = window.Ribbon().GroupsBox;
    // Entry 1 is the wrapped group; resting the mouse on the box shows its tip.
    groups->setCurrentIndex(1);
    QLabel *tip = RestMouseOn(*groups);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(ReadableText(*tip), markup.Around(QStringLiteral("Высшая")));
    EXPECT_FALSE(DrawsMarkupPicture(*tip));
    // Hides the tip so that it does not outlive the test.
    QToolTip::hideText();
}

// "Только в зачет" ticked holds for every game the window shows next: an undo's step, a redo's
// and an opened file leave the unofficial team out as the tick says.
TEST_F(TLeaderFormMainTest, OnlyOfficialTeamsStayTheRuleForEveryGameShownNext)
{
    auto game = SmallGame();
    game->GetTeamDataAll(2)->Official = false; // Гамма, who leads the team tab
    const QString path = WriteGame(*game, "cup.cgkl");
    TFormLeaderMain &window = Start();
    m_chooser.Choose(path);
    window.Actions().ActOpenFile->trigger();
    // A committed edit gives the history a step for undo to return to.
    window.Document().CommitEdit(*game, QStringLiteral("Правка"));
    // With Гамма unofficial, the filter leaves two teams in view.
    window.Actions().ActOfficialOnly->trigger();
    ASSERT_EQ(window.Game().GetQT(), 2);

    const std::pair<const char *, std::function<void()>> steps[] = {
        {"undo", [&] { window.Actions().ActUndo->trigger(); }},
        {"redo", [&] { window.Actions().ActRedo->trigger(); }},
        {"open", [&] {
             m_prompter.answers = {TAnswer::No}; // no save
             m_chooser.Choose(path);
             window.Actions().ActOpenFile->trigger();
         }},
    };
    // After each step the tick stays, two teams remain in view, and Гамма is not in the top row.
    for (const auto &[name, step] : steps) {
        step();
        EXPECT_TRUE(window.Actions().ActOfficialOnly->isChecked()) << name;
        EXPECT_EQ(window.Game().GetQT(), 2) << name << ": the unofficial team stays out of the view";
        EXPECT_NE(window.Table().Cells().CellText({1, 1}), "Гамма") << name;
    }
}

// A look chosen while the program runs keeps the ribbon's small print: the page still fits the
// window, with no scroll bar under it, the ribbon keeps its height and no button moves or changes
// its size.
TEST_F(TLeaderFormMainTest, AnotherStyleKeepsTheRibbonsPrintAndPlaces)
{
    TFormLeaderMain &window = Start();
    // A fixed size, so that positions can be compared between styles.
    window.resize(1024, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Builds a text from the ribbon's size and, for each visible tool button, its text, position
    // in the window, size and font point size.
    const auto places = [&window] {
        QStringList found{QStringLiteral("ribbon %1x%2").arg(window.Ribbon().width()).arg(window.Ribbon().height())};
        for (QToolButton *button : window.Ribbon().findChildren<QToolButton *>())
            if (button->isVisibleTo(&window))
                found << QStringLiteral("%1 %2,%3 %4x%5 %6pt")
                             .arg(button->text())
                             .arg(button->mapTo(&window, QPoint()).x())
                             .arg(button->mapTo(&window, QPoint()).y())
                             .arg(button->width())
                             .arg(button->height())
                             .arg(button->font().pointSizeF());
        return found.join(QStringLiteral(" | ")).toStdString();
    };
    const std::string before = places();
    // Styles 13, 3 and 0, then the default, so the window ends on the default.
    for (int style : {13, 3, 0, RavoPlatform::DefaultStyleIndex}) {
        window.Ribbon().StyleItems().at(style)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(places(), before) << "style " << style;
        // No scroll bar in the ribbon is visible.
        for (QScrollBar *bar : window.Ribbon().findChildren<QScrollBar *>())
            EXPECT_FALSE(bar->isVisibleTo(&window)) << "style " << style;
    }
}

// No rebuild of a view changes the game: every view switch, the look and the rebuild itself leave
// the game, its group, its view and its count as they were, on a group chosen under "Только в
// зачет" with the leaders' tab shown.
TEST_F(TLeaderFormMainTest, EveryViewRebuildLeavesTheGameAsItWas)
{
    auto game = SmallGame();
    for (const char *name : {"Высшая", "Первая"})
        game->AddGroup(std::make_unique<TGroupData>(QString::fromUtf8(name)));
    // Team 0 goes to the first group and teams 1 and 2 to the second; Гамма, team 2, is made
    // unofficial.
    for (quint16 t = 0; t < 3; ++t)
        LeaderTeamAt(*game, t).SetGroup(game->GetGroup(t == 0 ? 0 : 1));
    game->RebuildGroupTeams();
    game->GetTeamDataAll(2)->Official = false;
    TFormLeaderMain &window = Start();
    window.OpenFile(WriteGame(*game, "groups.cgkl"));
    window.Actions().ActOfficialOnly->trigger();
    QComboBox *groups = window.Ribbon().GroupsBox;
    // Entry 2 is the second group, which under the filter holds one team in view, Бета.
    groups->setCurrentIndex(2);
    emit groups->activated(2);
    QTest::mouseClick(&window.TabMode(), Qt::LeftButton, Qt::NoModifier, window.TabMode().tabRect(1).center());
    ASSERT_EQ(window.Game().GetCurGroup(), 2);
    ASSERT_EQ(window.Game().GetQT(), 1);
    ASSERT_EQ(window.Document().Tab(), 1);

    const TLeaderActions &a = window.Actions();
    // The rebuilds: OutTable itself, each column switch, sorting, wide highlight and each style.
    std::vector<std::pair<QString, std::function<void()>>> rebuilds{{"rebuild", [&window] { window.OutTable(); }}};
    for (QAction *view : a.ColumnSwitches() + QList<QAction *>{a.ActSorting, a.ActWideHilight})
        rebuilds.emplace_back(view->text(), [view] { view->trigger(); });
    for (QAction *style : window.Ribbon().StyleItems())
        rebuilds.emplace_back(style->text(), [style] { style->trigger(); });
    QSignalSpy rebuilt(&window.Results(), &TLeaderResultsView::Rebuilt);
    for (const auto &[name, rebuild] : rebuilds) {
        // The state is taken before each rebuild and compared after it, together with the tab and
        // the group shown.
        const QString before = State(window.Game());
        rebuild();
        EXPECT_EQ(State(window.Game()), before) << name.toStdString();
        EXPECT_EQ(window.TabMode().currentIndex(), 1) << name.toStdString();
        EXPECT_EQ(groups->currentIndex(), 2) << name.toStdString();
    }
    // Each rebuild other than the style switches must have fired the signal at least once.
    EXPECT_GE(rebuilt.count(), int(rebuilds.size()) - int(window.Ribbon().StyleItems().size()));
}

namespace {

// The mean colour of a picture.
QColor MeanColour(const QImage &image)
{
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    // At least 1, so an empty picture gives black instead of a division by zero.
    const double n = std::max(1, image.width() * image.height());
    return QColor(int(r / n), int(g / n), int(b / n));
}

} // namespace

// The "С Лидерами" switch of the registration reads on or off at a glance in every style, the
// grey ones too, where the standard pressed shade melts into the window.
TEST_F(TLeaderFormMainTest, TheLeadersSwitchShowsItsStateInEveryStyle)
{
    TFormLeaderMain &window = Start();
    window.resize(1024, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Each style in turn, before the registration window is opened.
    for (int style = 0; style < RavoPlatform::StyleCount; ++style) {
        window.Ribbon().StyleItems().at(style)->trigger();
        QApplication::processEvents();
        bool shown = false;
        WhenModal<Leader::TFormLeaderRegTeams>([&](Leader::TFormLeaderRegTeams &reg) {
            QToolButton &button = *reg.LeadersButton;
            // Keyed by the checked state, so the two looks land under on and off whichever state
            // comes first.
            std::map<bool, QColor> looks;
            // Two clicks bring the switch back to where it started.
            for (int click = 0; click < 2; ++click) {
                looks[button.isChecked()] = MeanColour(button.grab().toImage());
                const QSize size = button.size();
                button.click();
                QApplication::processEvents();
                EXPECT_EQ(button.size(), size) << "style " << style;
            }
            const QColor on = looks[true];
            const QColor off = looks[false];
            // The channel differences summed; 90 is the least the test accepts between on and off.
            const int distance = std::abs(on.red() - off.red()) + std::abs(on.green() - off.green())
                                 + std::abs(on.blue() - off.blue());
            EXPECT_GE(distance, 90) << "style " << style << ": on " << on.name().toStdString() << ", off "
                                    << off.name().toStdString();
            shown = true;
            // Cancel leaves the registration without changes.
            reg.CancelButton->click();
        });
        // The registration window opens after its script has been armed.
        window.Actions().ActRegister->trigger();
        EXPECT_TRUE(shown) << "style " << style;
    }
}
