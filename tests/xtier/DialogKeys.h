#pragma once

// Keys a scorer presses in the dialogs, as X delivers them: Tab and Enter over the buttons, and
// typing into the grid of an entry dialog (registration, groups, tours, themes; every such grid
// names its table "Table" and its one-line cell editor "EnterValue"). Each script runs while the
// dialog is up and has the focus; it leaves the dialog closed with OK when all went well.

#include "tests/support/core/QtPrinters.h"
#include "tests/xtier/ActiveModal.h"
#include "tests/xtier/XInput.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace DialogKeys {

// Waits (bounded) until the condition holds, letting X's events in meanwhile.
template <typename Condition>
bool Eventually(Condition condition)
{
    return QTest::qWaitFor(condition, XInput::WaitMs);
}

// The names of the first two items (the grid's rows 0 and 1) of every dialog's game: a letter
// that starts the second typed on the first row must stay there.
inline const QString FirstItem = QStringLiteral("Первая");
inline const QString SecondItem = QStringLiteral("Вторая");

// One of the dialogs: how a scorer opens it over a game whose first two items are FirstItem and
// SecondItem, the column of their names, and the names the program holds once it has closed.
struct TGridDialog
{
    const char *what;
    std::function<void()> open;
    int nameColumn;
    std::function<QStringList()> names;
};

// Runs the script on the dialog that opening brings up.
inline void OnDialog(const TGridDialog &dialog, const std::function<void(QDialog &)> &script)
{
    TActiveModal<QDialog> modal(script);
    dialog.open();
    ASSERT_TRUE(Eventually([&] { return modal.Finished(); }));
}

// Runs an editor from the event loop, as a command runs it.
inline void Later(std::function<void()> run)
{
    QTimer::singleShot(0, std::move(run));
}

struct TGrid
{
    QTableWidget *table = nullptr;
    QLineEdit *editor = nullptr;
};

inline TGrid GridOf(const QDialog &dialog)
{
    return {dialog.findChild<QTableWidget *>(QStringLiteral("Table")),
            dialog.findChild<QLineEdit *>(QStringLiteral("EnterValue"))};
}

// The button a person presses to accept: the one labelled "ОК".
inline const QPushButton *ButtonOf(const QDialog &dialog, const QString &text)
{
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == text && button->window() == &dialog)
            return button;
    return nullptr;
}

inline const QPushButton *OkButtonOf(const QDialog &dialog)
{
    return ButtonOf(dialog, QStringLiteral("ОК"));
}

// Counts the releases of a key anywhere in the program: once it is released, its press has been
// handled.
class TReleasedKeys : public QObject
{
public:
    explicit TReleasedKeys(int key) : m_key(key) { QCoreApplication::instance()->installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once to the window, then to each widget on its way.
        if (event->type() == QEvent::KeyRelease && watched->isWindowType()
            && static_cast<QKeyEvent *>(event)->key() == m_key)
            ++m_count;
        return false;
    }

private:
    int m_key;
    int m_count = 0;
};

// Tab until "Отмена" has the focus, then Enter: the dialog closes as with OK, since Enter never
// presses Cancel, wherever the focus stands.
inline void EnterOnCancelPressesOk(QDialog &dialog)
{
    const QPushButton *cancel = ButtonOf(dialog, QStringLiteral("Отмена"));
    ASSERT_NE(cancel, nullptr);
    const TReleasedKeys released(Qt::Key_Tab);
    for (int tabs = 1; tabs <= 40 && !cancel->hasFocus(); ++tabs)
        ASSERT_TRUE(XInput::Keys({QStringLiteral("Tab")}) && Eventually([&] { return released.Count() == tabs; }));
    ASSERT_TRUE(cancel->hasFocus());
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
    EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Clicks the cell and waits until its one-line editor is open over it.
inline bool OpenByClick(const TGrid &grid, int row, int column)
{
    const QRect cell = grid.table->visualRect(grid.table->model()->index(row, column));
    return XInput::ClickAt(*grid.table->viewport(), cell.center())
           && Eventually([&] { return grid.editor->isVisible() && grid.editor->hasFocus(); });
}

inline bool Escape(const TGrid &grid)
{
    return XInput::Keys({QStringLiteral("Escape")}) && Eventually([&] { return !grid.editor->isVisible(); });
}

// Work typed into a cell and then an editor dropped with Esc: the focus is the grid's again, and
// Enter presses OK, never Cancel. The row's name column takes the kept text, so that the caller
// can find it in the game the dialog handed back.
inline void EnterAfterEscapeKeepsTheWork(QDialog &dialog, int row, int nameColumn, const QString &kept)
{
    const TGrid grid = GridOf(dialog);
    ASSERT_TRUE(grid.table && grid.editor);
    ASSERT_TRUE(OpenByClick(grid, row, nameColumn));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+a")}) && XInput::Type(kept) && XInput::Keys({QStringLiteral("Return")}));
    ASSERT_TRUE(Eventually([&] { return grid.table->item(row, nameColumn)->text() == kept; }));
    // The editor has moved on; what is typed there now is dropped.
    ASSERT_TRUE(Eventually([&] { return grid.editor->isVisible() && grid.editor->hasFocus(); }));
    ASSERT_TRUE(XInput::Type(QStringLiteral("12")) && Escape(grid));
    EXPECT_TRUE(Eventually([&] { return QApplication::focusWidget() == grid.table; }))
        << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
    EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// After Esc a click on the cell opens it again, and a letter typed on the grid opens the current
// cell with that letter first: the grid never jumps to another row whose name starts so. The
// typed word (whose first letter starts the next row's name) becomes the row's name on Enter;
// OK then hands the game back.
inline void TypingOnTheGridStaysInTheRow(QDialog &dialog, int row, int nameColumn, const QString &typed)
{
    const TGrid grid = GridOf(dialog);
    ASSERT_TRUE(grid.table && grid.editor);
    ASSERT_TRUE(OpenByClick(grid, row, nameColumn));
    ASSERT_TRUE(Escape(grid));
    EXPECT_TRUE(OpenByClick(grid, row, nameColumn)) << "a click on the cell after Esc opens no editor";
    ASSERT_TRUE(Escape(grid));
    ASSERT_TRUE(Eventually([&] { return QApplication::focusWidget() == grid.table; }));
    ASSERT_TRUE(XInput::Type(typed.left(1)));
    EXPECT_TRUE(Eventually([&] { return grid.editor->isVisible() && grid.editor->text() == typed.left(1); }))
        << grid.editor->text().toStdString();
    EXPECT_EQ(grid.table->currentRow(), row);
    EXPECT_EQ(grid.table->currentColumn(), nameColumn);
    ASSERT_TRUE(XInput::Type(typed.mid(1)) && XInput::Keys({QStringLiteral("Return")}));
    ASSERT_TRUE(Eventually([&] { return grid.table->item(row, nameColumn)->text() == typed; }))
        << grid.table->item(row, nameColumn)->text().toStdString();
    const QPushButton *ok = OkButtonOf(dialog);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(XInput::Click(*ok));
    EXPECT_TRUE(Eventually([&] { return !dialog.isVisible(); }));
}

} // namespace DialogKeys
