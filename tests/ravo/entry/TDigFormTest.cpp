/*
 * Drives the digit-entry dialog TDigForm over a game of 23 teams and 12 questions held in
 * FakeRavoServices. The fixture opens the form on a chosen page at a fixed size and waits until it
 * is active, so typed keys and clicks reach it. Type replaces a field's text and presses Return.
 * Edits show at once in the form's Data(), but reach services.Game() only through a commit on OK,
 * which the tests check with Commits().
 */
#include "ravo/entry/TDigForm.h"

#include "ravo/entry/TPaintBox.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/TestGames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

class TDigFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 23 teams, 12 questions; questions 1 to 5 taken by the first team.
        QStringList rows{"111110000000"};
        for (int t = 1; t < 23; ++t)
            rows << "000000000000";
        services.SetGame(MakeGame({12}, rows));
    }

    // The fixed size keeps the box geometry that CellCentre recomputes equal to what the form lays
    // out. EXPECT is used because ASSERT needs a void function.
    std::unique_ptr<TDigForm> Open(DigitRules::TPage page = DigitRules::TPage::Questions)
    {
        auto form = std::make_unique<TDigForm>(nullptr, services);
        form->SetPage(page);
        form->resize(503, 416);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    static void Type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        // Selecting all first makes the typed text replace the field's text rather than add to it.
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    static int Taken(const TWWWGameData &game, int question)
    {
        // Questions are 1-based here and 0-based in the game; the result is the number of teams
        // that took the question.
        return game.QuestTeams(question - 1);
    }

    // The cell layout is recomputed from the item count and the box's current size; items are
    // numbered as their team or question, so item 23 is team 23.
    static QPoint CellCentre(const TPaintBox &box, int count, int item)
    {
        return DigitRules::CellRect(DigitRules::CellGrid(count, box.size()), item).center();
    }

    FakeRavoServices services;
};

} // namespace

TEST_F(TDigFormTest, OpensAtTheQuestionAfterTheLastTakenAndKeepsEnterInTheWindow)
{
    auto form = Open();
    EXPECT_EQ(form->EnterQ->text(), QStringLiteral("6"));
    EXPECT_EQ(form->EnterT->text(), QStringLiteral("1"));
    // Two characters are enough for question numbers up to 99.
    EXPECT_EQ(form->EnterQ->maxLength(), 2);
    // A corrected number only comes back into the field; a second Enter applies it.
    Type(form->EnterQ, QStringLiteral("99"));
    EXPECT_EQ(form->EnterQ->text(), QStringLiteral("12"));
    EXPECT_EQ(form->CQ, 12);
    // 99 is above the 12 questions and comes back as 12, with CQ following; 0 comes back as 1.
    Type(form->EnterQ, QStringLiteral("0"));
    EXPECT_EQ(form->EnterQ->text(), QStringLiteral("1"));
    // 77 is above the 23 teams and comes back as 1; the unchanged count of 1 shows the corrected
    // number was not applied.
    Type(form->EnterT, QStringLiteral("77"));
    EXPECT_EQ(form->EnterT->text(), QStringLiteral("1"));
    EXPECT_EQ(Taken(form->Data(), 1), 1);
    // Letters never reach the field.
    Type(form->EnterT, QStringLiteral("S5x"));
    // Only the 5 is kept, and Enter toggles team 5 on question 1. The form stays open and nothing
    // is committed.
    EXPECT_EQ(form->EnterT->text(), QStringLiteral("5"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Taken(form->Data(), 1), 2);
    EXPECT_TRUE(form->Data().WWWTeam(4)->GetQuest(0));
    EXPECT_TRUE(services.Commits().isEmpty());
}

TEST_F(TDigFormTest, KeypadPlusInTheTeamFieldTakesTheQuestionForEveryTeam)
{
    auto form = Open();
    form->EnterT->setFocus();
    form->EnterT->setText(QStringLiteral("1"));
    // Keypad plus takes question 6 for all 23 teams and asterisk clears it, as Ctrl+P and Ctrl+M
    // do. None of these change the team field.
    QTest::keyClick(form->EnterT, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Taken(form->Data(), 6), 23);
    EXPECT_EQ(form->EnterT->text(), QStringLiteral("1"));
    QTest::keyClick(form->EnterT, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(Taken(form->Data(), 6), 0);
    QTest::keyClick(form->EnterT, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Taken(form->Data(), 6), 23);
    QTest::keyClick(form->EnterT, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(Taken(form->Data(), 6), 0);
    EXPECT_EQ(form->EnterT->text(), QStringLiteral("1"));
}

TEST_F(TDigFormTest, TwoTogglesThenOkGiveOneCommitAndCancelNone)
{
    {
        auto form = Open(DigitRules::TPage::Teams);
        // The second page: the first team, its questions typed one by one.
        Type(form->EnterQ, QStringLiteral("7"));
        Type(form->EnterQ, QStringLiteral("8"));
        EXPECT_EQ(form->OutRat->text(), QStringLiteral("7"));
        QTest::mouseClick(form->CancelButton, Qt::LeftButton);
    }
    EXPECT_TRUE(services.Commits().isEmpty());
    EXPECT_EQ(Taken(services.Game(), 7), 0);

    auto form = Open(DigitRules::TPage::Teams);
    Type(form->EnterQ, QStringLiteral("7"));
    Type(form->EnterQ, QStringLiteral("8"));
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    // Both toggles arrive in exactly one commit.
    EXPECT_EQ(services.Commits().size(), 1);
    EXPECT_EQ(Taken(services.Game(), 7), 1);
    EXPECT_EQ(Taken(services.Game(), 8), 1);
}

TEST_F(TDigFormTest, ClicksToggleTheCellsItemsOnly)
{
    auto form = Open();
    TPaintBox *box = form->Im1;
    // With 23 teams the page has three rows; cells 24 to 30 are empty.
    QTest::mouseMove(box, CellCentre(*box, 23, 24));
    QTest::mouseClick(box, Qt::LeftButton, {}, CellCentre(*box, 23, 24));
    EXPECT_EQ(Taken(form->Data(), 6), 0);
    // Clicking team 23's cell toggles it and moves the team field and the team caption to that
    // team.
    QTest::mouseClick(box, Qt::LeftButton, {}, CellCentre(*box, 23, 23));
    EXPECT_EQ(Taken(form->Data(), 6), 1);
    EXPECT_EQ(form->EnterT->text(), QStringLiteral("23"));
    EXPECT_EQ(form->OutTeam->text(), QStringLiteral("T23(C2)"));
    // The strip right of the tenth column.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 1, 5));
    EXPECT_EQ(Taken(form->Data(), 6), 1);

    // Page 1 is the questions page, 12 cells for team 23 (index 22), so cell 2 toggles its
    // question 2.
    form->Pages->setCurrentIndex(1);
    TPaintBox *questions = form->Im2;
    QTest::mouseClick(questions, Qt::LeftButton, {}, CellCentre(*questions, 12, 2));
    EXPECT_TRUE(form->Data().WWWTeam(22)->GetQuest(1));
    EXPECT_EQ(form->EnterQ->text(), QStringLiteral("2"));
}

TEST_F(TDigFormTest, AViewWithoutTeamsDisablesTheLineActions)
{
    // With no teams, the all-teams button is disabled; typing, keypad plus and OK add no team and
    // keep the 12 questions.
    services.SetGame(MakeGame({12}, {}));
    auto form = Open();
    EXPECT_FALSE(form->AllButton->isEnabled());
    Type(form->EnterT, QStringLiteral("1"));
    QTest::keyClick(form->EnterT, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::mouseClick(form->OKButton, Qt::LeftButton);
    EXPECT_EQ(services.Game().GetQTAll(), 0);
    EXPECT_EQ(services.Game().GetQQ(), 12);
}
