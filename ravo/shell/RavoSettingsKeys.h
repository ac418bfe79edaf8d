#pragma once

// Ravo32's settings keys with their first-start defaults. The key texts are what the settings
// file holds; RavoLeader32 reads the team-id lookup keys and defaults from here too.

#include "TMainActions.h"

#include <QString>
#include <QVariant>

#include <vector>

class TKelSettings;

namespace RavoKeys {

inline const QString HiRating = QStringLiteral("HiRating");
inline const QString SortByPlaces = QStringLiteral("SortByPlaces");
inline const QString SortByRating = QStringLiteral("SortByRating");
inline const QString ShowQuestRating = QStringLiteral("ShowQuestRating");
inline const QString ShowTeamNumber = QStringLiteral("ShowTeamNumber");
inline const QString ShowTeamName = QStringLiteral("ShowTeamName");
inline const QString ShowTown = QStringLiteral("ShowTown");
inline const QString ShowCaptain = QStringLiteral("ShowCaptain");
inline const QString ShowCoach = QStringLiteral("ShowCoach");
inline const QString ShowPlace = QStringLiteral("ShowPlace");
inline const QString ShowScore = QStringLiteral("ShowScore");
inline const QString ShowTeamRating = QStringLiteral("ShowTeamRating");
inline const QString AutoCount = QStringLiteral("AutoCount");
inline const QString RemindAboutUpdates = QStringLiteral("RemindAboutUpdates");
inline const QString StoreUser = QStringLiteral("StoreUser");
inline const QString FSMoveByPage = QStringLiteral("FSMoveByPage");
inline const QString FSUseCursor = QStringLiteral("FSUseCursor");
inline const QString FSPlaceChange = QStringLiteral("FSPlaceChange");
inline const QString FSGroupQuest = QStringLiteral("FSGroupQuest");
inline const QString FSOutputCity = QStringLiteral("FSOutputCity");
inline const QString FSSeparateCity = QStringLiteral("FSSeparateCity");
inline const QString WideHilight = QStringLiteral("WideHilight");
inline const QString RatingType = QStringLiteral("RatingType");
inline const QString WarnSoundOn = QStringLiteral("WarnSoundOn");
inline const QString EndSoundOn = QStringLiteral("EndSoundOn");
inline const QString TickSoundOn = QStringLiteral("TickSoundOn");
inline const QString WarnSoundFile = QStringLiteral("WarnSoundFile");
inline const QString EndSoundFile = QStringLiteral("EndSoundFile");
inline const QString TickSoundFile = QStringLiteral("TickSoundFile");
inline const QString TimerTime = QStringLiteral("TimerTime");
inline const QString TimerWarn = QStringLiteral("TimerWarn");
inline const QString TimerWriteTime = QStringLiteral("TimerWriteTime");
inline const QString ResultsPerPage = QStringLiteral("ResultsPerPage");
inline const QString StyleIndex = QStringLiteral("StyleIndex");
inline const QString PlaceMode = QStringLiteral("PlaceMode");
inline const QString ChampGames = QStringLiteral("ChampGames");
inline const QString ChampPoints = QStringLiteral("ChampPoints");
inline const QString UpdatesServerUrl = QStringLiteral("UpdatesServerUrl");
inline const QString GamesServerUrl = QStringLiteral("GamesServerUrl");
inline const QString UserName = QStringLiteral("UserName");
inline const QString UserPassword = QStringLiteral("UserPassword");
inline const QString TeamIdLookupUrl = QStringLiteral("TeamIdLookupUrl");
inline const QString TeamIdUploadField = QStringLiteral("TeamIdUploadField");
inline const QString TeamIdFormValue = QStringLiteral("TeamIdFormValue");
// Written by older versions in place of RatingType; read once to carry it over, then removed.
inline const QString ZeroRatingFlag = QStringLiteral("ZeroRatingFlag");

// A numbered key: TimerTime1 .. TimerTime3, TimerWarn1 .. TimerWarn3, ChampPoints1 .. ChampPoints10.
QString Numbered(const QString &key, int number);

// The default address of the game server and of the updates server, and the team-id service.
inline const QString DefaultServerUrl = QStringLiteral("https://ravo.example.org/");
inline const QString DefaultTeamIdLookupUrl = QStringLiteral("https://ravo.example.org/teams/lookup");
inline const QString DefaultTeamIdUploadField = QStringLiteral("teamsfile");
inline const QString DefaultTeamIdFormValue = QStringLiteral("lookup");

// Default sounds, relative to the program folder.
inline const QString DefaultWarnSound = QStringLiteral("sounds/warning.wav");
inline const QString DefaultEndSound = QStringLiteral("sounds/end.wav");
inline const QString DefaultTickSound = QStringLiteral("sounds/tick.wav");

// A boolean key whose value is the checked state of an action.
struct TBoundKey
{
    QString key;
    bool defaultValue;
    QAction *TMainActions::*action;
};

// The 22 bound keys, in the order they are bound.
const std::vector<TBoundKey> &BoundKeys();

// A key written with its default when it is absent: a bool, an int or a text.
struct TDefaultKey
{
    QString key;
    QVariant defaultValue;
};

// The other keys with their defaults; pathMain (the program folder, with "/") leads the
// default sound paths.
std::vector<TDefaultKey> DefaultKeys(const QString &pathMain);
// Adds every one of those keys that the store does not hold yet, with its default.
void AddMissingDefaults(TKelSettings &settings, const QString &pathMain);

} // namespace RavoKeys
