#pragma once

// The programs' command line: "--automation" first starts Ravo32 hidden for an automation client;
// "--open <file>" opens a game file at start.

#include <QString>
#include <QStringList>

namespace RavoCommandLine {

inline const QString AutomationSwitch = QStringLiteral("--automation");
inline const QString OpenSwitch = QStringLiteral("--open");

// arguments: the program's arguments without the program name.
bool IsRunAutomated(const QStringList &arguments);

// The file named after the open switch, or empty when the command line names none.
QString FileToOpen(const QStringList &arguments);

} // namespace RavoCommandLine
