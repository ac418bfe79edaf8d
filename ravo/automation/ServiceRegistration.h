#pragma once

// The registration switches of Ravo32: "--regserver" writes the session bus's activation file,
// which starts the program with the automation switch when a client calls the service, and
// "--unregserver" removes it. Both end the program at once.

#include <QString>

namespace Ravo {

namespace ServiceRegistration {

inline const QString RegServerSwitch = QStringLiteral("--regserver");
inline const QString UnregServerSwitch = QStringLiteral("--unregserver");

// The activation file in the user's data folder ($XDG_DATA_HOME).
QString ServiceFileName();
// The file's text for the program file (an absolute path).
QString ServiceFileText(const QString &programFile);

bool IsSwitch(const QString &argument);
// Does what the switch says; the program's exit code. Failures are told on the error output.
int RunSwitch(const QString &argument, const QString &programFile);

} // namespace ServiceRegistration

} // namespace Ravo
