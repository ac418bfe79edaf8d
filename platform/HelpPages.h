#pragma once

// Help is one HTML page per topic in the "help" folder beside the program, shown in the browser.

#include <QString>

namespace RavoPlatform {

class IUrlOpener;

inline const QString HelpFolderName = QStringLiteral("help");

// programFolder ends with "/".
QString HelpFolder(const QString &programFolder);

// topic: the page's file name, e.g. "main.html". A missing page does nothing and gives False.
bool ShowHelpTopic(const QString &helpFolder, const QString &topic, IUrlOpener &opener);

} // namespace RavoPlatform
