#pragma once

// The two addresses of a game's page on the game server: the page itself, and the page with
// the counting options the window shows now.

#include <QString>

class TKelSettings;
class TWWWGameData;

namespace Ravo {

QString GameLink(const QString &gamesServerUrl, quint16 onlineId);

// The link to the page, then the last question counted, the game's group and tour, and the
// counting settings.
QString GameLinkWithOptions(const QString &gameLink, const TWWWGameData &game, quint16 lastQuestion,
                            const TKelSettings &settings);

} // namespace Ravo
