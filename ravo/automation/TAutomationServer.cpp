/*
 * Builds the automation object and its bus object over the document. Start then connects to the
 * session bus, registers the object at /App, takes the service name and starts the life cycle.
 * Each call the bus object reports through Called restarts the life cycle's idle time. A failure
 * at any step returns false with the reason, and a refused name also undoes the object
 * registration.
 */
#include "ravo/automation/TAutomationServer.h"

#include "ravo/automation/AutomationWire.h"
#include "ravo/automation/IAutomationWindow.h"
#include "ravo/automation/TApp.h"
#include "ravo/automation/TAutomationLifeCycle.h"
#include "ravo/automation/TRavoBusObject.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace Ravo {

namespace {

const QString AlreadyServedText = QStringLiteral("другая копия Ravo32 уже обслуживает %1 на шине сеанса.");

} // namespace

TAutomationServer::TAutomationServer(TRavoDocument &document, IAutomationWindow &window,
                                     IAutomationOutputs &outputs, TAutomationPrompter &prompter)
    : m_window(window)
    , m_app(std::make_unique<TApp>(document, window, prompter, outputs))
    , m_object(std::make_unique<TRavoBusObject>(*m_app))
{
}

TAutomationServer::~TAutomationServer() = default;

QString TAutomationServer::ServiceName()
{
    return QStringLiteral("org.ravo.Ravo32");
}

QString TAutomationServer::ObjectPath()
{
    return QStringLiteral("/App");
}

bool TAutomationServer::Start(QString &failure)
{
    RegisterAutomationRecords();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        failure = bus.lastError().message();
        return false;
    }
    // The object first: the call that started the program comes as soon as the name is taken.
    if (!bus.registerVirtualObject(ObjectPath(), m_object.get())) {
        failure = bus.lastError().message();
        return false;
    }
    if (!bus.registerService(ServiceName())) {
        // The bus gives the name to one program only and refuses the next one without an error.
        failure = bus.lastError().isValid() ? bus.lastError().message() : AlreadyServedText.arg(ServiceName());
        // Dropping the object again leaves the bus as it was before the call, so a failed start
        // answers no calls.
        bus.unregisterObject(ObjectPath());
        return false;
    }
    // The program may end only while the window is hidden and no client ever showed it. Ending
    // closes the window first and quits only if the close was accepted.
    m_life = std::make_unique<TAutomationLifeCycle>(
        bus, TAutomationLifeCycle::IdleMsFromEnvironment(),
        [this] { return m_window.IsWindowHidden() && !m_app->WindowShown(); },
        [this] {
            if (m_window.CloseWindow())
                QCoreApplication::quit();
        });
    QObject::connect(m_object.get(), &TRavoBusObject::Called, m_life.get(), &TAutomationLifeCycle::CallFrom);
    m_life->Start();
    return true;
}

} // namespace Ravo
