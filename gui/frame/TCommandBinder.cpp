/*
 * Holds, for each action, whether it is wanted on and whether it has a handler or was marked
 * built. An action is enabled only when both hold. Handlers run through Run, which turns a range
 * error into the set report.
 */
#include "gui/frame/TCommandBinder.h"

#include "core/model/RangeError.h"

#include <QAction>

void TCommandBinder::OfferOnly(const QList<QAction *> &offered)
{
    // Calling this again replaces the earlier set.
    m_offered.emplace(offered.begin(), offered.end());
}

void TCommandBinder::Bind(QObject *context, QAction *action, std::function<void()> handler)
{
    // An action that is not offered gets neither a connection nor a built mark, so it stays
    // disabled.
    if (m_offered && !m_offered->contains(action))
        return;
    QObject::connect(action, &QAction::triggered, context, [this, handler = std::move(handler)] { Run(handler); });
    m_built.insert(action);
    // A request made before the binding takes effect now; with none made, the map's default false
    // leaves the action off.
    SetActionOn(action, m_wanted_on[action]);
}

void TCommandBinder::Run(const std::function<void()> &handler) const
{
    try {
        handler();
    } catch (const RangeError &error) {
        // Rethrown with no report set, so the error keeps its type.
        if (!m_report)
            throw;
        m_report(error);
    }
}

void TCommandBinder::SetActionOn(QAction *action, bool on)
{
    m_wanted_on[action] = on;
    action->setEnabled(on && m_built.count(action) != 0);
}
