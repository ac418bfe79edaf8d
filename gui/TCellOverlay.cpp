/*
 * Floats editor widgets over one table cell at a time. Show hides every other editor and lays the
 * chosen one over a column and row, and FollowCell lays it over that cell again after the table
 * changes. An event filter hides an editor once focus leaves for another widget, and passes the
 * editor's key presses to the handler registered with it. The overlay is a child of the table, and
 * Drop gives the focus back to the table.
 */
#include "TCellOverlay.h"

#include "EntryGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTableWidget>

namespace {

// The focus went to another widget: not merely to another window or into the list's popup.
bool LeftEditor(const QEvent &event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
    // Switching windows or opening the editor's own popup must not hide it in the middle of an
    // edit.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

TCellOverlay::TCellOverlay(QTableWidget &table) : QObject(&table), m_table(table)
{
}

void TCellOverlay::AddEditor(QWidget *editor, TKeyHandler onKey)
{
    // Editors start hidden and appear only through Show.
    editor->hide();
    editor->installEventFilter(this);
    m_editors.emplace_back(editor, std::move(onKey));
}

void TCellOverlay::Show(QWidget *editor, int column, int row)
{
    // Only one editor stays visible, so Shown can return the first visible one it finds.
    for (const auto &[other, onKey] : m_editors)
        if (other != editor)
            other->hide();
    // The cell is kept so that FollowCell can place the editor again.
    m_column = column;
    m_row = row;
    LayOverCell(*editor, m_table, column, row);
    editor->show();
    editor->raise();
    // The focus lets the editor receive keys, and later gives it the FocusOut that the filter
    // watches for.
    editor->setFocus(Qt::OtherFocusReason);
}

void TCellOverlay::HideAll()
{
    for (const auto &[editor, onKey] : m_editors)
        editor->hide();
}

void TCellOverlay::Drop(QWidget *editor)
{
    editor->hide();
    m_table.setFocus(Qt::OtherFocusReason);
}

void TCellOverlay::FollowCell()
{
    // Does nothing while no editor is visible or while the stored cell has a negative index.
    if (QWidget *editor = Shown(); editor && m_column >= 0 && m_row >= 0)
        LayOverCell(*editor, m_table, m_column, m_row);
}

QWidget *TCellOverlay::Shown() const
{
    for (const auto &[editor, onKey] : m_editors)
        if (editor->isVisible())
            return editor;
    return nullptr;
}

bool TCellOverlay::eventFilter(QObject *watched, QEvent *event)
{
    for (const auto &[editor, onKey] : m_editors) {
        if (watched != editor)
            continue;
        if (LeftEditor(*event)) {
            editor->hide();
            // Returning false still lets the editor itself handle the focus event.
            return false;
        }
        if (event->type() == QEvent::KeyPress)
            return onKey(*static_cast<QKeyEvent *>(event));
        return false;
    }
    return false;
}
