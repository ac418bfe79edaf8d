/*
 * Reports a task's progress through a launcher-entry Update signal on the D-Bus session bus,
 * addressed to the application's .desktop file. TaskbarInit records whether the session bus is
 * connected, and until it finds a connection every update is dropped. State and progress are first
 * turned into property maps, which are sent only when not empty.
 */
#include "platform/Unit_Win7Taskbar.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <algorithm>

namespace RavoPlatform {

namespace {

const QString kProgress = QStringLiteral("progress");
const QString kProgressVisible = QStringLiteral("progress-visible");

// Set only by TaskbarInit; once true it stays true.
bool g_available = false;

bool SendUpdate(const QVariantMap &properties)
{
    // An empty map sends nothing and returns false, which is what the indeterminate state
    // produces.
    if (!g_available || properties.isEmpty())
        return false;
    QDBusMessage update = QDBusMessage::createSignal(QStringLiteral("/org/ravo/LauncherEntry"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    const QString appUri =
        QStringLiteral("application://%1.desktop").arg(QCoreApplication::applicationName());
    update << appUri << properties;
    return QDBusConnection::sessionBus().send(update);
}

} // namespace

bool TaskbarInit()
{
    if (!g_available)
        g_available = QDBusConnection::sessionBus().isConnected();
    return g_available;
}

bool TaskbarAvailable()
{
    return g_available;
}

bool TaskbarSetState(quint8 state)
{
    return SendUpdate(LauncherStateProperties(state));
}

bool TaskbarSetProgress(quint64 Completed, quint64 Total)
{
    return SendUpdate(LauncherProgressProperties(Completed, Total));
}

QVariantMap LauncherStateProperties(quint8 state)
{
    switch (state) {
    case TaskbarIndeterminate:
        // Indeterminate sets no property, so no update is sent.
        return {};
    case TaskbarNormal:
    case TaskbarError:
    case TaskbarPaused:
        return {{kProgressVisible, true}};
    default:
        // Any other state hides the progress.
        return {{kProgressVisible, false}};
    }
}

QVariantMap LauncherProgressProperties(quint64 Completed, quint64 Total)
{
    // Completed is capped at Total, so the part stays within 0 to 1: 3 of 4 gives 0.75, 5 of 4
    // gives 1.0, and a Total of 0 gives 0.
    const double part = Total == 0 ? 0.0 : double(std::min(Completed, Total)) / double(Total);
    return {{kProgress, part}};
}

} // namespace RavoPlatform
