/*
 * Tests of the results board TFormResults, shown over a fake game. They cover placing the board on
 * its owner's screen, paging by keys and the wheel, the date in the title, the ways of closing it,
 * and the reach of the timer shortcut and F1 over the board. Every form gets the same third
 * constructor argument, 2.
 */
#include "ravo/entry/TFormResults.h"

#include "ravo/shell/RavoSettingsKeys.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/TestGames.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace Ravo;

namespace {

// One tour of two questions. Rows alternate between 01 and 10, so each team takes exactly one
// question.
std::unique_ptr<TWWWGameData> GameOf(int teams)
{
    QStringList rows;
    for (int i = 0; i < teams; ++i)
        rows << (i % 2 ? QStringLiteral("10") : QStringLiteral("01"));
    return MakeGame({2}, rows);
}

void ShowActive(QWidget &form)
{
    form.show();
    // Activation is awaited so the following key events go to the board.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void Turn(QWidget &form, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(10, 10);
    // The vertical angle delta is in Qt's eighths of a degree, where 120 is one notch. A negative
    // delta moves the board down the list.
    QWheelEvent event(at, form.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &event);
}

} // namespace

// The board covers its owner's screen, without a frame and above other windows.
TEST(TFormResultsTest, CoversItsOwnersScreenFramelessOnTop)
{
    FakeRavoServices services;
    services.SetGame(GameOf(3));
    QWidget owner;
    const QList<QScreen *> screens = QGuiApplication::screens();
    // The second run of this test has two screens; the owner is on the last one.
    if (qEnvironmentVariableIsSet("RAVO_EXPECTED_SCREENS")) {
        ASSERT_EQ(screens.size(), qEnvironmentVariableIntValue("RAVO_EXPECTED_SCREENS"));
    }
    // The last screen is used, so with two screens the board must follow the owner rather than
    // open on the first.
    QScreen *screen = screens.last();
    owner.setGeometry(QRect(screen->geometry().topLeft() + QPoint(20, 20), QSize(300, 200)));
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    TFormResults form(&owner, services, 2);
    ShowActive(form);
    EXPECT_EQ(form.screen(), screen);
    EXPECT_EQ(form.geometry(), screen->geometry());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.Rows().size(), 3u);
    EXPECT_EQ(form.cursor().shape(), Qt::BlankCursor);
}

TEST(TFormResultsTest, KeysAndTheWheelPage)
{
    FakeRavoServices services;
    services.SetGame(GameOf(30));
    // A stored page size of 0 falls back to 15 rows per page.
    services.SettingsStore.SetIntParameter(RavoKeys::ResultsPerPage, 0);
    TFormResults form(nullptr, services, 2);
    EXPECT_EQ(form.RowsPerPage(), 15);
    ShowActive(form);
    QTest::keyClick(&form, Qt::Key_PageDown);
    EXPECT_EQ(form.Position().OffSet, 15);
    QTest::keyClick(&form, Qt::Key_PageDown);
    // With 30 rows the offset stops at 29: 15 + 15 = 30 would pass the last row.
    EXPECT_EQ(form.Position().OffSet, 29);
    QTest::keyClick(&form, Qt::Key_Home);
    EXPECT_EQ(form.Position().OffSet, 0);
    QTest::keyClick(&form, Qt::Key_Down);
    EXPECT_EQ(form.Position().OffSet, 1);

    // Half notches add up; Ctrl turns whole pages.
    Turn(form, -60);
    EXPECT_EQ(form.Position().OffSet, 1);
    Turn(form, -60);
    EXPECT_EQ(form.Position().OffSet, 2);
    Turn(form, -120, Qt::ControlModifier);
    EXPECT_EQ(form.Position().OffSet, 17);
    Turn(form, 240);
    EXPECT_EQ(form.Position().OffSet, 15);
    EXPECT_TRUE(form.isVisible());
}

// The title strip shows the game's date only when the game has one; a game never registered
// (day 0 of the date count) shows none.
TEST(TFormResultsTest, TitleShowsTheDateOnlyWhenTheGameHasOne)
{
    // Day 0 and a nonzero day, checked in the same loop.
    for (const double day : {0.0, 45360.0}) {
        FakeRavoServices services;
        services.SetGame(GameOf(2));
        services.EditGame([&](auto &game) { game.SetDate(day); });
        TFormResults form(nullptr, services, 2);
        ShowActive(form);
        EXPECT_EQ(form.Title().Date.isEmpty(), day == 0) << form.Title().Date.toStdString();
    }
}

TEST(TFormResultsTest, EnterEscF10AndAClickClose)
{
    // Return, Escape, F10, a left click in the body and a right click in a corner each close the
    // board.
    const std::function<void(TFormResults &)> closers[] = {
        [](TFormResults &f) { QTest::keyClick(&f, Qt::Key_Return); },
        [](TFormResults &f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](TFormResults &f) { QTest::keyClick(&f, Qt::Key_F10); },
        [](TFormResults &f) { QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, QPoint(50, 300)); },
        [](TFormResults &f) { QTest::mouseClick(&f, Qt::RightButton, Qt::NoModifier, QPoint(5, 5)); },
    };
    for (const auto &close : closers) {
        FakeRavoServices services;
        services.SetGame(GameOf(4));
        TFormResults form(nullptr, services, 2);
        ShowActive(form);
        close(form);
        EXPECT_FALSE(form.isVisible());
        // Closing also empties the rows.
        EXPECT_TRUE(form.Rows().empty());
    }
}

TEST(TFormResultsTest, TimerKeysAndHelpWorkOverTheBoard)
{
    FakeRavoServices services;
    services.SetGame(GameOf(4));
    // The shortcut belongs to the services' timer action, and pressing it over the board must
    // trigger that action exactly once.
    services.Timer.start->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QSignalSpy started(services.Timer.start.get(), &QAction::triggered);
    TFormResults form(nullptr, services, 2);
    ShowActive(form);
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(started.count(), 1);
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(services.HelpTopics, QStringList{QStringLiteral("results.html")});
    EXPECT_TRUE(form.isVisible());
}
