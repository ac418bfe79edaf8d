/*
 * Reads and sets the switch's checked state through the wrapped action, which it never deletes.
 */
#include "TQActionCheck.h"

#include <QAction>

TQActionCheck::TQActionCheck(QAction *action)
    : m_action(action)
{
}

bool TQActionCheck::GetChecked() const
{
    return m_action->isChecked();
}

void TQActionCheck::SetChecked(bool checked)
{
    m_action->setChecked(checked);
}
