/*
 * Reads a switch only as the first argument, so a switch later in the list is ignored, and
 * "--open" alone names no file.
 */
#include "core/settings/CommandLine.h"

namespace RavoCommandLine {

bool IsRunAutomated(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first() == AutomationSwitch;
}

QString FileToOpen(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.first() != OpenSwitch)
        return {};
    return arguments.at(1);
}

} // namespace RavoCommandLine
