#include "tests/ravo/support/MainWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TResultsGrid.h"
#include "tests/support/core/TestGames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

using namespace Ravo;

namespace {

class TFormMainKeypadTest : public MainWindowFixture
{
protected:
    // A shown window with three teams over two questions, the mouse over question 2's header.
    TFormMain &StartOverQuestionTwo()
    {
        TFormMain &window = Start();
        window.FormShow();
        window.Document().OpenGame(MakeGame({2}, {"10", "01", "00"}), {.comment = QStringLiteral("Старт")});
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid = qobject_cast<TResultsGrid *>(window.centralWidget());
        EXPECT_NE(grid, nullptr);
        const QPoint header(grid->Cells().FixedCols() + 1, 0);
        const QPointF over(grid->CellRect(header).center());
        QMouseEvent move(QEvent::MouseMove, over, grid->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        EXPECT_EQ(grid->m_cur_cell, header);
        return window;
    }

    TResultsGrid *grid = nullptr;
};

struct TKeypadCase
{
    Qt::Key key;
    const char *text;
    QString after;
};

const TKeypadCase KeypadCases[] = {
    {Qt::Key_Plus, "+", QStringLiteral("111")},
    {Qt::Key_Minus, "-", QStringLiteral("000")},
    {Qt::Key_Asterisk, "*", QStringLiteral("101")},
};

} // namespace

// The keys as a person presses them, through the window's own key handling.
TEST_F(TFormMainKeypadTest, KeypadKeysActOnTheQuestionUnderTheMouse)
{
    for (const TKeypadCase &c : KeypadCases) {
        SCOPED_TRACE(c.text);
        TFormMain &window = StartOverQuestionTwo();
        const int steps = window.History().GetStepCount();
        QTest::keyClick(grid, c.key, Qt::KeypadModifier);
        EXPECT_EQ(QuestionColumn(window.Game(), 1), c.after);
        EXPECT_EQ(QuestionColumn(window.Game(), 0), QStringLiteral("100"));
        EXPECT_EQ(window.History().GetStepCount(), steps + 1);
    }
}

// On X11 the shortcut map drops the keypad modifier before it looks for a shortcut, so a keypad
// shortcut never matches there and the key press itself reaches the widget with the focus, as a
// spontaneous event that no shortcut looks at again.
TEST_F(TFormMainKeypadTest, AKeypadKeyThatNoShortcutTookStillReachesItsCommand)
{
    for (const TKeypadCase &c : KeypadCases) {
        SCOPED_TRACE(c.text);
        TFormMain &window = StartOverQuestionTwo();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::KeypadModifier, QString::fromLatin1(c.text));
        QSpontaneKeyEvent::setSpontaneous(&press);
        qApp->notify(grid, &press); // sendEvent would take the event for a synthetic one
        EXPECT_EQ(QuestionColumn(window.Game(), 1), c.after);
    }
    // The main keyboard's minus is no command.
    TFormMain &window = StartOverQuestionTwo();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QSpontaneKeyEvent::setSpontaneous(&press);
    qApp->notify(grid, &press);
    EXPECT_EQ(QuestionColumn(window.Game(), 1), QStringLiteral("010"));
}
