/*
 * Carries out the registration switches by writing or deleting a single session-bus activation
 * file. The file's path and text are built from the server's service name. The Exec line runs the
 * absolute program path, quoted for the bus's shell-style parsing, followed by the automation
 * switch. RunSwitch maps success to exit code 0 and failure to 1, and reports the failed file on
 * stderr.
 */
#include "ravo/automation/ServiceRegistration.h"

#include "core/formats/FileWriter.h"
#include "core/settings/CommandLine.h"
#include "ravo/automation/TAutomationServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace Ravo {

namespace ServiceRegistration {

namespace {

// The bus reads Exec as a shell would: in double quotes only these characters need a backslash.
QString Quoted(const QString &text)
{
    QString quoted = text;
    // The backslash is handled first; if it came later, the backslashes just added before '"', '$'
    // and '`' would be doubled. Example: /opt/a"b becomes "/opt/a\"b".
    for (const QLatin1Char special : {QLatin1Char('\\'), QLatin1Char('"'), QLatin1Char('$'), QLatin1Char('`')})
        quoted.replace(special, QLatin1String("\\") + special);
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool Register(const QString &programFile)
{
    const QString fileName = ServiceFileName();
    // The dbus-1/services folder may not exist yet, so it is created before writing.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    return SaveBytesToFile(fileName, ServiceFileText(programFile).toUtf8());
}

bool Unregister()
{
    // A file that is already missing counts as success, so unregistering twice does not fail.
    return !QFileInfo::exists(ServiceFileName()) || QFile::remove(ServiceFileName());
}

} // namespace

QString ServiceFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/dbus-1/services/")
           + TAutomationServer::ServiceName() + QStringLiteral(".service");
}

QString ServiceFileText(const QString &programFile)
{
    // The text is three lines: "[D-BUS Service]", "Name=" followed by the service name, and
    // "Exec=" followed by the quoted path, a space and the automation switch.
    return QStringLiteral("[D-BUS Service]\nName=") + TAutomationServer::ServiceName() + QStringLiteral("\nExec=")
           + Quoted(QFileInfo(programFile).absoluteFilePath()) + QLatin1Char(' ') + RavoCommandLine::AutomationSwitch
           + QLatin1Char('\n');
}

bool IsSwitch(const QString &argument)
{
    return argument == RegServerSwitch || argument == UnregServerSwitch;
}

int RunSwitch(const QString &argument, const QString &programFile)
{
    const bool registering = argument == RegServerSwitch;
    // Any argument other than RegServerSwitch unregisters, so callers must check IsSwitch first.
    if (registering ? Register(programFile) : Unregister())
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(QStringLiteral("Ravo32: не удалось %1 файл %2")
                                                .arg(registering ? QStringLiteral("записать") : QStringLiteral("удалить"),
                                                     ServiceFileName())));
    return 1;
}

} // namespace ServiceRegistration

} // namespace Ravo
