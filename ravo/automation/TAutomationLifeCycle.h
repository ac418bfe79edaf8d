#pragma once

// When a Ravo32 started for automation ends. The bus counts no references and every command-line
// client comes on a connection of its own, so the program ends when its window is hidden, no
// client it has seen is still connected and no call came for the idle time. A window a client
// showed is a person's: the program then never ends on its own.

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>

namespace Ravo {

class TAutomationLifeCycle : public QObject
{
    Q_OBJECT

public:
    // mayEnd: the window is hidden and was never shown; end: ends the program.
    TAutomationLifeCycle(const QDBusConnection &bus, int idleMs, std::function<bool()> mayEnd,
                         std::function<void()> end, QObject *parent = nullptr);

    // Starts the idle time; also when no call ever comes.
    void Start();
    void CallFrom(const QString &sender);

    // The idle time: RAVO_AUTOMATION_IDLE_MS from the environment when it is a positive number,
    // else a minute.
    static int IdleMsFromEnvironment();

private:
    void IdleTimeout();

    QDBusConnection m_bus;
    std::function<bool()> m_may_end;
    std::function<void()> m_end;
    QSet<QString> m_clients;
    QTimer m_idle;
};

} // namespace Ravo
