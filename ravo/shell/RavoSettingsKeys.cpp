/*
 * Lists Ravo32's settings keys with their defaults and ranges, ties boolean keys to the main
 * window's commands, and moves the counting settings between the settings store and the document's
 * count settings. DefaultKeys is rebuilt on each call because the sound file defaults depend on
 * the program folder passed in. BoundKeys is built once and shared.
 */
#include "ravo/shell/RavoSettingsKeys.h"

#include "core/settings/TKelSettings.h"
#include "platform/StyleTable.h"

#include <algorithm>

namespace RavoKeys {

// Appends the number to the key, so Numbered of TimerTime and 2 gives TimerTime's text followed by
// "2".
QString Numbered(const QString &key, int number)
{
    return key + QString::number(number);
}

const std::vector<TBoundKey> &BoundKeys()
{
    using A = Ravo::TMainActions;
    // This function-local static is built on the first call, and each entry pairs a key and a flag
    // with the TMainActions command it belongs to.
    static const std::vector<TBoundKey> keys{
        {HiRating, true, &A::ActHiRating},
        {SortByPlaces, true, &A::ActSorting},
        {SortByRating, false, &A::ActSortByRating},
        {ShowQuestRating, true, &A::ActOutRating},
        {ShowTeamNumber, true, &A::ActOutNTeam},
        {ShowTeamName, true, &A::ActOutTeam},
        {ShowTown, true, &A::ActOutTown},
        {ShowCaptain, false, &A::ActOutCapt},
        {ShowCoach, false, &A::ActOutCoach},
        {ShowPlace, true, &A::ActOutPlace},
        {ShowScore, true, &A::ActOutScore},
        {ShowTeamRating, true, &A::ActOutSumRating},
        {AutoCount, true, &A::ActAutoCount},
        {RemindAboutUpdates, true, &A::ActRemindUpdates},
        {StoreUser, true, &A::ActStoreUser},
        {FSMoveByPage, false, &A::ActFSMoveByPage},
        {FSUseCursor, false, &A::ActFSUseCursor},
        {FSPlaceChange, true, &A::ActFSPlaceChange},
        {FSGroupQuest, false, &A::ActFSGroupQuest},
        {FSOutputCity, true, &A::ActFSOutputCity},
        {FSSeparateCity, false, &A::ActFSSeparateCity},
        {WideHilight, true, &A::ActWideHilight},
    };
    return keys;
}

std::vector<TDefaultKey> DefaultKeys(const QString &pathMain)
{
    std::vector<TDefaultKey> keys{
        {RatingType, 1, RatingTypeRange},
        {WarnSoundOn, true},
        {EndSoundOn, true},
        {TickSoundOn, true},
        {WarnSoundFile, pathMain + DefaultWarnSound},
        {EndSoundFile, pathMain + DefaultEndSound},
        {TickSoundFile, pathMain + DefaultTickSound},
        {Numbered(TimerTime, 1), 60, TimerSecondsRange},
        {Numbered(TimerWarn, 1), 10, TimerSecondsRange},
        {Numbered(TimerTime, 2), 30, TimerSecondsRange},
        {Numbered(TimerWarn, 2), 10, TimerSecondsRange},
        {Numbered(TimerTime, 3), 20, TimerSecondsRange},
        {Numbered(TimerWarn, 3), 5, TimerSecondsRange},
        {TimerWriteTime, 10, TimerSecondsRange},
        {ResultsPerPage, 15, ResultsPerPageRange},
        {StyleIndex, RavoPlatform::DefaultStyleIndex, StyleIndexRange},
        {PlaceMode, 0, PlaceModeRange},
        {ChampGames, 2, ChampGamesRange},
    };
    // Gives points for places 1 to 10: 10, 6, 4, 3, 2 and 1 for the first six and none from
    // seventh place on. Each becomes ChampPoints followed by the place number.
    const int champPoints[] = {10, 6, 4, 3, 2, 1, 0, 0, 0, 0};
    for (int place = 1; place <= 10; ++place)
        keys.push_back({Numbered(ChampPoints, place), champPoints[place - 1], ChampPointsRange});
    const std::vector<TDefaultKey> texts{
        {UpdatesServerUrl, DefaultServerUrl},
        {GamesServerUrl, DefaultServerUrl},
        {UserName, QString()},
        {UserPassword, QString()},
        {TeamIdLookupUrl, DefaultTeamIdLookupUrl},
        {TeamIdUploadField, DefaultTeamIdUploadField},
        {TeamIdFormValue, DefaultTeamIdFormValue},
        {WideHilight, true},
    };
    // The text keys go after the numeric and place-point keys, so the list keeps that order.
    keys.insert(keys.end(), texts.begin(), texts.end());
    return keys;
}

void AddMissingDefaults(TKelSettings &settings, const QString &pathMain)
{
    AddMissingKeys(settings, DefaultKeys(pathMain));
}

Ravo::TRavoDocument::TCountSettings CountSettingsOf(TKelSettings &settings)
{
    Ravo::TRavoDocument::TCountSettings count;
    // A stored 5 reads as 2 and a stored -1 as 0, so ratingKind stays within 0 to 2.
    count.ratingKind = quint8(std::clamp(settings.GetIntParameter(RatingType), 0, 2));
    count.hiRating = settings.GetBoolParameter(HiRating);
    count.sortByRating = settings.GetBoolParameter(SortByRating);
    count.autoCount = settings.GetBoolParameter(AutoCount);
    return count;
}

void StoreCountSettings(TKelSettings &settings, const Ravo::TRavoDocument::TCountSettings &count)
{
    // Writes back the same four keys that CountSettingsOf reads, so a round trip leaves them
    // unchanged once ratingKind is within 0 to 2.
    settings.SetIntParameter(RatingType, count.ratingKind);
    settings.SetBoolParameter(HiRating, count.hiRating);
    settings.SetBoolParameter(SortByRating, count.sortByRating);
    settings.SetBoolParameter(AutoCount, count.autoCount);
}

} // namespace RavoKeys
