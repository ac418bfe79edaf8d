/*
 * Gives the compiled-in version text, and gives it for a file only when that file resolves to the
 * running program itself.
 */
#include "platform/FileVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RavoPlatform {

QString ProgramVersion()
{
    return QStringLiteral(RAVO_VERSION_TEXT);
}

QString GetFileVersion(const QString &fileName)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString asked = QFileInfo(fileName).canonicalFilePath();
    // A name that cannot be resolved gives an empty canonical path, and the empty check keeps it
    // from ever matching.
    if (asked.isEmpty() || asked != self)
        return {};
    return ProgramVersion();
}

} // namespace RavoPlatform
