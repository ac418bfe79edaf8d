/*
 * Carries out the undo history's requests on the main window. SetActionEnabled maps each Action to
 * one of the four QActions and passes it to the window's enable callback. SetUndoMenu rebuilds the
 * undo drop-down from the history's items. A click on an item goes to whatever history SetHistory
 * set at the moment of the click, and is ignored if there is none.
 */
#include "gui/frame/TUndoMenuControls.h"

#include <QAction>
#include <QMenu>

TUndoMenuControls::TUndoMenuControls(TActions actions, QMenu *menu, std::function<void(QAction *, bool)> setEnabled)
    : m_actions(actions)
    , m_menu(menu)
    , m_set_enabled(std::move(setEnabled))
{
}

void TUndoMenuControls::SetActionEnabled(Action action, bool enabled)
{
    // Any Action other than Undo, Redo and Save falls through to save2.
    QAction *target = action == Action::Undo   ? m_actions.undo
                      : action == Action::Redo ? m_actions.redo
                      : action == Action::Save ? m_actions.save
                                               : m_actions.save2;
    m_set_enabled(target, enabled);
}

void TUndoMenuControls::SetUndoMenu(const QList<MenuItem> &items)
{
    // The chosen item may be the one whose click is being handled: let it go later.
    for (QAction *old : m_menu->actions()) {
        m_menu->removeAction(old);
        old->deleteLater();
    }
    for (const MenuItem &item : items) {
        QAction *entry = m_menu->addAction(item.caption);
        const quint16 step = item.step;
        QObject::connect(entry, &QAction::triggered, entry, [this, step] {
            if (m_history != nullptr)
                m_history->UndoMenuClick(step);
        });
    }
}

void TUndoMenuControls::RunUndo()
{
    m_actions.undo->trigger();
}
