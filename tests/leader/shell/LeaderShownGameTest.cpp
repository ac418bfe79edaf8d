// RavoLeader32 shows every game it takes as the window counts and groups it: a game saved with
// a group chosen that holds no team opens with all teams, and undo and redo of a merge show the
// figures the window showed right after it.

#include "tests/leader/support/LeaderWindowFixture.h"

#include "core/model/RavoFLUnit.h"
#include "leader/shell/TLeaderActions.h"
#include "leader/shell/TLeaderResultsCells.h"
#include "leader/shell/TLeaderRibbon.h"

#include <QComboBox>
#include <QTest>

using namespace Leader;

namespace {

class LeaderShownGameTest : public LeaderWindowFixture
{
protected:
    TFormLeaderMain &StartShown()
    {
        TFormLeaderMain &window = Start();
        window.show();
        Activate();
        return window;
    }
    void Press(Qt::Key key)
    {
        Activate();
        QTest::keyClick(m_window.get(), key, Qt::ControlModifier);
    }
    // The rows of the grid: name, place and points as shown.
    QStringList ShownRows()
    {
        const TLeaderResultsCells &grid = m_window->Table().Cells();
        QStringList rows;
        for (int row = 1; row < grid.RowCount(); ++row)
            rows << grid.CellText({1, row}) + QLatin1Char(' ') + grid.CellText({3, row}) + QLatin1Char(' ')
                        + grid.CellText({4, row});
        return rows;
    }
};

} // namespace

TEST_F(LeaderShownGameTest, AGameSavedWithAnEmptyGroupChosenOpensWithAllTeams)
{
    auto game = SmallGame();
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Высшая")));
    game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Пустая")));
    for (quint16 t = 0; t < game->GetQTAll(); ++t)
        LeaderTeamAt(*game, t).SetGroup(game->GetGroup(0));
    game->SetCurGroup(2);
    ASSERT_EQ(game->GetQT(), 0);
    const QString path = WriteGame(*game, QStringLiteral("группа.cgkl"));

    TFormLeaderMain &window = StartShown();
    m_chooser.Choose(path);
    Press(Qt::Key_O);
    EXPECT_EQ(window.Game().GetCurGroup(), 0);
    EXPECT_EQ(window.Game().GetQT(), 3);
    EXPECT_EQ(window.Ribbon().GroupsBox->currentIndex(), 0);
    EXPECT_EQ(ShownRows().size(), 3);
}

TEST_F(LeaderShownGameTest, UndoAndRedoOfAMergeShowTheFiguresShownAfterIt)
{
    auto empty = SmallGame();
    for (quint16 t = 0; t < empty->GetQTAll(); ++t)
        LeaderTeamAt(*empty, t).GetTeamTheme(1)->SetQuestAll(kAnswerNone);
    const QString base = WriteGame(*empty, QStringLiteral("base.cgkl"));
    const QString filled = WriteGame(*SmallGame(), QStringLiteral("filled.cgkl"));

    TFormLeaderMain &window = StartShown();
    m_chooser.Choose(base);
    Press(Qt::Key_O);
    if (window.Actions().ActAutoCount->isChecked())
        window.Actions().ActAutoCount->trigger();
    ASSERT_FALSE(window.Actions().ActAutoCount->isChecked());
    const QStringList opened = ShownRows();
    m_chooser.Choose(filled);
    Press(Qt::Key_M);
    const QStringList merged = ShownRows();
    ASSERT_NE(merged, opened);
    Press(Qt::Key_Z);
    EXPECT_EQ(ShownRows(), opened);
    Press(Qt::Key_Y);
    EXPECT_EQ(ShownRows(), merged);
}
