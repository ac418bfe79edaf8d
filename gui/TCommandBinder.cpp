/*
 * Keeps a command disabled until it is bound to a handler; an enable request made before Bind is
 * remembered and applied there.
 */
#include "TCommandBinder.h"

#include <QAction>

void TCommandBinder::Bind(QObject *context, QAction *action, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, context, std::move(handler));
    m_built.insert(action);
    // For an action never switched, operator[] inserts false, so a fresh binding starts disabled.
    SetActionOn(action, m_wanted_on[action]);
}

void TCommandBinder::SetActionOn(QAction *action, bool on)
{
    m_wanted_on[action] = on;
    action->setEnabled(on && m_built.count(action) != 0);
}
