/*
 * Checks TResultsView, which ties a TRavoDocument to a TResultsGrid and its controls: a question
 * spin box, combo boxes for tours, groups and rating, and two tool buttons. FakeHost implements
 * IResultsHost, holding the view settings in a TKelSettings and collecting the messages it is
 * given. Tests emit grid signals or call the view's handlers directly. They then read the
 * document's game, the step count of its undo history and the rebuilt grid layout. The fixture
 * loads four teams in two tours and three groups, one of them empty.
 */
#include "ravo/shell/TResultsView.h"

#include "core/document/TUndoRedo.h"
#include "core/settings/TKelSettings.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/RavoSettingsKeys.h"

#include "ravo/shell/TResultsGrid.h"
#include "tests/support/core/QtPrinters.h"
#include "tests/support/core/TestGames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <map>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

class FakeHost : public IResultsHost
{
public:
    FakeHost()
    {
        using namespace RavoKeys;
        // Every view key starts with a fixed value: AutoCount and WideHilight are on, and both
        // kinds of sorting are off.
        for (const auto &[key, value] : std::map<QString, bool>{
                 {ShowTeamNumber, true},  {ShowTeamName, true},  {ShowTown, false},  {ShowCaptain, false},
                 {ShowCoach, false},      {ShowPlace, true},     {ShowScore, true},  {ShowTeamRating, false},
                 {ShowQuestRating, true}, {SortByPlaces, false}, {WideHilight, true}, {AutoCount, true},
                 {HiRating, false},       {SortByRating, false}})
            settings.AddBoolParameter(key, value);
        settings.AddIntParameter(PlaceMode, 0);
        settings.AddIntParameter(RatingType, 0);
    }

    TKelSettings &Settings() override { return settings; }
    void OutMessage(const QString &text, const QString &) override { messages << text; }
    void ShowGameCaption(bool) override {}

    void Set(const QString &key, bool value) { settings.SetBoolParameter(key, value); }

    TKelSettings settings;
    QStringList messages;
};

class TResultsViewTest : public ::testing::Test
{
protected:
    // The view receives the document, the host and the controls by address; members are built in
    // declaration order, so all of them exist before view.
    TResultsViewTest() : view(document, host, {&grid, &enter_q, &tours, &groups, &rating, &enter_q_minus, &enter_q_plus}) {}

    void SetUp() override
    {
        // Tours of 3 and 2 questions; T1 and T3 in group "А", T2 in "Б", T4 in none.
        std::unique_ptr<TWWWGameData> game = MakeGame({3, 2}, {"100 00", "110 00", "000 11", "111 11"});
        PutInGroup(*game, 0, QStringLiteral("А"));
        PutInGroup(*game, 1, QStringLiteral("Б"));
        PutInGroup(*game, 2, QStringLiteral("А"));
        game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Пустая")));
        grid.resize(600, 300);
        // Count settings are taken from the host's settings before the game is loaded.
        document.SetCountSettings(RavoKeys::CountSettingsOf(host.settings));
        // Not counted yet, and no history.
        document.ResetGame(std::move(game));
    }

    const TWWWGameData &Game() const { return document.Game(); }
    // Reads an answer by team index over all teams, not only the ones in the current view.
    bool Answer(quint16 team, quint16 question) const { return Game().WWWTeamAll(team)->GetQuestAll(question); }
    int UndoSteps() { return document.History().GetStepCount(); }

    // The grid cell of a view team's answer.
    QPoint CellOf(quint16 view_team, int question) const
    {
        const TResultsCells &layout = grid.Cells();
        // Question columns follow the fixed columns, and the row comes from the layout so that any
        // sorting is followed.
        return QPoint(layout.FixedCols() + question, layout.RowOfTeam(view_team));
    }

    FakeHost host;
    TRavoDocument document;
    TResultsGrid grid;
    QSpinBox enter_q;
    QComboBox tours, groups, rating;
    QToolButton enter_q_minus, enter_q_plus;
    TResultsView view;
};

} // namespace

TEST_F(TResultsViewTest, DoubleClickTogglesTheShownTeamAndRecountsOnlyWithAutoCount)
{
    // T3's "000 11" has question 5 right. The toggle clears it and adds one undo step, and with
    // AutoCount on it recounts T3 to a score of 1.
    const QPoint cell = CellOf(2, 4); // T3, question 5
    emit grid.CellDoubleClicked(cell);
    EXPECT_FALSE(Answer(2, 4));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Game().GetTeamDataAll(2)->Score, 1);
    EXPECT_EQ(grid.Cells().CellText(CellOf(2, 4)), QStringLiteral("-"));

    // With AutoCount off the toggle is still undoable, but the score keeps the last count.
    document.SetAutoCount(false);
    emit grid.CellDoubleClicked(CellOf(2, 4));
    EXPECT_TRUE(Answer(2, 4));
    EXPECT_EQ(UndoSteps(), 2);
    EXPECT_EQ(Game().GetTeamDataAll(2)->Score, 1); // not recounted

    // A double click on a team column changes nothing and adds no step.
    emit grid.CellDoubleClicked(QPoint(0, 3)); // a team column
    EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(TResultsViewTest, DoubleClickFollowsTheRowsByPlaces)
{
    // Sorted by places, T4, with all five right, heads the rows, so the top-left answer cell is
    // T4's question 1.
    host.Set(RavoKeys::SortByPlaces, true);
    document.Count();
    view.OutTable();
    const TResultsCells &layout = grid.Cells();
    const QPoint top_row(layout.FixedCols(), layout.FixedRows());
    EXPECT_EQ(layout.CellText(QPoint(1, layout.FixedRows())), QStringLiteral("T4"));
    emit grid.CellDoubleClicked(top_row);
    EXPECT_FALSE(Answer(3, 0));
    // GetTeamRow counts from the first data row, so T4's row is 0.
    EXPECT_EQ(view.GetTeamRow(3), 0);
}

TEST_F(TResultsViewTest, WholeQuestionActsOnTheViewTeamsOfTheCurrentGroup)
{
    ASSERT_TRUE(document.ShowGroup(1)); // "А": T1, T3
    const int cols = grid.Cells().FixedCols();

    // With no menu cell, the hovered header chooses question 2. T1 and T3 get it right, while T2
    // and T4 already had it.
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

    // A context-menu cell, when one is set, wins over the hovered cell: question 3 is inverted and
    // question 1 stays as it was. Three acts make three undo steps.
    grid.m_menu_cell = QPoint(cols + 2, 3);
    grid.m_cur_cell = QPoint(cols + 0, 2);
    view.ActInverseExecute();
    EXPECT_TRUE(Answer(0, 2));
    EXPECT_TRUE(Answer(2, 2));
    EXPECT_FALSE(Answer(0, 0));
    EXPECT_EQ(UndoSteps(), 3);

    // Over a team column with no menu cell there is no question, so nothing is done.
    grid.m_cur_cell = QPoint(1, 3); // a team column, no context-menu cell
    view.ActAllPlusExecute();
    EXPECT_EQ(UndoSteps(), 3);
}

TEST_F(TResultsViewTest, GroupsBoxRefusesAnEmptyGroup)
{
    // Four entries; entry 0 shows all teams and entry 3 is the empty group.
    ASSERT_EQ(groups.count(), 4);
    EXPECT_TRUE(groups.isEnabled());
    groups.setCurrentIndex(3);
    // The empty group is refused with one message that names it, and both the box and the game
    // return to entry 0.
    view.GroupsBoxChange(3);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(QStringLiteral("Пустая")));
    EXPECT_EQ(groups.currentIndex(), 0);
    EXPECT_EQ(Game().GetCurGroup(), 0);

    // Group "Б" holds T2 alone: two header rows plus one.
    view.GroupsBoxChange(2);
    EXPECT_EQ(Game().GetCurGroup(), 2);
    EXPECT_EQ(grid.Cells().RowCount(), 2 + 1);
    EXPECT_EQ(groups.currentIndex(), 2);
}

TEST_F(TResultsViewTest, ToursBoxSetsTheLastQuestionToTheTourLength)
{
    ASSERT_EQ(tours.count(), 3);
    EXPECT_TRUE(tours.isEnabled());
    // Entry 2 is the second tour, of two questions. The spin box value and maximum become 2, and
    // T3's two right answers there give it score 2.
    view.ToursBoxChange(2);
    EXPECT_EQ(document.LastQuestion(), 2);
    EXPECT_EQ(enter_q.value(), 2);
    EXPECT_EQ(enter_q.maximum(), 2);
    EXPECT_EQ(grid.Cells().ColCount(), grid.Cells().FixedCols() + 2);
    EXPECT_EQ(tours.currentIndex(), 2);
    EXPECT_EQ(Game().GetTeamDataAll(2)->Score, 2); // counted over the tour
}

TEST_F(TResultsViewTest, LastQuestionBoxRecountsAndIgnoresText)
{
    view.ToursBoxChange(0);
    enter_q.setValue(1);
    EXPECT_EQ(document.LastQuestion(), 1);
    EXPECT_EQ(Game().GetTeamDataAll(3)->Score, 1);
    EXPECT_EQ(grid.Cells().Settings().QRes, 1);

    // Typed text that is not a number leaves the last question alone; a value past the maximum is
    // clamped to 5, the game's question count.
    enter_q.findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(enter_q.findChild<QLineEdit *>(), QStringLiteral("x"));
    EXPECT_EQ(document.LastQuestion(), 1);
    enter_q.setValue(70000);
    EXPECT_EQ(enter_q.value(), 5);

    // With AutoCount off a new last question changes no score. T4 keeps the 5 from the count over
    // five questions until ActCount counts over two.
    document.SetAutoCount(false);
    enter_q.setValue(2);
    EXPECT_EQ(Game().GetTeamDataAll(3)->Score, 5); // only ActCount counts now
    view.ActCountExecute();
    EXPECT_EQ(Game().GetTeamDataAll(3)->Score, 2);
}

// A rebuild only reads: a game that comes with an empty group chosen shows all teams, as the
// document takes it, and the rebuild keeps that.
TEST_F(TResultsViewTest, RebuildShowsAGameWithAnEmptyGroupAsTheDocumentTookItAndHidesAnEmptyGame)
{
    std::unique_ptr<TWWWGameData> game = document.GameCopy();
    game->SetCurGroup(3); // "Пустая"
    document.ResetGame(std::move(game));
    view.OutTable();
    // The document loads the game with group 0, and the rebuild shows all teams without choosing
    // the empty group again.
    EXPECT_EQ(Game().GetCurGroup(), 0);
    EXPECT_EQ(grid.Cells().RowCount(), 2 + Game().GetQTAll());
    EXPECT_EQ(groups.currentIndex(), 0);

    // An empty game hides the grid, empties its layout and disables the tours and groups boxes.
    document.ResetGame(std::make_unique<TWWWGameData>());
    EXPECT_TRUE(grid.isHidden());
    EXPECT_TRUE(grid.Cells().IsEmpty());
    EXPECT_FALSE(tours.isEnabled());
    EXPECT_FALSE(groups.isEnabled());
}

TEST_F(TResultsViewTest, ToggledSettingsReachTheGrid)
{
    // Switching off all four information columns brings the name column back and writes that into
    // the host's settings.
    for (const QString &key : {RavoKeys::ShowTeamNumber, RavoKeys::ShowTeamName, RavoKeys::ShowPlace,
                               RavoKeys::ShowScore})
        host.Set(key, false);
    view.ViewSettingsChanged();
    EXPECT_TRUE(host.settings.GetBoolParameter(RavoKeys::ShowTeamName));
    EXPECT_EQ(grid.Cells().FixedCols(), 1);

    // Edits go through the document's Edit with an undo caption. T4 becomes unofficial, so the
    // official-only view has three teams.
    document.Edit(QStringLiteral("Вне зачета"), [](TWWWGameData &game) {
        game.GetTeamDataAll(3)->Official = false;
        return true;
    });
    view.OfficialOnlyChanged(true);
    EXPECT_EQ(grid.Cells().RowCount(), 2 + 3);

    // Turning the wide highlight off clears the hovered cell and reaches the layout's settings.
    grid.m_cur_cell = QPoint(3, 3);
    host.Set(RavoKeys::WideHilight, false);
    view.WideHilightChanged();
    EXPECT_EQ(grid.m_cur_cell, TResultsGrid::NoCell);
    EXPECT_FALSE(grid.Cells().Settings().WideHilight);

    // Rating entry 2 sets the document's rating kind; the rating cell of question 1 at (1,1) then
    // shows "0".
    view.RatingComboBoxChange(2);
    EXPECT_EQ(document.CountSettings().ratingKind, 2);
    EXPECT_EQ(grid.Cells().CellText(QPoint(1, 1)), QStringLiteral("0"));
}
