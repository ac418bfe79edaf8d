/*
 * Tests of the team registration dialog, run over FakeRavoServices. The fixture builds the game,
 * and Show creates the form only when a test calls it, so a test can change the game first. Tests
 * drive the grid's overlay editor, the buttons and the fields, then compare the form's working
 * copy (Data()) with the services' game. The working copy stays apart from the game until a
 * successful OKButtonClick, which records a single commit. Cancel and refused checks leave the
 * game unchanged. Modal questions are answered in advance: yes/no through the queued Answers, and
 * other dialogs through WhenModal scripts that fill and close the next dialog of that type.
 */
#include "ravo/entry/TFormRegTeams.h"

#include "gui/dialogs/TFormGroups.h"
#include "gui/dialogs/TKelEnterValueDialog.h"
#include "gui/registration/RegEditing.h"
#include "gui/registration/TRegGrid.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/ModalScript.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Decodes the literal as UTF-8, so Cyrillic expectations compare equal to what the widgets hold.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// The dialog shown (not modally) over a fake main window whose game has two teams T1/C1 and
// T2/C2 in one tour of three questions.
class RegTeamsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One tour of three questions and two teams with no answers taken. The tests read back the
        // names T1/T2 and the towns C1/C2 that this game carries.
        m_services.SetGame(MakeGame({3}, {S("000"), S("000")}));
        // The game is edited in the services before any form exists, so the name shows as soon as
        // Show builds the dialog.
        m_services.EditGame([&](auto &game) { game.SetGameName(S("Кубок")); });
    }

    TFormRegTeams &Show()
    {
        // Built here and not in SetUp, so tests such as the failed-OK and team-number tests can
        // reshape the game before the form reads it.
        m_form = std::make_unique<TFormRegTeams>(nullptr, m_services, m_services.Suggest);
        m_form->show();
        // Making the form active lets key clicks reach it and lets the focus checks on the overlay
        // editor pass.
        QApplication::setActiveWindow(m_form.get());
        return *m_form;
    }

    // x is the grid column and y the row, so QPoint(1, 1) is the name cell of the first team and
    // QPoint(2, 1) its town.
    QPoint Selected() const { return QPoint(m_form->Grid->SelCol, m_form->Grid->SelRow); }

    FakeRavoServices m_services;
    // Declared after m_services, so it is destroyed first and never outlives the services it was
    // built with.
    std::unique_ptr<TFormRegTeams> m_form;
};

} // namespace

TEST_F(RegTeamsFixture, ShowingFillsTheFieldsAndOpensTheFirstName)
{
    TFormRegTeams &form = Show();
    EXPECT_EQ(form.EnterGameName->text(), S("Кубок"));
    EXPECT_EQ(form.EnterQQ->text(), S("3"));
    EXPECT_EQ(form.EnterDate->date(), QDate::currentDate()) << "a game without date shows today";
    EXPECT_FALSE(form.SevToursCheck->isChecked());
    EXPECT_FALSE(form.ToursButton->isEnabled());
    EXPECT_EQ(Selected(), QPoint(1, 1));
    EXPECT_EQ(form.Grid->EnterValue->text(), S("T1"));
    EXPECT_EQ(form.Grid->Table->rowCount(), 3) << "two teams and the empty row";
}

TEST_F(RegTeamsFixture, TabInTheOverlayEditorCommitsAndMovesRight)
{
    TFormRegTeams &form = Show();
    form.Grid->EnterValue->setText(S("Знатоки"));
    // Tab writes the edited name into the working copy and reopens the editor one column right, on
    // the same team's town.
    QTest::keyClick(form.Grid->EnterValue, Qt::Key_Tab);
    EXPECT_EQ(form.Data()->GetTeamDataAll(0)->Team, S("Знатоки"));
    EXPECT_EQ(Selected(), QPoint(2, 1));
    EXPECT_TRUE(form.Grid->EnterValue->hasFocus());
    EXPECT_EQ(form.Grid->EnterValue->text(), S("C1"));
}

TEST_F(RegTeamsFixture, TheWorkingCopyIsTakenOnceAndOnlyOkCommitsIt)
{
    TFormRegTeams &form = Show();
    form.Grid->EnterValue->setText(S("Знатоки"));
    QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
    form.hide();
    // Showing again must not take a new working copy, or the committed edit above would be lost.
    form.show(); // as after a message box
    EXPECT_EQ(form.Data()->GetTeamDataAll(0)->Team, S("Знатоки"));
    EXPECT_EQ(m_services.Game().GetTeamDataAll(0)->Team, S("T1"));

    form.EnterQQ->setText(S("5"));
    form.EnterCity->setText(S("Тверь"));
    // OK also teaches the suggester the renamed team's town, which is why the suggester pairs the
    // new name with C1.
    form.OKButtonClick();
    EXPECT_TRUE(form.ResultIsOK);
    EXPECT_EQ(m_services.Commits(), QStringList{S("Регистрация команд")});
    EXPECT_EQ(m_services.Game().GetTeamDataAll(0)->Team, S("Знатоки"));
    EXPECT_EQ(m_services.Game().GetQQAll(), 5);
    EXPECT_EQ(m_services.Game().GetGameCity(), S("Тверь"));
    EXPECT_EQ(m_services.Suggest.FindTeamTown(S("Знатоки")), S("C1"));
}

TEST_F(RegTeamsFixture, FailedOkShowsTheMessageAndOpensTheCell)
{
    // A town of one space counts as missing. It is set before Show so the working copy already
    // holds it.
    m_services.Game().GetTeamDataAll(1)->Town = S(" ");
    TFormRegTeams &form = Show();
    form.OKButtonClick();
    EXPECT_FALSE(form.ResultIsOK);
    EXPECT_EQ(m_services.Messages, QStringList{S("Не указан город команды в строке 2")});
    EXPECT_TRUE(m_services.Commits().isEmpty());
    // Column 2, row 2 is the town cell of the second team, which is the cell the message names.
    EXPECT_EQ(Selected(), QPoint(2, 2));
    EXPECT_TRUE(form.Grid->EnterValue->isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(RegTeamsFixture, CancelLeavesTheGame)
{
    TFormRegTeams &form = Show();
    form.Grid->EnterValue->setText(S("Знатоки"));
    QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
    form.CancelButton->click();
    EXPECT_FALSE(form.ResultIsOK);
    EXPECT_TRUE(m_services.Commits().isEmpty());
    EXPECT_EQ(m_services.Game().GetTeamDataAll(0)->Team, S("T1"));
}

TEST_F(RegTeamsFixture, DeleteTeamAsksFirst)
{
    TFormRegTeams &form = Show();
    form.Grid->OpenCell(QPoint(1, 2));
    // Consumed in order: the first question is refused and the second accepted.
    m_services.Answers = {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::Yes};
    form.DelTeamButtonClick();
    EXPECT_EQ(form.Data()->GetQTAll(), 2);
    form.DelTeamButtonClick();
    EXPECT_EQ(m_services.Questions.last(), S("Удалить из турнира команду T2 ?"));
    EXPECT_EQ(form.Data()->GetQTAll(), 1);
    // After T2 is removed, grid row 2 becomes the empty row, so delete stays off there too.
    EXPECT_FALSE(form.DelTeamButton->isEnabled());
    form.Grid->OpenCell(QPoint(1, 2));
    EXPECT_FALSE(form.DelTeamButton->isEnabled()) << "the empty row holds no team";
}

TEST_F(RegTeamsFixture, ChangeTeamNumberTakesAWholeNumberInRange)
{
    // Three teams make 1 to 3 the valid numbers. The cases try non-numeric text, both neighbours
    // outside the range, and 1.
    m_services.SetGame(MakeGame({3}, {S("000"), S("000"), S("000")}));
    TFormRegTeams &form = Show();
    const struct
    {
        const char *typed;
        QString message;
        QString firstTeam;
    } cases[] = {
        {"x1", S("Введите целое число."), S("T1")},
        {"4", S("Номер вне допустимого диапазона."), S("T1")},
        {"0", S("Номер вне допустимого диапазона."), S("T1")},
        {"1", QString(), S("T3")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        m_services.Messages.clear();
        // Each case selects row 3 (team T3) before the prompt, so the accepted case moves T3 into
        // first place.
        form.Grid->OpenCell(QPoint(1, 3));
        const QString typed = S(c.typed);
        // The script is registered before the click that opens the number prompt, and it types and
        // confirms inside it.
        WhenModal<TDForm>([typed](TDForm &prompt) {
            prompt.EnterValue->setText(typed);
            prompt.OkButton->click();
        });
        form.ChangeTeamButtonClick();
        // value(0) gives an empty string when no message came, which matches the accepted case's
        // QString().
        EXPECT_EQ(m_services.Messages.value(0), c.message);
        EXPECT_EQ(RegCellText(*form.Data(), ClassicRegColumns(), QPoint(1, 1)), c.firstTeam);
    }
}

TEST_F(RegTeamsFixture, SwitchingToursOffJoinsThemOnlyOnYes)
{
    // Three tours of two questions and a single team, so joining gives one tour of 2+2+2 = 6
    // questions.
    m_services.SetGame(MakeGame({2, 2, 2}, {S("110101")}));
    TFormRegTeams &form = Show();
    EXPECT_TRUE(form.SevToursCheck->isChecked());
    EXPECT_FALSE(form.EnterQQ->isEnabled());
    m_services.Answers = {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::Yes};
    // With the answer No the box stays checked and all three tours remain. The second click,
    // answered Yes, joins them.
    form.SevToursCheck->click();
    EXPECT_TRUE(form.SevToursCheck->isChecked());
    EXPECT_EQ(form.Data()->GetToursCount(), 3);
    form.SevToursCheck->click();
    EXPECT_FALSE(form.SevToursCheck->isChecked());
    EXPECT_EQ(form.Data()->GetToursCount(), 1);
    EXPECT_EQ(form.Data()->GetQQAll(), 6);
    EXPECT_TRUE(form.EnterQQ->isEnabled());
    EXPECT_FALSE(form.ToursButton->isEnabled());
}

TEST_F(RegTeamsFixture, MinusAndPlusStepTheCountNotBelowOne)
{
    TFormRegTeams &form = Show();
    form.EnterQQ->setText(S("1"));
    // Minus stops at 1, plus steps from 1 to 2.
    QTest::mousePress(form.EnterQMinus, Qt::LeftButton);
    QTest::mouseRelease(form.EnterQMinus, Qt::LeftButton);
    EXPECT_EQ(form.EnterQQ->text(), S("1"));
    QTest::mousePress(form.EnterQPlus, Qt::LeftButton);
    QTest::mouseRelease(form.EnterQPlus, Qt::LeftButton);
    EXPECT_EQ(form.EnterQQ->text(), S("2"));
    form.EnterQQ->setText(S("много"));
    // Text that is not a number is left as typed.
    QTest::mousePress(form.EnterQPlus, Qt::LeftButton);
    EXPECT_EQ(form.EnterQQ->text(), S("много"));
}

TEST_F(RegTeamsFixture, GroupsAddedInTheEditorReachTheListAndTheGrid)
{
    TFormRegTeams &form = Show();
    WhenModal<TFormGroups>([](TFormGroups &editor) {
        editor.OpenCell(1, 0); // the empty row of a game without groups
        EXPECT_TRUE(editor.EnterValue->isVisible());
        editor.EnterValue->setText(S("Старшие"));
        QTest::keyClick(editor.EnterValue, Qt::Key_Return);
        editor.OKButton->click();
    });
    form.GroupsButtonClick();
    // The group added in the editor reaches the grid's chooser, while the team, not yet assigned,
    // shows the no-group text in column 6.
    EXPECT_EQ(form.Grid->ChooseValue->count(), 1);
    EXPECT_EQ(RegCellText(*form.Data(), ClassicRegColumns(), QPoint(6, 1)), RegTexts::NoGroup);
    EXPECT_EQ(m_services.Game().GetGroupsCount(), 0) << "only OK of the registration commits";
}
