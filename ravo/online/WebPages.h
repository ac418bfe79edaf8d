#pragma once

// Web pages of the game server and the updates server, handed to the browser. Addresses come
// from the settings file and the server, so only http and https ones ever reach the browser.

#include <QString>

class IDialogServices;

namespace RavoPlatform {
class IUrlOpener;
}

namespace Ravo {

bool IsWebAddress(const QString &address);

// Hands a web address to the browser and returns at once. When no browser takes it, however late,
// the user is told so through the services, with the address to open by hand; an address that is
// no web page is left alone.
void OpenWebPage(RavoPlatform::IUrlOpener &opener, IDialogServices &services, const QString &address);

} // namespace Ravo
