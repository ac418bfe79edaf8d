/*
 * Checks that choosing a rating type in the ribbon's box writes the RatingType setting and
 * recounts the game at once. StartWithGame opens the main window on a game built from answer rows,
 * shows it at a fixed size and waits until it is exposed, so that key clicks reach the box.
 * SumRating reads back the team's SumRating from the game the window holds, which is where a
 * recount shows.
 */
#include "MainWindowFixture.h"

#include "RavoSettingsKeys.h"
#include "TKelSettings.h"
#include "TRibbon.h"
#include "TestGames.h"

#include <QComboBox>
#include <QTabBar>
#include <QTest>

using namespace RavoKeys;

namespace {

class TRibbonTest : public MainWindowFixture
{
protected:
    // Start runs first and FormShow before StartNewData, so the game is loaded into a window that
    // is ready; the wait for exposure is an expectation, so a window never shown fails the test
    // without stopping it.
    TFormMain &StartWithGame(const std::vector<int> &tours, const QStringList &rows)
    {
        TFormMain &window = Start();
        window.FormShow();
        window.StartNewData(MakeGame(tours, rows).get(), QStringLiteral("Старт"), false, false);
        window.resize(1024, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }
    // The team is a zero-based index over all teams of the game.
    static qint32 SumRating(TFormMain &window, quint16 team)
    {
        return AsWWWTeamData(window.Game().GetTeamDataAll(team))->SumRating;
    }
};

} // namespace

TEST_F(TRibbonTest, TheRatingTypeIsChosenInItsBoxAndRecountsTheGame)
{
    // T1 took questions missed by one and by two teams.
    TFormMain &window = StartWithGame({3}, {"110", "100", "000"});
    window.Ribbon().SetActivePage(4);
    QComboBox *box = window.Ribbon().RatingComboBox;
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(box->isEnabled());
    // The box starts at index 1, and with it T1's rating sum is 3.
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(SumRating(window, 0), 3);

    box->setFocus();
    // Down moves the box from index 1 to 2; the setting follows at once, with no separate count
    // call, and T1's sum drops to 0.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(window.Settings().GetIntParameter(RatingType), 2);
    EXPECT_EQ(SumRating(window, 0), 0);
    // Home jumps to index 0, and the same answers then give T1 a sum of 5.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(window.Settings().GetIntParameter(RatingType), 0);
    EXPECT_EQ(SumRating(window, 0), 5);
}
