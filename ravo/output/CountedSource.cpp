/*
 * Builds a result-table source from a freshly counted copy of the document's game, with the place
 * mode from the settings, the document's rating kind and last question, and the given
 * championship.
 */
#include "ravo/output/CountedSource.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

namespace Ravo {

TCountedSource CountedSource(const TRavoServices &services, const IChampionshipResults *champ)
{
    TCountedSource counted;
    counted.game = services.document.CountedCopy();
    // source.game points at the object counted.game owns, which stays in place when the struct is
    // returned, so source must never outlive game.
    counted.source.game = counted.game.get();
    counted.source.placeMode = quint8(services.dialogs.Settings().GetIntParameter(RavoKeys::PlaceMode));
    counted.source.ratingType = services.document.CountSettings().ratingKind;
    counted.source.qres = services.document.LastQuestion();
    counted.source.championship = champ;
    return counted;
}

} // namespace Ravo
