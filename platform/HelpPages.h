#pragma once

// Help is one HTML page per topic in the "help" folder beside the program, shown in the browser.

#include <QString>

namespace RavoPlatform {

class IUrlOpener;

inline const QString HelpFolderName = QStringLiteral("help");

// programFolder ends with "/".
QString HelpFolder(const QString &programFolder);

enum class THelpShown { Shown, NoPage, NoBrowser };

// topic: the page's file name, e.g. "main.html". A missing page is not opened.
THelpShown ShowHelpTopic(const QString &helpFolder, const QString &topic, IUrlOpener &opener);

} // namespace RavoPlatform
