#pragma once

// Web pages of the game server and the updates server, handed to the browser. Addresses come
// from the settings file and the server, so only http and https ones ever reach the browser.

#include <QString>

namespace RavoPlatform {
class IUrlOpener;
}

bool IsWebAddress(const QString &address);

// False when the address is no web address or no browser could open it.
bool OpenWebPage(RavoPlatform::IUrlOpener &opener, const QString &address);
