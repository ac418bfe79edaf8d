#include "GameLinks.h"

#include "GameServerRequest.h"
#include "GameServerWire.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TKelSettings.h"

namespace W = GameServerWire;

QString GameLink(const QString &gamesServerUrl, quint16 onlineId)
{
    return JoinServerUrl(gamesServerUrl, W::kGamePagePath) + QString::number(onlineId);
}

QString GameLinkWithOptions(const QString &gameLink, const TWWWGameData &game, quint16 lastQuestion,
                            const TKelSettings &settings)
{
    return gameLink + W::kLinkLastQuestionKey + QString::number(lastQuestion) + W::kLinkGroupKey
           + QString::number(game.GetCurGroup()) + W::kLinkTourKey + QString::number(game.GetCurTour())
           + W::kLinkRatingTypeKey + QString::number(settings.GetIntParameter(RavoKeys::RatingType))
           + (settings.GetBoolParameter(RavoKeys::HiRating) ? W::kLinkHiRatingOn : W::kLinkHiRatingOff)
           + (settings.GetBoolParameter(RavoKeys::SortByRating) ? W::kLinkSortByRatingOn
                                                                : W::kLinkSortByRatingOff)
           + (game.GetOfficialOnly() ? W::kLinkOfficialOnlyOn : W::kLinkOfficialOnlyOff);
}
