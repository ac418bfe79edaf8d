/*
 * Checks how the main window takes in changes to its game. CommitEdit adds one unsaved history
 * step holding a copy, while OpenGame replaces the whole history. The grid, the ribbon boxes, the
 * undo and redo actions and the caption all follow the game that is shown. Tests build games with
 * MakeGame and give teams groups with PutInGroup. They drive the window either through its
 * document or through its actions, ribbon boxes and grid signals, then read the results back from
 * the game, the history and the widgets. Dialog answers and file choices are queued in the
 * fixture's prompter and chooser before the action that asks for them.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "tests/support/gui/RealDialogs.h"

#include "core/document/TUndoRedo.h"
#include "core/settings/TKelSettings.h"
#include "core/settings/TSuggestRavoData.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TResultsGrid.h"
#include "ravo/shell/TRibbon.h"
#include "tests/support/core/TestGames.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QSpinBox>

#include <functional>

using namespace Ravo;

using TFormMainEditTest = MainWindowFixture;

namespace {

// Indexes all teams through WWWTeamAll, so the index ignores any group or official filter on the
// view; the index must be in range, since the pointer is dereferenced unchecked.
TWWWTeamData &Team(const TWWWGameData &game, quint16 index)
{
    return *game.WWWTeamAll(index);
}

} // namespace

TEST_F(TFormMainEditTest, ACommittedEditIsACopyInOneStepRecountedOnlyUnderAutomaticCounting)
{
    TFormMain &window = Start();
    window.FormShow();
    // Both rounds run on one window, so each round counts steps from its own stepsBefore.
    for (const bool autoCount : {true, false}) {
        SCOPED_TRACE(autoCount);
        window.Document().SetAutoCount(autoCount);
        const int stepsBefore = window.History().GetStepCount();
        auto game = MakeGame({3}, {"110", "100"});
        window.Document().CommitEdit(*game, QStringLiteral("Правка"));
        // Renaming the local game after the commit must not reach the window's game, which shows
        // that the commit stored a copy.
        Team(*game, 0).Team = QStringLiteral("Другое имя");
        EXPECT_EQ(Team(window.Game(), 0).Team, QStringLiteral("T1"));
        EXPECT_EQ(window.History().GetStepCount(), stepsBefore + 1);
        EXPECT_FALSE(window.History().IsLastStepSaved());
        // Under automatic counting, T1's answers 110 give a score of 2; with counting off the
        // score stays 0.
        EXPECT_EQ(Team(window.Game(), 0).Score, autoCount ? 2 : 0);
    }
}

TEST_F(TFormMainEditTest, AGameFromElsewhereClearsTheHistoryDropsTheFileNameAndAlwaysRecounts)
{
    TFormMain &window = Start();
    window.FormShow();
    window.Document().SetAutoCount(false);
    // A committed step and a file name come first, so the open has a history and a file name to
    // drop.
    window.Document().CommitEdit(*MakeGame({2}, {"11"}), QStringLiteral("Правка"));
    window.Document().SetFile(QStringLiteral("/tmp/old.cgk"), window.Document().FileFormat());
    window.Document().OpenGame(MakeGame({2, 3}, {"11|101", "00|001"}), {.comment = QStringLiteral("С сервера"), .savedOnServer = true});
    EXPECT_EQ(window.History().GetStepCount(), 1);
    EXPECT_FALSE(window.History().IsLastStepSaved());
    // savedOnServer marks the single new step as saved on the server only, not to a file.
    EXPECT_TRUE(window.History().IsLastStepSaved2());
    EXPECT_TRUE(window.Document().FileName().isEmpty());
    EXPECT_EQ(window.Document().LastQuestion(), window.Game().GetQQ());
    // The game is recounted although automatic counting is off: team 0's answers 11 and 101 give
    // 4.
    EXPECT_EQ(Team(window.Game(), 0).Score, 4);
    EXPECT_TRUE(window.Actions().ActAllPlus->isEnabled());
    EXPECT_FALSE(window.centralWidget()->isHidden());
}

TEST_F(TFormMainEditTest, AfterRegistrationFallsBackToAllTeamsAndFitsTheLastQuestion)
{
    TFormMain &window = Start();
    window.FormShow();
    window.Document().OpenGame(MakeGame({5}, {"11111", "10000"}), {.comment = QStringLiteral("Старт")});
    EXPECT_EQ(window.Ribbon().EnterQ->value(), 5);
    // Registration moved the only team of the shown group B to A and cut the game to three
    // questions.
    auto registered = MakeGame({3}, {"111", "100"});
    PutInGroup(*registered, 0, QStringLiteral("A"));
    PutInGroup(*registered, 1, QStringLiteral("B"));
    // FindGroup looks the group up by name, so team 1 joins the same A that team 0 got.
    Team(*registered, 1).SetGroup(registered->FindGroup(QStringLiteral("A")));
    // Group index 2 is B, the group being shown; index 0 is all teams, which is where
    // AfterRegistration falls back.
    registered->SetCurGroup(2);
    window.Document().CommitEdit(*registered, QStringLiteral("Регистрация"));
    window.AfterRegistration();
    EXPECT_EQ(window.Game().GetCurGroup(), 0);
    EXPECT_EQ(window.Game().GetQT(), 2);
    // The last question drops from 5 to 3, the length of the new game, and the spin box follows.
    EXPECT_EQ(window.Document().LastQuestion(), 3);
    EXPECT_EQ(window.Ribbon().EnterQ->value(), 3);
    EXPECT_TRUE(window.Actions().ActOfficialOnly->isEnabled());
}

TEST_F(TFormMainEditTest, SaveDataInBufferRemembersEveryTeamNotOnlyTheView)
{
    TFormMain &window = Start();
    window.FormShow();
    auto game = MakeGame({1}, {"1", "0"});
    PutInGroup(*game, 0, QStringLiteral("A"));
    PutInGroup(*game, 1, QStringLiteral("B"));
    // Only group A, and so only T1, is shown, yet T2's id must still reach the suggestions.
    game->SetCurGroup(1);
    Team(*game, 1).m_id = QStringLiteral("77");
    window.SaveDataInBuffer(*game);
    const int index = window.Suggestions().IndexOfTeam(QStringLiteral("T2"), QStringLiteral("C2"));
    ASSERT_GE(index, 0);
    EXPECT_EQ(window.Suggestions().Teams().at(index).m_id, QStringLiteral("77"));
}

TEST_F(TFormMainEditTest, TheGridShowsTheCommittedGameAndADoubleClickTogglesAnAnswer)
{
    TFormMain &window = Start();
    window.FormShow();
    window.Document().SetAutoCount(true);
    window.Document().OpenGame(MakeGame({2}, {"10", "00"}), {.comment = QStringLiteral("Старт")});
    // The cast gives nullptr unless the central widget is the results grid.
    auto *grid = qobject_cast<TResultsGrid *>(window.centralWidget());
    ASSERT_NE(grid, nullptr);
    const TResultsCells &layout = grid->Cells();
    const int row = layout.RowOfTeam(1);
    ASSERT_GE(row, layout.FixedRows());
    const int stepsBefore = window.History().GetStepCount();
    // QPoint holds the column first and then the row. FixedCols() + 1 is the second question
    // column, so the double-click sets team 1's answer at question index 1 from 0 to 1.
    emit grid->CellDoubleClicked(QPoint(layout.FixedCols() + 1, row));
    EXPECT_TRUE(Team(window.Game(), 1).GetQuestAll(1));
    // Automatic counting is on, so the toggle also recounts the score to 1 and adds one history
    // step.
    EXPECT_EQ(Team(window.Game(), 1).Score, 1);
    EXPECT_EQ(window.History().GetStepCount(), stepsBefore + 1);
}

TEST_F(TFormMainEditTest, UndoIntoAGameWithoutTheShownGroupFallsBackToAllTeamsAndKeepsTheTour)
{
    TFormMain &window = Start();
    window.FormShow();
    auto before = MakeGame({2, 2}, {"1010", "0101"});
    PutInGroup(*before, 0, QStringLiteral("A"));
    PutInGroup(*before, 1, QStringLiteral("A"));
    window.Document().OpenGame(before->GetCopy(), {.comment = QStringLiteral("Старт")});
    // The opened step has both teams in A, and the committed step moves team 1 to B, so undo
    // returns to a game without B.
    PutInGroup(*before, 1, QStringLiteral("B"));
    window.Document().CommitEdit(*before, QStringLiteral("Регистрация"));
    // Emits activated itself, as a user's pick would, besides setting the index.
    const auto choose = [](QComboBox *box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    };
    // Index 2 on both boxes means the second tour and group B; index 0 is all tours or all teams.
    choose(window.Ribbon().ToursBox, 2);
    choose(window.Ribbon().GroupsBox, 2);
    ASSERT_EQ(window.Game().GetCurGroup(), 2);

    window.Actions().ActUndo->trigger();
    // Undo reports once that group B is gone and falls back to all teams in both the game and the
    // box, while the chosen tour stays.
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages.first().contains(QStringLiteral("\"B\"")));
    EXPECT_EQ(window.Game().GetGroupsCount(), 1);
    EXPECT_EQ(window.Game().GetCurGroup(), 0);
    EXPECT_EQ(window.Ribbon().GroupsBox->currentIndex(), 0);
    EXPECT_EQ(window.Game().GetCurTour(), 2);

    window.Actions().ActRedo->trigger();
    // Redo brings B back with no new message, because all teams were shown by then, and the view
    // stays at all teams.
    EXPECT_EQ(m_prompter.messages.size(), 1);
    EXPECT_EQ(window.Game().GetGroupsCount(), 2);
    EXPECT_EQ(window.Game().GetCurGroup(), 0);
    EXPECT_EQ(window.Game().GetCurTour(), 2);
}

TEST_F(TFormMainEditTest, OpenToggleUndoRedoSaveAndReopenGiveTheSameGame)
{
    const QString file = m_tmp.filePath(QStringLiteral("game.cgk"));
    // Works on a copy of the test data so that the save may overwrite it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(RAVO_TEST_DATA_DIR "/classic/gen10.cgk"), file));
    TFormMain &window = Start();
    window.FormShow();
    // Queues the path that the open dialog will return.
    m_chooser.Choose(file);
    window.Actions().ActOpenFile->trigger();
    ASSERT_EQ(window.Document().FileName(), file);
    // Reads every team's answers over all questions as rows of 1 and 0, so whole states can be
    // compared.
    const auto answers = [&window] {
        QStringList rows;
        for (quint16 t = 0; t < window.Game().GetQTAll(); ++t) {
            QString row;
            for (quint16 q = 0; q < window.Game().GetQQAll(); ++q)
                row += Team(window.Game(), t).GetQuestAll(q) ? QLatin1Char('1') : QLatin1Char('0');
            rows.append(row);
        }
        return rows;
    };
    const QStringList opened = answers();

    auto *grid = qobject_cast<TResultsGrid *>(window.centralWidget());
    ASSERT_NE(grid, nullptr);
    const TResultsCells &layout = grid->Cells();
    // Two double-clicks, on team 0's first and then its second question, make two steps, so undo
    // and redo each move by one of them.
    emit grid->CellDoubleClicked(QPoint(layout.FixedCols(), layout.RowOfTeam(0)));
    const QStringList toggledOnce = answers();
    emit grid->CellDoubleClicked(QPoint(layout.FixedCols() + 1, layout.RowOfTeam(0)));
    const QStringList toggledTwice = answers();
    ASSERT_NE(toggledOnce, opened);
    ASSERT_NE(toggledTwice, toggledOnce);

    window.Actions().ActUndo->trigger();
    EXPECT_EQ(answers(), toggledOnce);
    window.Actions().ActRedo->trigger();
    EXPECT_EQ(answers(), toggledTwice);
    ASSERT_FALSE(window.History().IsLastStepSaved());
    // The save writes to the opened file name, so the reopen below reads the toggled answers back.
    window.Actions().ActSaveFile->trigger();
    EXPECT_TRUE(window.History().IsLastStepSaved());

    m_chooser.Choose(file);
    window.Actions().ActOpenFile->trigger();
    // Reopening asks no save question, since the step is saved, and leaves a fresh one-step
    // history.
    EXPECT_TRUE(m_prompter.questions.isEmpty());
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_EQ(window.History().GetStepCount(), 1);
    EXPECT_EQ(answers(), toggledTwice);
    EXPECT_EQ(window.Game().GetGameName(), QStringLiteral("Осенний кубок"));
}

// The message that the chosen group is gone comes from a real box, whose event loop repaints the
// grid: by then the grid must show the restored game, not read the one undo or redo let go.
TEST_F(TFormMainEditTest, UndoAndRedoSpeakOfAGoneGroupOnlyOnceTheGridShowsTheRestoredGame)
{
    // Uses real message boxes, whose own event loop is what this test exercises.
    m_realDialogs = true;
    TFormMain &window = Start();
    window.FormShow();
    // The window must be on screen so the grid really paints while the box is up.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto grouped = MakeGame({3}, {"101", "010", "111"});
    PutInGroup(*grouped, 0, QStringLiteral("A"));
    PutInGroup(*grouped, 1, QStringLiteral("A"));
    PutInGroup(*grouped, 2, QStringLiteral("B"));
    auto oneGroup = MakeGame({3}, {"101", "010", "111"});
    for (quint16 t = 0; t < 3; ++t)
        PutInGroup(*oneGroup, t, QStringLiteral("A"));
    // Three steps (two groups, one group, two groups), so each undo or redo crosses between them.
    window.Document().OpenGame(grouped->GetCopy(), {.comment = QStringLiteral("Старт")});
    window.Document().CommitEdit(*oneGroup, QStringLiteral("Одна группа"));
    window.Document().CommitEdit(*grouped, QStringLiteral("Две группы"));

    auto *grid = qobject_cast<TResultsGrid *>(window.centralWidget());
    ASSERT_NE(grid, nullptr);
    const auto chooseGroupB = [&window, grid] {
        QComboBox *groups = window.Ribbon().GroupsBox;
        // End picks the last entry, group B at index 2.
        QTest::keyClick(groups, Qt::Key_End);
        ASSERT_EQ(window.Game().GetCurGroup(), 2);
        const TResultsCells &layout = grid->Cells();
        // Leaves the mouse over the first data cell, so the grid has a hovered cell when the box
        // repaints it.
        QTest::mouseMove(grid->viewport(), grid->CellRect(QPoint(layout.FixedCols(), layout.FixedRows())).center());
    };
    QStringList messages;
    QList<int> rowsShownUnderTheBox;
    // Arms a handler for the next modal message box: after a short wait it forces a paint with
    // grab, records how many team rows the grid shows and the box's text, then clicks Ok.
    const auto answerTheBox = [&] {
        WhenModal<QMessageBox>([&](QMessageBox &box) {
            QTest::qWait(50);
            grid->grab();
            rowsShownUnderTheBox << grid->Cells().RowCount() - grid->Cells().FixedRows();
            messages << box.text();
            box.button(QMessageBox::Ok)->click();
        });
    };

    // The first undo goes to the one-group game and speaks of B. The second undo returns to two
    // groups with all teams shown and stays silent. B is then chosen again, and redo brings the
    // one-group game back with the second message.
    chooseGroupB();
    answerTheBox();
    window.Actions().ActUndo->trigger();
    EXPECT_EQ(window.Game().GetGroupsCount(), 1);
    window.Actions().ActUndo->trigger();
    chooseGroupB();
    answerTheBox();
    window.Actions().ActRedo->trigger();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("\"B\"")));
    // Both times the box sees all three teams: the restored game under the all-teams view.
    EXPECT_EQ(rowsShownUnderTheBox, (QList<int>{3, 3}));
    EXPECT_EQ(window.Game().GetCurGroup(), 0);
    EXPECT_EQ(window.Ribbon().GroupsBox->currentIndex(), 0);
}

// The caption is the window's alone and follows every rebuild; the program's display name stays
// as it was, for the desktop appends it to the title of every window, dialogs included.
TEST_F(TFormMainEditTest, TheCaptionNamesTheShownGameAndTourAfterEveryRebuild)
{
    const QString displayName = QGuiApplication::applicationDisplayName();
    TFormMain &window = Start();
    window.FormShow();
    // An empty start shows only the program name.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ravo"));
    auto game = MakeGame({2, 2}, {"1010", "0101"});
    game->SetGameName(QStringLiteral("Кубок"));
    game->SetTourName(0, QStringLiteral("Первый тур"));
    game->SetTourName(1, QStringLiteral("Второй тур"));
    window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("Старт")});
    window.Document().SetFile(QStringLiteral("/games/cup.cgk"), window.Document().FileFormat());
    QComboBox *tours = window.Ribbon().ToursBox;
    const QString captions[] = {QStringLiteral("Ravo - Кубок - Первый тур (/games/cup.cgk)"),
                                QStringLiteral("Ravo - Кубок - Второй тур (/games/cup.cgk)"),
                                QStringLiteral("Ravo - Кубок (/games/cup.cgk)")};
    // Index 0 of the tours box is the whole game; each Down moves to the next tour, and Home goes
    // back to 0, where the caption has no tour part.
    QTest::keyClick(tours, Qt::Key_Down);
    EXPECT_EQ(window.windowTitle(), captions[0]);
    QTest::keyClick(tours, Qt::Key_Down);
    EXPECT_EQ(window.windowTitle(), captions[1]);
    QTest::keyClick(tours, Qt::Key_Home);
    EXPECT_EQ(window.windowTitle(), captions[2]);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), displayName);

    // A game without a name or file leaves out the empty parts with their separators.
    auto unnamed = MakeGame({2}, {"10"});
    // OpenGame drops the file name, so the caption falls back to the program name alone.
    window.Document().OpenGame(unnamed->GetCopy(), {.comment = QStringLiteral("Старт")});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ravo"));
    window.Document().SetFile(QStringLiteral("/games/cup.cgk"), window.Document().FileFormat());
    // OutTable rebuilds the table, and the caption follows the rebuild with the file name just
    // set.
    window.OutTable();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ravo (/games/cup.cgk)"));
    window.Document().SetFile(QString(), window.Document().FileFormat());
    game->SetGameName(QStringLiteral("Кубок"));
    window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("Старт")});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ravo - Кубок"));

    // Queues two No answers for the save questions that ActNew may ask about this unsaved game.
    m_prompter.answers = {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::No};
    window.Actions().ActNew->trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ravo"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), displayName);
}

// "Только в зачет" ticked holds for every game the window shows next: the restored step of an
// undo, the game of a redo and an opened one leave the unofficial team out as the tick says.
TEST_F(TFormMainEditTest, OnlyOfficialTeamsStayTheRuleForEveryGameShownNext)
{
    TFormMain &window = Start();
    window.FormShow();
    auto game = MakeGame({2}, {"11", "10", "00"});
    Team(*game, 0).Official = false;
    const QString file = m_tmp.filePath(QStringLiteral("game.cgk"));
    // The saved file keeps team 0 unofficial, so the game opened from it has that team too.
    ASSERT_TRUE(game->SaveFile(file, 0));
    window.Document().OpenGame(game->GetCopy(), {.comment = QStringLiteral("Старт")});
    // A second step gives undo and redo somewhere to go.
    window.Document().CommitEdit(*game, QStringLiteral("Правка"));
    window.Actions().ActOfficialOnly->trigger();
    // Official-only hides team 0, leaving two of the three teams shown.
    ASSERT_EQ(window.Game().GetQT(), 2);

    const std::pair<const char *, std::function<void()>> steps[] = {
        {"undo", [&] { window.Actions().ActUndo->trigger(); }},
        {"redo", [&] { window.Actions().ActRedo->trigger(); }},
        {"open", [&] {
             // No to saving the game, to a file and on the server.
             m_prompter.answers = {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::No};
             m_chooser.Choose(file);
             window.Actions().ActOpenFile->trigger();
         }},
    };
    // The steps run in order on one window: undo to the opened game, redo back, then open the
    // saved file.
    for (const auto &[name, step] : steps) {
        step();
        EXPECT_TRUE(window.Actions().ActOfficialOnly->isChecked()) << name;
        EXPECT_EQ(window.Game().GetQT(), 2) << name << ": the unofficial team stays out of the view";
        // Places count only official teams. With team 0 (answers 11) left out, team 1 with answers
        // 10 leads and gets place 1, ahead of team 2 with 00.
        EXPECT_EQ(Team(window.Game(), 1).PlaceMin, 1) << name;
    }
}
