/*
 * Drives the results view against a fake host and bare widgets: double-clicks, whole-question
 * actions, the groups, tours and last-question boxes, and the view settings. The tests check the
 * game's answers and scores, the undo captions and the grid's layout. The host keeps settings in
 * two maps and records undo captions and messages. The view reaches the game only through the
 * host, so replacing host.game swaps the game the view sees. Every test starts from the four-team
 * game that SetUp builds and lays out.
 */
#include "TResultsView.h"

#include "TResultsGrid.h"
#include "QtPrinters.h"
#include "TestGames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

namespace {

// Settings lookups use map::at, so a key missing from the maps throws std::out_of_range instead of
// reading a default.
class FakeHost : public IResultsHost
{
public:
    TWWWGameData *Game() const override { return game.get(); }
    bool GetBoolSetting(const QString &key) const override { return bools.at(key); }
    void SetBoolSetting(const QString &key, bool value) override { bools[key] = value; }
    int GetIntSetting(const QString &key) const override { return ints.at(key); }
    void SetIntSetting(const QString &key, int value) override { ints[key] = value; }
    void AddUndoStep(const QString &caption) override { undo_steps << caption; }
    void OutMessage(const QString &text, const QString &) override { messages << text; }

    std::unique_ptr<TWWWGameData> game;
    // The values the view starts from; tests flip entries before calling the view, so it reads the
    // new value.
    std::map<QString, bool> bools{
        {"ShowTeamNumber", true}, {"ShowTeamName", true},  {"ShowTown", false},
        {"ShowCaptain", false},   {"ShowCoach", false},    {"ShowPlace", true},
        {"ShowScore", true},      {"ShowTeamRating", false}, {"ShowQuestRating", true},
        {"SortByPlaces", false},  {"WideHilight", true},   {"AutoCount", true},
        {"HiRating", false},      {"SortByRating", false},
    };
    std::map<QString, int> ints{{"PlaceMode", 0}, {"RatingType", 0}};
    QStringList undo_steps;
    QStringList messages;
};

class TResultsViewTest : public ::testing::Test
{
protected:
    // The view is declared after the host and widgets it is built on, so they exist when it is
    // constructed and outlive it.
    TResultsViewTest() : view(host, {&grid, &enter_q, &tours, &groups, &rating}) {}

    void SetUp() override
    {
        // Tours of 3 and 2 questions; T1 and T3 in group "А", T2 in "Б", T4 in none.
        host.game = MakeGame({3, 2}, {"100 00", "110 00", "000 11", "111 11"});
        PutInGroup(*host.game, 0, QStringLiteral("А"));
        PutInGroup(*host.game, 1, QStringLiteral("Б"));
        PutInGroup(*host.game, 2, QStringLiteral("А"));
        host.game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Пустая")));
        grid.resize(600, 300);
        view.OutTable();
    }

    bool Answer(quint16 team, quint16 question) const
    {
        return AsWWWTeamData(host.game->GetTeamDataAll(team))->GetQuestAll(question);
    }

    // The grid cell of a view team's answer.
    QPoint CellOf(quint16 view_team, int question) const
    {
        const TGridLayout &layout = grid.GridLayout();
        // The column skips the fixed team columns; the row comes from the layout, so it follows
        // sorting and filtering.
        return QPoint(layout.FixedCols() + question, layout.RowOfTeam(view_team));
    }

    FakeHost host;
    TResultsGrid grid;
    QSpinBox enter_q;
    QComboBox tours, groups, rating;
    TResultsView view;
};

} // namespace

TEST_F(TResultsViewTest, DoubleClickTogglesTheShownTeamAndRecountsOnlyWithAutoCount)
{
    // T3's answers are "000 11": toggling question 5 off with AutoCount on recounts its score from
    // 2 to 1 and shows "-".
    const QPoint cell = CellOf(2, 4); // T3, question 5
    emit grid.CellDoubleClicked(cell);
    EXPECT_FALSE(Answer(2, 4));
    EXPECT_EQ(host.undo_steps.size(), 1);
    EXPECT_EQ(host.game->GetTeamDataAll(2)->Score, 1);
    EXPECT_EQ(grid.GridLayout().CellText(CellOf(2, 4)), QStringLiteral("-"));

    host.bools["AutoCount"] = false;
    // With AutoCount off the answer goes back on and an undo step is added, but the score stays at
    // 1.
    emit grid.CellDoubleClicked(CellOf(2, 4));
    EXPECT_TRUE(Answer(2, 4));
    EXPECT_EQ(host.undo_steps.size(), 2);
    EXPECT_EQ(host.game->GetTeamDataAll(2)->Score, 1); // not recounted

    // A cell in the fixed team columns holds no answer, so nothing changes.
    emit grid.CellDoubleClicked(QPoint(0, 3)); // a team column
    EXPECT_EQ(host.undo_steps.size(), 2);
}

TEST_F(TResultsViewTest, DoubleClickFollowsTheRowsByPlaces)
{
    // Sorted by places, T4 with all five answers heads the table; after losing question 1 it still
    // has 4 and keeps row 0.
    host.bools["SortByPlaces"] = true;
    view.CountResult();
    view.OutTable();
    const TGridLayout &layout = grid.GridLayout();
    const QPoint top_row(layout.FixedCols(), layout.FixedRows());
    EXPECT_EQ(layout.CellText(QPoint(1, layout.FixedRows())), QStringLiteral("T4"));
    emit grid.CellDoubleClicked(top_row);
    EXPECT_FALSE(Answer(3, 0));
    EXPECT_EQ(view.GetTeamRow(3), 0);
}

TEST_F(TResultsViewTest, WholeQuestionActsOnTheViewTeamsOfTheCurrentGroup)
{
    host.game->SetCurGroup(1); // "А": T1, T3
    view.OutTable();
    const int cols = grid.GridLayout().FixedCols();

    // Row 0 is a header row, yet the column alone picks question 2.
    grid.m_cur_cell = QPoint(cols + 1, 0); // over question 2's header
    view.ActAllPlusExecute();
    EXPECT_TRUE(Answer(0, 1));
    EXPECT_TRUE(Answer(2, 1));
    EXPECT_TRUE(Answer(1, 1));  // T2 had it already
    EXPECT_TRUE(Answer(3, 1));

    grid.m_cur_cell = QPoint(cols + 0, 2);
    view.ActAllMinusExecute(); // grid rebuilt: the context-menu cell is gone, the mouse decides
    EXPECT_FALSE(Answer(0, 0));
    EXPECT_FALSE(Answer(2, 0));
    EXPECT_TRUE(Answer(1, 0)); // other group untouched
    EXPECT_TRUE(Answer(3, 0)); // ungrouped untouched

    // The context-menu cell wins over the mouse cell: question 3 is inverted and T1's and T3's 0
    // become 1, while question 1 stays off.
    grid.m_menu_cell = QPoint(cols + 2, 3);
    grid.m_cur_cell = QPoint(cols + 0, 2);
    view.ActInverseExecute();
    EXPECT_TRUE(Answer(0, 2));
    EXPECT_TRUE(Answer(2, 2));
    EXPECT_FALSE(Answer(0, 0));
    EXPECT_EQ(host.undo_steps, QStringList({"\"Взяли все\"", "\"Гроб\"", "Инверсия"}));

    grid.m_cur_cell = QPoint(1, 3); // a team column, no context-menu cell
    view.ActAllPlusExecute();
    EXPECT_EQ(host.undo_steps.size(), 3);
}

TEST_F(TResultsViewTest, GroupsBoxRefusesAnEmptyGroup)
{
    ASSERT_EQ(groups.count(), 4);
    EXPECT_TRUE(groups.isEnabled());
    groups.setCurrentIndex(3);
    // Choosing index 3, the group without teams, shows a message naming it and puts both the box
    // and the game back on group 0.
    view.GroupsBoxChange(3);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Пустая")));
    EXPECT_EQ(groups.currentIndex(), 0);
    EXPECT_EQ(host.game->GetCurGroup(), 0);

    view.GroupsBoxChange(2);
    EXPECT_EQ(host.game->GetCurGroup(), 2);
    // Two header rows plus T2, the only team in "Б".
    EXPECT_EQ(grid.GridLayout().RowCount(), 2 + 1);
    EXPECT_EQ(groups.currentIndex(), 2);
}

TEST_F(TResultsViewTest, ToursBoxSetsTheLastQuestionToTheTourLength)
{
    ASSERT_EQ(tours.count(), 3);
    EXPECT_TRUE(tours.isEnabled());
    // For the 2-question tour, the last question and its box's maximum become 2, and the grid
    // shows 2 answer columns. T3's "11" then scores 2.
    view.ToursBoxChange(2);
    EXPECT_EQ(view.QRes, 2);
    EXPECT_EQ(enter_q.value(), 2);
    EXPECT_EQ(enter_q.maximum(), 2);
    EXPECT_EQ(grid.GridLayout().ColCount(), grid.GridLayout().FixedCols() + 2);
    EXPECT_EQ(tours.currentIndex(), 2);
    EXPECT_EQ(host.game->GetTeamDataAll(2)->Score, 2); // counted over the tour
}

TEST_F(TResultsViewTest, LastQuestionBoxRecountsAndIgnoresText)
{
    view.ToursBoxChange(0);
    // Over the whole game, counting up to question 1 leaves T4 with 1 and passes the same QRes to
    // the grid settings.
    enter_q.setValue(1);
    EXPECT_EQ(view.QRes, 1);
    EXPECT_EQ(host.game->GetTeamDataAll(3)->Score, 1);
    EXPECT_EQ(grid.GridLayout().Settings().QRes, 1);

    enter_q.findChild<QLineEdit *>()->selectAll();
    // Text the spin box cannot read leaves QRes unchanged, and a value past the range is clamped
    // to the 5 questions.
    QTest::keyClicks(enter_q.findChild<QLineEdit *>(), QStringLiteral("x"));
    EXPECT_EQ(view.QRes, 1);
    enter_q.setValue(70000);
    EXPECT_EQ(enter_q.value(), 5);

    // With AutoCount off, a new last question does not recount: T4 keeps the 5 from the clamp
    // until ActCount counts up to question 2.
    host.bools["AutoCount"] = false;
    enter_q.setValue(2);
    EXPECT_EQ(host.game->GetTeamDataAll(3)->Score, 5); // only ActCount counts now
    view.ActCountExecute();
    EXPECT_EQ(host.game->GetTeamDataAll(3)->Score, 2);
}

TEST_F(TResultsViewTest, RebuildSwitchesAnEmptyViewToAllTeamsAndHidesAnEmptyGame)
{
    // A view of the empty group is switched to group 0, which shows all four teams under two
    // header rows.
    host.game->SetCurGroup(3); // "Пустая"
    view.OutTable();
    EXPECT_EQ(host.game->GetCurGroup(), 0);
    EXPECT_EQ(grid.GridLayout().RowCount(), 2 + 4);
    EXPECT_FALSE(grid.isHidden());

    // An empty game hides the grid, empties its layout and disables both boxes.
    host.game = std::make_unique<TWWWGameData>();
    view.OutTable();
    EXPECT_TRUE(grid.isHidden());
    EXPECT_TRUE(grid.GridLayout().IsEmpty());
    EXPECT_FALSE(tours.isEnabled());
    EXPECT_FALSE(groups.isEnabled());
}

TEST_F(TResultsViewTest, ToggledSettingsReachTheGrid)
{
    // With all four columns switched off, the view turns the team name back on, which leaves one
    // fixed column.
    for (const char *key : {"ShowTeamNumber", "ShowTeamName", "ShowPlace", "ShowScore"})
        host.bools[key] = false;
    view.ViewSettingsChanged();
    EXPECT_TRUE(host.bools["ShowTeamName"]);
    EXPECT_EQ(grid.GridLayout().FixedCols(), 1);

    // Marking T4 unofficial and showing official teams only leaves three team rows.
    host.game->GetTeamDataAll(3)->Official = false;
    view.OfficialOnlyChanged(true);
    EXPECT_EQ(grid.GridLayout().RowCount(), 2 + 3);

    grid.m_cur_cell = QPoint(3, 3);
    // Switching WideHilight off clears the current cell and reaches the layout's settings.
    host.bools["WideHilight"] = false;
    view.WideHilightChanged();
    EXPECT_EQ(grid.m_cur_cell, TResultsGrid::NoCell);
    EXPECT_FALSE(grid.GridLayout().Settings().WideHilight);

    view.RatingComboBoxChange(2);
    EXPECT_EQ(host.ints["RatingType"], 2);
    EXPECT_EQ(grid.GridLayout().CellText(QPoint(1, 1)), QStringLiteral("0"));
}
