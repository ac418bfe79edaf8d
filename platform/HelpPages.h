#pragma once

// Help is one HTML page per topic in the "help" folder beside the program, shown in the browser.

#include "platform/UrlOpener.h"

#include <QString>

namespace RavoPlatform {

inline const QString HelpFolderName = QStringLiteral("help");

// programFolder ends with "/".
QString HelpFolder(const QString &programFolder);

// topic: the page's file name, e.g. "main.html". A missing page is not opened: false. A page
// handed to the browser is true at once; noBrowser runs later when no browser took it.
bool ShowHelpTopic(const QString &helpFolder, const QString &topic, IUrlOpener &opener, TNotOpened noBrowser);

} // namespace RavoPlatform
