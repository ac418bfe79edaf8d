/*
 * Drives the result entry dialog TFormData over FakeLeaderServices, which holds the game and
 * records the title of each commit. Tests either open the dialog non-modally with Open, or run it
 * through RunFormData with a WhenModal script that clicks and then closes it. Answers are set by
 * clicking one of the three thirds of a cell with ClickThird and read back from the table's cell
 * model with Shown. After OK, the committed game is checked as one string of five answer
 * characters per theme. Grid points are (column, row): column 0 and row 0 are fixed headers, and
 * theme t sits in column t + 1.
 */
#include "tests/leader/support/FakeLeaderServices.h"
#include "leader/entry/TFormData.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/gui/ModalScript.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Leader;

namespace {

// Column 0 holds the fixed labels, so theme 0 is column 1. Questions are rows 1 to 5 as given:
// Question(1, 5) is QPoint(2, 5).
constexpr QPoint Question(int theme, int question)
{
    return QPoint(theme + 1, question);
}

// Team and theme are indices from 0; the result is the team's five answer characters for that
// theme, such as "++000".
QString TeamAnswers(const TFLGameData &game, quint16 team, quint16 theme)
{
    return LeaderTeamAt(game, team).GetTeamTheme(theme)->GetString();
}

class TFormDataTest : public ::testing::Test
{
protected:
    // The dialog on a copy of the services' game, shown as a person sees it.
    TFormData &Open()
    {
        // With no parent the dialog is its own window. Waiting until it is exposed gives the cells
        // real geometry, so clicks and grabbed pictures hit the intended places.
        m_dialog = std::make_unique<TFormData>(m_services, nullptr);
        m_dialog->SetData(m_services.Game());
        m_dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        return *m_dialog;
    }
    // Reads the answer held in the table's cell model rather than the drawn picture; it is one of
    // the kAnswer values or TFillDataCells::NoAnswer.
    qint8 Shown(QPoint cell) const { return m_dialog->Table->Cells().Answer(cell); }

    FakeLeaderServices m_services;
    // Held by the fixture so the dialog outlives Open and lasts for the whole test body.
    std::unique_ptr<TFormData> m_dialog;
};

} // namespace

TEST_F(TFormDataTest, EachThirdOfAQuestionCellSetsItsAnswerAndTheSameThirdAgainChangesNothing)
{
    m_services.SetGame(SmallGame()); // Альфа's first theme: "++000"
    TFormData &dialog = Open();
    struct Case
    {
        QPoint cell;
        int third;
        qint8 answer;
    };
    // Each case is clicked twice with the same third, and the second click must change nothing.
    // From "++000", question 1 goes from right to wrong, question 2 from right to none, question 3
    // from none to right, and question 4 stays none. This gives "-0+00", and question 5 of the
    // second theme becomes right.
    const Case cases[] = {
        {Question(0, 1), 1, kAnswerWrong}, {Question(0, 2), 2, kAnswerNone}, {Question(0, 3), 0, kAnswerRight},
        {Question(0, 4), 2, kAnswerNone},  {Question(1, 5), 0, kAnswerRight},
    };
    for (const Case &c : cases) {
        for (int click = 0; click < 2; ++click) {
            ClickThird(*dialog.Table, c.cell, c.third);
            EXPECT_EQ(Shown(c.cell), c.answer) << c.cell.x() << "," << c.cell.y() << " third " << c.third;
        }
    }
    // The fixed cells take no clicks.
    QTest::mouseClick(dialog.Table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      dialog.Table->CellRect(QPoint(0, 1)).center());
    QTest::mouseClick(dialog.Table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      dialog.Table->CellRect(QPoint(1, 0)).center());
    // OK commits exactly one step titled "Ввод результатов", carrying both changed themes.
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_EQ(m_services.Commits(), QStringList{"Ввод результатов"});
    EXPECT_EQ(TeamAnswers(m_services.Game(), 0, 0), "-0+00");
    EXPECT_EQ(TeamAnswers(m_services.Game(), 0, 1), "0-00+");
    EXPECT_TRUE(dialog.OKButtonClicked);
}

// The whole-theme row of column 1 stands for the first theme. Its cell shows an answer only when
// all five questions agree, and a click on it sets all five.
TEST_F(TFormDataTest, TheWholeThemeRowSetsAllFiveAndShowsNoMarkWhenTheyDiffer)
{
    m_services.SetGame(SmallGame());
    TFormData &dialog = Open();
    const QPoint whole(1, TFillDataCells::WholeThemeRow);
    // Альфа's first theme starts as "++000"; its answers differ, so the whole-theme cell shows
    // NoAnswer.
    EXPECT_EQ(Shown(whole), TFillDataCells::NoAnswer);
    ClickThird(*dialog.Table, whole, 1);
    EXPECT_EQ(Shown(whole), kAnswerWrong);
    for (int q = 1; q <= 5; ++q)
        EXPECT_EQ(Shown(Question(0, q)), kAnswerWrong);
    // One right answer among four wrong ones makes the five differ again, so the whole-theme cell
    // returns to NoAnswer.
    ClickThird(*dialog.Table, Question(0, 3), 0);
    EXPECT_EQ(Shown(whole), TFillDataCells::NoAnswer);
    // The marks drawn are the answers: no picture of the whole theme is marked now.
    const QImage picture = dialog.Table->viewport()->grab().toImage();
    // unmarked is the centre pixel of the right-answer glyph drawn with false. Each third of the
    // whole-theme cell is sampled 3 pixels up and left of its centre, and must match the same spot
    // of the unmarked glyph for that third's answer.
    const QColor unmarked = AnswerGlyph(kAnswerRight, false).toImage().pixelColor(GlyphSize / 2, GlyphSize / 2);
    for (int third = 0; third < 3; ++third)
        EXPECT_EQ(picture.pixelColor(GlyphCentre(*dialog.Table, whole, third) + QPoint(-3, -3)),
                  AnswerGlyph(AnswerOfThird(third), false).toImage().pixelColor(GlyphSize / 2 - 3, GlyphSize / 2 - 3))
            << third;
    // The first third of question 3 now holds a right answer, so its drawn pixel must differ from
    // the unmarked right glyph.
    EXPECT_NE(picture.pixelColor(GlyphCentre(*dialog.Table, Question(0, 3), 0) + QPoint(-3, -3)),
              unmarked);
}

TEST_F(TFormDataTest, LeaderChoiceListsTheLeadersWithQuestionMarksForNoneAndShowsTheirAnswers)
{
    m_services.SetGame(SmallGame());
    // Бета's leader is cleared so that its entry in the leader list shows the question marks.
    LeaderTeamAt(m_services.Game(), 1).Leader.clear();
    TFormData &dialog = Open();
    // Before switching, the items read "number. team"; after ChooseLeader they read "number.
    // leader (team)".
    EXPECT_EQ(dialog.SelectTeam->itemText(1), "2. Бета");
    QTest::mouseClick(dialog.ChooseLeader, Qt::LeftButton);
    // Choosing leaders unchecks ChooseTeam, so exactly one of the two choices is on.
    EXPECT_FALSE(dialog.ChooseTeam->isChecked());
    EXPECT_EQ(dialog.SelectTeam->itemText(0), "1. Иванов (Альфа)");
    EXPECT_EQ(dialog.SelectTeam->itemText(1), "2. ??? (Бета)");
    EXPECT_EQ(Shown(Question(0, 1)), kAnswerRight); // Иванов: "+0000"
    dialog.SelectTeam->setFocus();
    // Down moves the list to Бета, and the grid now shows Бета's leader answers in place of
    // Иванов's.
    QTest::keyClick(dialog.SelectTeam, Qt::Key_Down);
    EXPECT_EQ(Shown(Question(0, 1)), kAnswerWrong); // Бета's leader: "-0000"
    // This sets a right answer for question 2 of Бета leader's second theme. Switching back to the
    // team keeps Бета selected and shows the team's own answer, and after OK the leader's edit is
    // still there as "0+000".
    ClickThird(*dialog.Table, Question(1, 2), 0);
    QTest::mouseClick(dialog.ChooseTeam, Qt::LeftButton);
    EXPECT_EQ(dialog.SelectTeam->currentIndex(), 1);
    EXPECT_EQ(Shown(Question(1, 2)), kAnswerNone); // the team's own answer stays
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    EXPECT_EQ(LeaderTeamAt(m_services.Game(), 1).GetLeaderTheme(1)->GetString(), "0+000");
}

TEST_F(TFormDataTest, CancelEscAndTheCloseBoxCommitNothingAndOkCommitsEveryTeamAsOneStep)
{
    m_services.SetGame(SmallGame());
    const QString before = m_services.Game().GetByteStream()->GetString();
    // Cancel, Esc in the table and the close box are each run after one click that changes an
    // answer.
    const std::function<void(TFormData &)> closings[] = {
        [](TFormData &d) { QTest::mouseClick(d.CancelButton, Qt::LeftButton); },
        [](TFormData &d) { QTest::keyClick(d.Table, Qt::Key_Escape); },
        [](TFormData &d) { d.close(); },
    };
    for (const auto &closing : closings) {
        WhenModal<TFormData>([closing](TFormData &d) {
            ClickThird(*d.Table, Question(0, 5), 0);
            closing(d);
        });
        // Without OK, RunFormData returns false, and the changed answer reaches neither a commit
        // nor the game's bytes.
        EXPECT_FALSE(RunFormData(m_services, nullptr, m_services.Game(), 0, false));
    }
    EXPECT_TRUE(m_services.Commits().isEmpty());
    EXPECT_EQ(m_services.Game().GetByteStream()->GetString(), before);
    EXPECT_EQ(m_services.Stored, 3);

    // Starting on team 2 (the index passed to RunFormData), the script changes its second theme.
    // It then switches to team 0 and sets question 5 wrong. Both edits must arrive in a single
    // commit: "+0000" for team 2, and Альфа's "++000" becomes "++00-".
    WhenModal<TFormData>([](TFormData &d) {
        EXPECT_EQ(d.SelectTeam->currentIndex(), 2);
        ClickThird(*d.Table, Question(1, 1), 0);
        d.SelectTeam->setCurrentIndex(0);
        ClickThird(*d.Table, Question(0, 5), 1);
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
    });
    EXPECT_TRUE(RunFormData(m_services, nullptr, m_services.Game(), 2, false));
    EXPECT_EQ(m_services.Commits().size(), 1);
    EXPECT_EQ(TeamAnswers(m_services.Game(), 2, 1), "+0000");
    EXPECT_EQ(TeamAnswers(m_services.Game(), 0, 0), "++00-");
}

TEST_F(TFormDataTest, LeaderTabChoosesTheLeaderOnlyInAGameWithLeaders)
{
    for (const bool leaders : {true, false}) {
        m_services.SetGame(SmallGame());
        m_services.EditGame([&](auto &game) { game.SetLeaderOn(leaders); });
        // With leaders on, the dialog opens on the leader choice, labelled with Бета's leader
        // Петров. With leaders off, the choice is disabled and only the team name shows.
        WhenModal<TFormData>([leaders](TFormData &d) {
            EXPECT_EQ(d.ChooseLeader->isChecked(), leaders);
            EXPECT_EQ(d.ChooseLeader->isEnabled(), leaders);
            EXPECT_EQ(d.SelectTeam->currentText(), leaders ? "2. Петров (Бета)" : "2. Бета");
            QTest::mouseClick(d.CancelButton, Qt::LeftButton);
        });
        RunFormData(m_services, nullptr, m_services.Game(), 1, true);
    }
}

TEST_F(TFormDataTest, AGameWithoutTeamsShowsEmptyAnswerCellsAndTakesNoClick)
{
    // One theme and no teams: the team list is empty, and the grid has only the label column and
    // that theme's column.
    m_services.SetGame(MakeLeaderGame({{QStringLiteral("Кино"), 1, false}}, {}));
    TFormData &dialog = Open();
    EXPECT_EQ(dialog.SelectTeam->count(), 0);
    EXPECT_EQ(dialog.Table->Cells().ColCount(), 2);
    ClickThird(*dialog.Table, Question(0, 1), 0);
    const QImage picture = dialog.Table->viewport()->grab().toImage();
    // The click left the cell empty, so the centre of its first third is still plain white: no
    // glyph was drawn.
    EXPECT_EQ(picture.pixelColor(GlyphCentre(*dialog.Table, Question(0, 1), 0)), QColor(Qt::white));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    // OK on an empty game still adds no team.
    EXPECT_EQ(m_services.Game().GetQTAll(), 0);
}

TEST_F(TFormDataTest, TextsStayReadableOnTheDarkColourOfAStyledMainWindow)
{
    // The owner's palette sets light text on a dark window. The dialog built over it must keep its
    // texts light, with a lightness above 200, for the team choice and for the widget holding the
    // table.
    QWidget owner;
    QPalette dark = owner.palette();
    dark.setColor(QPalette::Window, QColor(58, 58, 58));
    dark.setColor(QPalette::WindowText, Qt::white);
    owner.setPalette(dark);
    owner.setStyleSheet(QStringLiteral("QStatusBar { background: black; }"));
    TFormData dialog(m_services, &owner);
    dialog.SetData(m_services.Game());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (QWidget *control : {static_cast<QWidget *>(dialog.ChooseTeam), dialog.Table->parentWidget()})
        EXPECT_GT(control->palette().color(QPalette::WindowText).lightness(), 200) << control->metaObject()->className();
}
