#pragma once

// The one way the entry grids (registration, groups, tours, themes) edit a cell: the grid itself is never
// edited in place; an editor (a one-line edit or a drop-down list, a child of the grid's viewport)
// is laid exactly over the cell and gets the focus. Leaving it for another widget drops what was
// typed; the window losing the activation, or the list dropping down, keeps it. The keys pressed
// in an editor go first to the grid's own handler of that editor.
//
// With no editor open, a click on a cell opens it, and so does a character typed on the grid: the
// one-line editor starts with it. The grid itself never searches its rows for typed text, which
// would carry the typing into another row; a cell without an editor takes no typing at all.

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QTableWidget;
class QWidget;

class TCellOverlay : public QObject
{
    Q_OBJECT

public:
    // True when the key was consumed.
    using TKeyHandler = std::function<bool(QKeyEvent &key)>;
    // Opens the editor of the cell at (column, row) of the table, or hides them all when the cell
    // has none.
    using TCellOpener = std::function<void(int column, int row)>;

    TCellOverlay(QTableWidget &table, TCellOpener open);

    // Takes an editor (hidden until a cell is opened with it).
    void AddEditor(QWidget *editor, TKeyHandler onKey);
    // Lays editor over the cell at (column, row) of the table, shows it, gives it the focus and
    // hides the others.
    void Show(QWidget *editor, int column, int row);
    // An editor that had the focus gives it to the grid, not to the next field of the window.
    void HideAll();
    // Esc: drops the editor and gives the focus back to the grid.
    void Drop(QWidget *editor);
    // The shown editor follows its cell when the columns were laid out anew.
    void FollowCell();
    // The editor shown, or none.
    QWidget *Shown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Hide(QWidget *editor);
    // A character typed on the grid: the current cell opened, starting with it.
    void TypeIntoCurrentCell(const QKeyEvent &key);

    QTableWidget &m_table;
    TCellOpener m_open;
    std::vector<std::pair<QWidget *, TKeyHandler>> m_editors;
    int m_column = -1;
    int m_row = -1;
};
