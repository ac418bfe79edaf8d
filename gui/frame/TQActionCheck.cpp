/*
 * Holds a settings switch in a window action's checked state, or in its own flag when the action
 * is not checkable.
 */
#include "gui/frame/TQActionCheck.h"

#include <QAction>

TQActionCheck::TQActionCheck(QAction *action)
    : m_action(action)
{
}

bool TQActionCheck::GetChecked() const
{
    return m_action->isCheckable() ? m_action->isChecked() : m_checked;
}

void TQActionCheck::SetChecked(bool checked)
{
    // Kept in every case, since a non-checkable action cannot hold the state itself.
    m_checked = checked;
    m_action->setChecked(checked);
}
