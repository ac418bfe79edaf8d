/*
 * Accepts an address only when it is an absolute http or https URL with a host, and only then
 * hands it to the URL opener, with a fallback that shows the address in a message when no browser
 * takes it.
 */
#include "ravo/online/WebPages.h"

#include "gui/frame/IDialogServices.h"
#include "platform/UrlOpener.h"

#include <QUrl>

namespace Ravo {

namespace {

const QString NotOpenedCaption = QStringLiteral("Веб-страница");
const QString NotOpenedText = QStringLiteral("Не удалось открыть страницу: не найден браузер, который показал бы её.\n\n"
                                             "Откройте её в браузере сами по адресу:\n%1");

} // namespace

bool IsWebAddress(const QString &address)
{
    // Trimming lets blanks around an address from the settings pass, while StrictMode makes a
    // malformed address invalid instead of repairing it.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

void OpenWebPage(RavoPlatform::IUrlOpener &opener, IDialogServices &services, const QString &address)
{
    if (!IsWebAddress(address))
        return;
    const QUrl page(address.trimmed());
    // The message text is built now and held by value, but services is held by reference, so it
    // must still exist when a late callback runs.
    opener.OpenUrl(page, [&services, text = NotOpenedText.arg(page.toString())] { services.OutMessage(text, NotOpenedCaption); });
}

} // namespace Ravo
