/*
 * Decides when a program started for automation ends. A single-shot idle timer restarts on every
 * call, and each caller's bus name is remembered. At timeout, names no longer registered on the
 * bus are dropped. The program ends only when the mayEnd callback agrees and no remembered client
 * remains. While clients stay connected the timer starts again, so the check repeats every idle
 * period.
 */
#include "ravo/automation/TAutomationLifeCycle.h"

#include <QDBusConnectionInterface>

namespace Ravo {

TAutomationLifeCycle::TAutomationLifeCycle(const QDBusConnection &bus, int idleMs, std::function<bool()> mayEnd,
                                           std::function<void()> end, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_may_end(std::move(mayEnd))
    , m_end(std::move(end))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleMs);
    connect(&m_idle, &QTimer::timeout, this, &TAutomationLifeCycle::IdleTimeout);
}

int TAutomationLifeCycle::IdleMsFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("RAVO_AUTOMATION_IDLE_MS", &ok);
    // Unset, unparsable, zero or negative values all fall back to 60000 ms.
    return ok && ms > 0 ? ms : 60000;
}

void TAutomationLifeCycle::Start()
{
    m_idle.start();
}

void TAutomationLifeCycle::CallFrom(const QString &sender)
{
    // An empty sender is not tracked, but the call still restarts the idle time.
    if (!sender.isEmpty())
        m_clients.insert(sender);
    m_idle.start();
}

void TAutomationLifeCycle::IdleTimeout()
{
    // Asked now rather than watched: a client that leaves right after its call may be gone
    // before a watch on it would be in place.
    QDBusConnectionInterface *bus = m_bus.interface();
    for (auto client = m_clients.begin(); client != m_clients.end();) {
        // Without a bus interface every remembered client counts as gone.
        if (bus && bus->isServiceRegistered(*client).value())
            ++client;
        else
            client = m_clients.erase(client);
    }
    // When mayEnd refuses, the timer is not restarted: only a later call starts the idle time
    // again.
    if (!m_may_end())
        return;
    if (!m_clients.isEmpty()) {
        m_idle.start();
        return;
    }
    m_end();
}

} // namespace Ravo
