#include "WebPages.h"

#include "UrlOpener.h"

#include <QUrl>

bool IsWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool OpenWebPage(RavoPlatform::IUrlOpener &opener, const QString &address)
{
    return IsWebAddress(address) && opener.OpenUrl(QUrl(address.trimmed()));
}
