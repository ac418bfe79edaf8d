#include "gui/grid/TCellOverlay.h"

#include "gui/grid/EntryGrid.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// The focus went to another widget: not merely to another window or into the list's popup.
bool LeftEditor(const QEvent &event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent &>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A key that writes a character, not one that moves, commits or commands.
bool IsTyped(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).category() != QChar::Other_Control;
}

} // namespace

TCellOverlay::TCellOverlay(QTableWidget &table, TCellOpener open)
    : QObject(&table), m_table(table), m_open(std::move(open))
{
    table.installEventFilter(this);
    // A click soon after the last one on the same cell comes as a double click.
    for (auto clicked : {&QTableWidget::cellClicked, &QTableWidget::cellDoubleClicked})
        connect(&table, clicked, this, [this](int row, int column) { m_open(column, row); });
}

void TCellOverlay::AddEditor(QWidget *editor, TKeyHandler onKey)
{
    editor->hide();
    editor->installEventFilter(this);
    m_editors.emplace_back(editor, std::move(onKey));
}

void TCellOverlay::Show(QWidget *editor, int column, int row)
{
    for (const auto &[other, onKey] : m_editors)
        if (other != editor)
            other->hide();
    m_column = column;
    m_row = row;
    LayOverCell(*editor, m_table, column, row);
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

void TCellOverlay::HideAll()
{
    for (const auto &[editor, onKey] : m_editors)
        Hide(editor);
}

void TCellOverlay::Hide(QWidget *editor)
{
    // Hiding the focused editor would pass the focus on along the window's chain, into a field
    // whose text the next keys would replace.
    if (editor->hasFocus())
        m_table.setFocus(Qt::OtherFocusReason);
    editor->hide();
}

void TCellOverlay::Drop(QWidget *editor)
{
    m_table.setFocus(Qt::OtherFocusReason);
    editor->hide();
}

void TCellOverlay::TypeIntoCurrentCell(const QKeyEvent &key)
{
    const int row = m_table.currentRow();
    const int column = m_table.currentColumn();
    if (row < 0 || column < 0)
        return;
    m_open(column, row);
    // Only a one-line editor starts with the character; a list takes it as a choice.
    if (auto *editor = qobject_cast<QLineEdit *>(Shown())) {
        QKeyEvent typed(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
        QCoreApplication::sendEvent(editor, &typed);
    }
}

void TCellOverlay::FollowCell()
{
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
    if (watched == &m_table) {
        if (event->type() != QEvent::KeyPress || !IsTyped(*static_cast<QKeyEvent *>(event)))
            return false;
        // A character an open editor let through to its grid reopens nothing; it only must not
        // start the grid's own search of its rows.
        if (m_table.hasFocus())
            TypeIntoCurrentCell(*static_cast<QKeyEvent *>(event));
        return true;
    }
    for (const auto &[editor, onKey] : m_editors) {
        if (watched != editor)
            continue;
        if (LeftEditor(*event)) {
            editor->hide();
            return false;
        }
        if (event->type() == QEvent::KeyPress)
            return onKey(*static_cast<QKeyEvent *>(event));
        return false;
    }
    return false;
}
