// RavoLeaderFill32 and RavoLeader32 meet only through files: answers entered in the lite program
// reach the full one by its merge.

#include "leader/entry/TFormData.h"
#include "leader/shell/TLeaderActions.h"
#include "leaderfill/TFormLeaderFill.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/gui/ModalScript.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using LeaderAcrossProgramsTest = LeaderWindowFixture;

// The lite program fills one team's answers in an older-generation file and saves it. RavoLeader32
// then merges that file into a fresh copy of the same fixture, and the result must show the
// entered answers and the same team ids.
TEST_F(LeaderAcrossProgramsTest, AnswersFilledInTheLiteProgramKeepTheIdsAndAreMergedByRavoLeader32)
{
    // The older generation keeps the ids in key/value lists; the lite program writes the newer.
    const QString entry = CopyFixture("gen0.cgkl", "entry.cgkl");
    LeaderFill::TFormLeaderFill &lite = StartAs<LeaderFill::TFormLeaderFill>(QStringLiteral("RavoLeaderFill32"));
    lite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lite));
    m_chooser.Choose(entry);
    QTest::keyClick(&lite, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(lite.Game().GetQTAll(), 3);

    // Умники answered nothing in the first theme: the team takes two questions, the leader one.
    WhenModal<Leader::TFormData>([](Leader::TFormData &d) {
        EXPECT_EQ(d.SelectTeam->currentText(), "2. Умники");
        // Third 0 puts "+" and third 1 puts "-", so questions 1 and 2 of theme 1 read "+-000".
        // ChooseLeader then switches to the leader's row, and question 3 reads "00+00".
        ClickThird(*d.Table, QPoint(1, 1), 0);
        ClickThird(*d.Table, QPoint(1, 2), 1);
        QTest::mouseClick(d.ChooseLeader, Qt::LeftButton);
        ClickThird(*d.Table, QPoint(1, 3), 0);
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
    });
    const Leader::TLeaderResultsCells &layout = lite.Table().Cells();
    DoubleClickCell(QPoint(layout.FixedCols(), layout.RowOfTeam(1)));
    // Ctrl+S must reach the window again once the dialog has closed.
    Activate();
    QTest::keyClick(&lite, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(Close());
    // No prompter message means saving and closing asked nothing.
    EXPECT_TRUE(m_prompter.messages.isEmpty());

    TFLGameData saved;
    ASSERT_TRUE(saved.OpenFile(entry));
    QStringList ids;
    for (quint16 i = 0; i < saved.GetQTAll(); ++i)
        ids << LeaderTeamAt(saved, i).m_id;
    // The third team has no id in the fixture and keeps it empty.
    EXPECT_EQ(ids, (QStringList{"1001", "2002", ""}));
    EXPECT_EQ(LeaderTeamAt(saved, 1).GetTeamTheme(0)->GetString(), "+-000");
    EXPECT_EQ(LeaderTeamAt(saved, 1).GetLeaderTheme(0)->GetString(), "00+00");

    const QString cup = CopyFixture("gen0.cgkl", "cup.cgkl");
    // Start replaces the lite window held by the fixture.
    Leader::TFormLeaderMain &leader = Start();
    m_chooser.Choose(cup);
    leader.Actions().ActOpenFile->trigger();
    m_chooser.Choose(entry);
    leader.Actions().ActMix->trigger();
    // The cup copy has none of these answers, so all three signs entered above are taken and none
    // are left.
    EXPECT_EQ(m_prompter.messages,
              QStringList{"Добавлено ответов: 3.\nОставлено своих ответов, которые отличаются от добавляемых: 0."});
    EXPECT_EQ(LeaderTeamAt(leader.Game(), 1).GetTeamTheme(0)->GetString(), "+-000");
    EXPECT_EQ(LeaderTeamAt(leader.Game(), 1).GetLeaderTheme(0)->GetString(), "00+00");
    EXPECT_EQ(LeaderTeamAt(leader.Game(), 1).m_id, "2002");
}
