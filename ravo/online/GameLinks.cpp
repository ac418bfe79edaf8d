/*
 * Builds the two game-page addresses: the plain page link, then that link with the current
 * counting options appended, read from the game and the settings at the moment of the call.
 */
#include "ravo/online/GameLinks.h"

#include "core/model/RavoWWWUnit.h"
#include "core/net/GameServerRequest.h"
#include "core/net/GameServerWire.h"
#include "core/settings/TKelSettings.h"
#include "ravo/shell/RavoSettingsKeys.h"

namespace Ravo {

namespace W = GameServerWire;

QString GameLink(const QString &gamesServerUrl, quint16 onlineId)
{
    return JoinServerUrl(gamesServerUrl, W::kGamePagePath) + QString::number(onlineId);
}

QString GameLinkWithOptions(const QString &gameLink, const TWWWGameData &game, quint16 lastQuestion,
                            const TKelSettings &settings)
{
    // Each key from GameServerWire is followed by its value; the three switches append an on or
    // off token rather than a number, and the keys always follow in this order.
    return gameLink + W::kLinkLastQuestionKey + QString::number(lastQuestion) + W::kLinkGroupKey
           + QString::number(game.GetCurGroup()) + W::kLinkTourKey + QString::number(game.GetCurTour())
           + W::kLinkRatingTypeKey + QString::number(settings.GetIntParameter(RavoKeys::RatingType))
           + (settings.GetBoolParameter(RavoKeys::HiRating) ? W::kLinkHiRatingOn : W::kLinkHiRatingOff)
           + (settings.GetBoolParameter(RavoKeys::SortByRating) ? W::kLinkSortByRatingOn
                                                                : W::kLinkSortByRatingOff)
           + (game.GetOfficialOnly() ? W::kLinkOfficialOnlyOn : W::kLinkOfficialOnlyOff);
}

} // namespace Ravo
