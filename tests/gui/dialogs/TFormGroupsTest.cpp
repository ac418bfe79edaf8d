/*
 * Tests the groups editor, which works on DataTemp, its own copy of the game given to SetData. The
 * tests type into the grid's name column, press OK, Delete and Esc, and read the groups back from
 * DataTemp. FakeDialogServices records every message and question, and it answers questions from a
 * scripted list. The caller's game is checked afterwards to show it changed only where
 * RunGroupsEditor was closed with OK.
 */
#include "gui/dialogs/TFormGroups.h"

#include "core/model/RavoFLUnit.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/FakeDialogServices.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/TypeText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Names are listed in index order, so the comparisons also check where a new group lands.
QStringList GroupNames(const TGameData &game)
{
    QStringList names;
    for (quint16 i = 0; i < game.GetGroupsCount(); ++i)
        names.append(game.GetGroup(i)->GetName());
    return names;
}

// New groups are appended after building the game, so their indices follow the order of names.
std::unique_ptr<TWWWGameData> GameWithGroups(const QStringList &names)
{
    auto game = MakeGame({3}, {"000", "000"});
    for (const QString &name : names)
        game->AddGroup(std::make_unique<TGroupData>(name));
    return game;
}

// The field is cleared first so the cell's current name does not stay in front of the typed text.
// The key then commits the edit.
void Type(QLineEdit *editor, const QString &text, Qt::Key key)
{
    editor->clear();
    TypeText(editor, text);
    QTest::keyClick(editor, key);
}

} // namespace

TEST(TFormGroupsTest, TypingInTheGridAddsAndRenamesGroups)
{
    struct Case
    {
        const char *what;
        QStringList groups;
        int row;
        QString typed;
        Qt::Key key;
        QStringList expected;
        // Column 1 holds the names; the grid always ends with one empty row, which is why rowCount
        // is groups + 1.
        int nextRow; // the row whose name cell is open afterwards; -1: the same cell stays open
    };
    // Typing on the empty row appends a group. Empty text changes nothing and keeps the same cell
    // open. In "Ωa€b" the Greek letter and the euro sign are dropped and the Latin letters are
    // kept.
    const Case cases[] = {
        {"adds on the empty row", {}, 0, "Высшая лига", Qt::Key_Return, {"Высшая лига"}, 1},
        {"Tab adds too", {"А"}, 1, "Б", Qt::Key_Tab, {"А", "Б"}, 2},
        {"renames a group", {"А", "Б"}, 0, "Юниоры", Qt::Key_Return, {"Юниоры", "Б"}, 1},
        {"empty text changes nothing", {"А"}, 1, "", Qt::Key_Return, {"А"}, -1},
        {"foreign letters are dropped", {}, 0, "Ωa€b", Qt::Key_Return, {"ab"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeDialogServices services;
        auto game = GameWithGroups(c.groups);
        TFormGroups editor(nullptr, services);
        editor.SetData(*game);
        editor.show();
        // OpenCell takes the column first and then the row.
        editor.OpenCell(1, c.row);
        ASSERT_TRUE(editor.EnterValue->isVisible());
        Type(editor.EnterValue, c.typed, c.key);
        EXPECT_EQ(GroupNames(*editor.DataTemp), c.expected);
        EXPECT_EQ(editor.Table->rowCount(), c.expected.size() + 1);
        EXPECT_EQ(editor.Table->currentRow(), c.nextRow < 0 ? c.row : c.nextRow);
        EXPECT_EQ(editor.SelCol, 1);
        EXPECT_TRUE(editor.EnterValue->isVisible());
        // The edits stayed in DataTemp, so the game passed to SetData still has its original
        // groups.
        EXPECT_EQ(GroupNames(*game), c.groups); // the caller's game is not touched
    }
}

TEST(TFormGroupsTest, OkRefusesNamesThatDifferOnlyInCase)
{
    struct Case
    {
        QStringList groups;
        QString message; // empty: accepted
    };
    // The comparison ignores case, Ё and ё included. The message names the first clashing pair in
    // list order and skips the unrelated "Б". A group name that only contains another one, such as
    // "Знатоки 2", is allowed.
    const Case cases[] = {
        {{"Знатоки", "Б", "ЗНАТОКИ"}, "Две группы называются одинаково: Знатоки и ЗНАТОКИ"},
        {{"Ёлки", "ёлки"}, "Две группы называются одинаково: Ёлки и ёлки"},
        {{"Знатоки", "Знатоки 2"}, ""},
        {{"А"}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.groups.join(',').toStdString());
        FakeDialogServices services;
        auto game = GameWithGroups(c.groups);
        TFormGroups editor(nullptr, services);
        editor.SetData(*game);
        editor.show();
        editor.OKButton->click();
        // When OK is refused, OKButtonClicked stays false and the dialog stays open.
        EXPECT_EQ(editor.OKButtonClicked, c.message.isEmpty());
        EXPECT_EQ(editor.isVisible(), !c.message.isEmpty());
        EXPECT_EQ(services.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST(TFormGroupsTest, DeleteAsksAndTheTeamsLoseTheirGroup)
{
    for (const RavoPlatform::TAnswer answer : {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::Yes}) {
        FakeDialogServices services;
        // Each answer is used for one question, so a single answer covers the one confirmation.
        services.Answers = {answer};
        auto game = GameWithGroups({"А", "Б"});
        // Team 0 is placed in the group that will be deleted, so the test can check that the team
        // is detached from it.
        PutInGroup(*game, 0, QStringLiteral("Б"));
        TFormGroups editor(nullptr, services);
        editor.SetData(*game);
        editor.show();
        // Delete stays disabled until a row that holds a group is chosen, and it is disabled on
        // the empty row too.
        EXPECT_FALSE(editor.DelGroupButton->isEnabled());
        editor.OpenCell(0, 2); // the empty row
        EXPECT_FALSE(editor.DelGroupButton->isEnabled());
        editor.OpenCell(0, 1);
        ASSERT_TRUE(editor.DelGroupButton->isEnabled());
        editor.DelGroupButton->click();
        EXPECT_EQ(services.Questions, QStringList{"Удалить группу \"Б\" ?"});
        if (answer == RavoPlatform::TAnswer::Yes) {
            EXPECT_EQ(GroupNames(*editor.DataTemp), QStringList{"А"});
            EXPECT_EQ(editor.DataTemp->GetTeamDataAll(0)->GetGroup(), nullptr);
            // One group is left plus the empty row.
            EXPECT_EQ(editor.Table->rowCount(), 2);
        } else {
            EXPECT_EQ(GroupNames(*editor.DataTemp), (QStringList{"А", "Б"}));
        }
    }
}

// The leader program opens the same editor on its own games.
TEST(TFormGroupsTest, RunOnALeaderGameCopiesBackOnlyOnOk)
{
    // RunGroupsEditor also accepts a TFLGameData. It returns whether OK was pressed, and only then
    // are the edits copied into the game.
    for (const bool ok : {false, true}) {
        FakeDialogServices services;
        TFLGameData game;
        game.AddGroup(std::make_unique<TGroupData>(QStringLiteral("А")));
        // The script must be registered before RunGroupsEditor, which blocks while the dialog is
        // open.
        WhenModal<TFormGroups>([ok](TFormGroups &editor) {
            // Row 1 is the empty row after the single group, so the typed name adds a group.
            editor.OpenCell(1, 1);
            Type(editor.EnterValue, QStringLiteral("Б"), Qt::Key_Return);
            (ok ? editor.OKButton : editor.CancelButton)->click();
        });
        EXPECT_EQ(RunGroupsEditor(nullptr, services, game), ok);
        EXPECT_EQ(GroupNames(game), ok ? (QStringList{"А", "Б"}) : QStringList{"А"});
    }
}

TEST(TFormGroupsTest, EscOrLeavingTheEditorDropsTheText)
{
    for (const bool esc : {true, false}) {
        FakeDialogServices services;
        auto game = GameWithGroups({"А"});
        TFormGroups editor(nullptr, services);
        editor.SetData(*game);
        editor.show();
        editor.OpenCell(1, 0);
        TypeText(editor.EnterValue, QStringLiteral("Б"));
        if (esc) {
            QTest::keyClick(editor.EnterValue, Qt::Key_Escape);
        } else {
            // A FocusOut event sent straight to the field stands for the user clicking elsewhere,
            // without needing another widget to take the focus.
            QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
            QApplication::sendEvent(editor.EnterValue, &leave);
        }
        // Both ways hide the cell editor, drop the typed "Б" and leave the dialog itself open.
        EXPECT_FALSE(editor.EnterValue->isVisible());
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(GroupNames(*editor.DataTemp), QStringList{"А"});
    }
}
