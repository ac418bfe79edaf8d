/*
 * Builds the help folder's path and hands a topic's page to the URL opener only when that page is
 * a regular file.
 */
#include "platform/HelpPages.h"

#include <QFileInfo>
#include <QUrl>

namespace RavoPlatform {

QString HelpFolder(const QString &programFolder)
{
    return programFolder + HelpFolderName + QLatin1Char('/');
}

bool ShowHelpTopic(const QString &helpFolder, const QString &topic, IUrlOpener &opener, TNotOpened noBrowser)
{
    const QFileInfo page(helpFolder + topic);
    // A folder or a missing page returns false, and the opener is never called.
    if (topic.isEmpty() || !page.isFile())
        return false;
    opener.OpenUrl(QUrl::fromLocalFile(page.absoluteFilePath()), std::move(noBrowser));
    return true;
}

} // namespace RavoPlatform
