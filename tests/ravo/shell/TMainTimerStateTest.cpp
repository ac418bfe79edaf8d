/*
 * Drives the main window built by MainWindowFixture's Start, Close and Restart, and checks the
 * checked state of timer and board actions. Ribbon tool buttons are found by their default action.
 * Countdown seconds are fed by calling TimerForTimerTimer directly instead of waiting on the
 * QTimer. The tests check that the start button's state follows the countdown through starting,
 * pausing, stopping and running out. They check that the mode menu moves its single check to the
 * chosen item. They also check that the two board city actions are plain commands whose stored
 * values survive a restart.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/settings/TKelSettings.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TMainTimer.h"
#include "ravo/shell/TRibbon.h"

#include <QMenu>
#include <QTimer>
#include <QTest>
#include <QToolButton>

using namespace Ravo;

using TMainTimerStateTest = MainWindowFixture;

namespace {

// Returns the first QToolButton anywhere under window whose defaultAction is action, or nullptr
// when there is none, so callers must check the result before using it.
QToolButton *ButtonOf(QWidget &window, QAction *action)
{
    for (QToolButton *button : window.findChildren<QToolButton *>())
        if (button->defaultAction() == action)
            return button;
    return nullptr;
}

// Collects isChecked of each action in menu order, so a whole menu can be compared with a
// QList<bool> in one expectation.
QList<bool> Checks(const QList<QAction *> &items)
{
    QList<bool> checks;
    for (const QAction *item : items)
        checks.append(item->isChecked());
    return checks;
}

} // namespace

TEST_F(TMainTimerStateTest, TheStartButtonStaysDownWhileTheCountdownRuns)
{
    TFormMain &window = Start();
    window.show();
    QToolButton *start = ButtonOf(window.Ribbon(), window.Actions().ActTimerStart);
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->isChecked());
    // The first click must both start the QTimer and leave the button down.
    start->click();
    EXPECT_TRUE(window.GameTimer().TimerForTimer->isActive());
    EXPECT_TRUE(start->isChecked());
    start->click();
    EXPECT_FALSE(start->isChecked()) << "paused";
    // The countdown is resumed first so that the stop action is tested on a running countdown, not
    // a paused one.
    start->click();
    window.Actions().ActTimerStop->trigger();
    EXPECT_FALSE(start->isChecked()) << "stopped";
    start->click();
    // Mode 1: 60 seconds, then 10 for writing the answer, then the timer resets itself.
    int seconds = 0;
    // The cap of 100 keeps the loop finite; reaching it means the countdown never stopped itself,
    // which the EXPECT_LT below turns into a failure.
    for (; seconds < 100 && window.GameTimer().TimerForTimer->isActive(); ++seconds)
        window.GameTimer().TimerForTimerTimer();
    EXPECT_LT(seconds, 100);
    EXPECT_FALSE(start->isChecked()) << "run out";
}

TEST_F(TMainTimerStateTest, TheModeMenusMarkTheModeInUse)
{
    TFormMain &window = Start();
    const QList<QAction *> modeMenu = window.Ribbon().ChooseTimerModeButton->menu()->actions();
    // Three mode items; at start the first is the checked one.
    ASSERT_EQ(modeMenu.size(), 3);
    EXPECT_EQ(Checks(modeMenu), (QList<bool>{true, false, false}));
    modeMenu.at(2)->trigger();
    EXPECT_EQ(Checks(modeMenu), (QList<bool>{false, false, true}));
    // Triggering the item already in use must leave it checked instead of clearing every check.
    modeMenu.at(2)->trigger();
    EXPECT_EQ(Checks(modeMenu), (QList<bool>{false, false, true})) << "choosing the mode in use keeps it";
    modeMenu.at(1)->trigger();
    EXPECT_EQ(Checks(modeMenu), (QList<bool>{false, true, false}));
    // The item at menu position 1 gives CurTimerIndex 2.
    EXPECT_EQ(window.GameTimer().Countdown().CurTimerIndex, 2);
}

// The board's city options are set by its options dialog; a click on the command changes nothing
// and the stored values survive the next start.
TEST_F(TMainTimerStateTest, TheBoardsCityOptionsAreNoSwitches)
{
    using namespace RavoKeys;
    TFormMain &window = Start();
    TMainActions &a = window.Actions();
    // Neither action may be a switch, and triggering one must not disturb the values checked
    // below.
    for (QAction *action : {a.ActFSOutputCity, a.ActFSSeparateCity}) {
        EXPECT_FALSE(action->isCheckable()) << action->objectName().toStdString();
        action->trigger();
    }
    // Only the stored setting changes here; the next action writes the board options back and must
    // keep this value instead of overwriting it.
    window.Settings().SetBoolParameter(FSSeparateCity, true);
    a.ActFSUseCursor->trigger(); // stores all six board options
    EXPECT_TRUE(window.Settings().GetBoolParameter(FSOutputCity));
    EXPECT_TRUE(window.Settings().GetBoolParameter(FSSeparateCity));
    // Close must succeed before Restart builds a new window, so the values below are read by that
    // new window.
    ASSERT_TRUE(Close());
    TFormMain &again = Restart();
    EXPECT_TRUE(again.Settings().GetBoolParameter(FSOutputCity));
    EXPECT_TRUE(again.Settings().GetBoolParameter(FSSeparateCity));
}
