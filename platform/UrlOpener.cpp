#include "UrlOpener.h"

#include <QDesktopServices>

namespace RavoPlatform {

bool TDesktopUrlOpener::OpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace RavoPlatform
