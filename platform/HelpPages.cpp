#include "platform/HelpPages.h"

#include "platform/UrlOpener.h"

#include <QFileInfo>
#include <QUrl>

namespace RavoPlatform {

QString HelpFolder(const QString &programFolder)
{
    return programFolder + HelpFolderName + QLatin1Char('/');
}

THelpShown ShowHelpTopic(const QString &helpFolder, const QString &topic, IUrlOpener &opener)
{
    const QFileInfo page(helpFolder + topic);
    if (topic.isEmpty() || !page.isFile())
        return THelpShown::NoPage;
    return opener.OpenUrl(QUrl::fromLocalFile(page.absoluteFilePath())) ? THelpShown::Shown : THelpShown::NoBrowser;
}

} // namespace RavoPlatform
