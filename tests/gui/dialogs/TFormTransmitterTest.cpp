/*
 * Checks two things a TFormTransmitter dialog takes from the window it is opened for. First, the
 * timer's start and stop shortcuts keep working while the dialog has focus. Second, the dialog
 * copies the owner window's colours. A fake main window supplies the actions through
 * ITimerActionSource and the colours through its own palette. Each test builds the dialog from a
 * parent and an optional action source.
 */
#include "gui/dialogs/TFormTransmitter.h"

#include <QAction>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Main window that is also its own timer action source, so one object can be passed as both
// constructor arguments of the dialog.
class FakeMainWindow : public QMainWindow, public ITimerActionSource
{
public:
    FakeMainWindow()
    {
        start = new QAction(QStringLiteral("Старт/Пауза"), this);
        start->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
        stop = new QAction(QStringLiteral("Стоп/Сброс"), this);
        stop->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
        // Adding the actions to the main window ties their shortcuts to it; the test then shows
        // that the same keys still fire from inside the dialog.
        addAction(start);
        addAction(stop);
    }
    QAction *TimerStartAction() const override { return start; }
    QAction *TimerStopAction() const override { return stop; }

    QAction *start;
    QAction *stop;
};

} // namespace

TEST(TFormTransmitterTest, TimerKeysReachTheMainWindowFromAnOpenDialog)
{
    FakeMainWindow main;
    main.show();
    QSignalSpy started(main.start, &QAction::triggered);
    QSignalSpy stopped(main.stop, &QAction::triggered);

    TFormTransmitter dialog(&main, &main);
    dialog.show();
    dialog.activateWindow();
    // Key clicks go to the active window, so typing waits until the dialog is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
    // Two Ctrl+Q presses give two triggers and one Ctrl+W gives one, so each key press reaches its
    // action exactly once.
    EXPECT_EQ(started.count(), 2);
    EXPECT_EQ(stopped.count(), 1);

    // Without an action source the dialog carries no actions of its own.
    TFormTransmitter plain(&main, nullptr);
    EXPECT_TRUE(plain.actions().isEmpty());
}

TEST(TFormTransmitterTest, DialogsTakeTheWindowColourOfTheirOwnersWindow)
{
    FakeMainWindow main;
    QPalette dark = main.palette();
    dark.setColor(QPalette::Window, QColor(0x3A, 0x3A, 0x3A));
    dark.setColor(QPalette::WindowText, Qt::white);
    main.setPalette(dark);
    QWidget *grid = new QWidget(&main);
    // The parent is a plain child widget of the main window, so the colours must come from the
    // parent's window, not from the parent itself.
    TFormTransmitter dialog(grid, &main);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0x3A, 0x3A, 0x3A));
    EXPECT_EQ(dialog.palette().color(QPalette::WindowText), QColor(Qt::white));
    // A dialog opened from a dialog takes the colours that one took.
    TFormTransmitter sub(&dialog, nullptr);
    EXPECT_EQ(sub.palette().color(QPalette::Window), QColor(0x3A, 0x3A, 0x3A));
}
