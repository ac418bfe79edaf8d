#pragma once

// Ravo32's settings keys with their first-start defaults; the keys every program shares are in
// SharedSettingsKeys.h. The key texts are what the settings file holds.

#include "gui/frame/SharedSettingsKeys.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/TMainActions.h"

#include <QString>
#include <QVariant>

#include <vector>

class TKelSettings;

namespace RavoKeys {

inline const QString SortByRating = QStringLiteral("SortByRating");
inline const QString ShowQuestRating = QStringLiteral("ShowQuestRating");
inline const QString ShowTeamRating = QStringLiteral("ShowTeamRating");
inline const QString RemindAboutUpdates = QStringLiteral("RemindAboutUpdates");
inline const QString StoreUser = QStringLiteral("StoreUser");
inline const QString FSPlaceChange = QStringLiteral("FSPlaceChange");
inline const QString FSGroupQuest = QStringLiteral("FSGroupQuest");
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
inline const QString ChampGames = QStringLiteral("ChampGames");
inline const QString ChampPoints = QStringLiteral("ChampPoints");
inline const QString UpdatesServerUrl = QStringLiteral("UpdatesServerUrl");
inline const QString GamesServerUrl = QStringLiteral("GamesServerUrl");
inline const QString UserName = QStringLiteral("UserName");
inline const QString UserPassword = QStringLiteral("UserPassword");
// Written by older versions in place of RatingType; read once to carry it over, then removed.
inline const QString ZeroRatingFlag = QStringLiteral("ZeroRatingFlag");

// 0 "Минусы + 1", 1 "Нулевой", 2 "Без рейтинга".
inline constexpr TIntRange RatingTypeRange{0, 2};
// The timer counts its seconds in 16 bits.
inline constexpr TIntRange TimerSecondsRange{0, 0xFFFF};
inline constexpr TIntRange ChampGamesRange{1, 999};
inline constexpr TIntRange ChampPointsRange{0, 9999};

// A numbered key: TimerTime1 .. TimerTime3, TimerWarn1 .. TimerWarn3, ChampPoints1 .. ChampPoints10.
QString Numbered(const QString &key, int number);

// The default address of the game server and of the updates server.
inline const QString DefaultServerUrl = QStringLiteral("https://ravo.example.org/");

// Default sounds, relative to the program folder.
inline const QString DefaultWarnSound = QStringLiteral("sounds/warning.wav");
inline const QString DefaultEndSound = QStringLiteral("sounds/end.wav");
inline const QString DefaultTickSound = QStringLiteral("sounds/tick.wav");

// A boolean key whose value is the checked state of an action.
using TBoundKey = TBoundKeyOf<Ravo::TMainActions>;

// The 22 bound keys, in the order they are bound.
const std::vector<TBoundKey> &BoundKeys();

// The other keys with their defaults; pathMain (the program folder, with "/") leads the
// default sound paths.
std::vector<TDefaultKey> DefaultKeys(const QString &pathMain);
// Adds every one of those keys that the store does not hold yet, with its default.
void AddMissingDefaults(TKelSettings &settings, const QString &pathMain);

// The document counts with the settings the scorer keeps from one evening to the next.
Ravo::TRavoDocument::TCountSettings CountSettingsOf(TKelSettings &settings);
void StoreCountSettings(TKelSettings &settings, const Ravo::TRavoDocument::TCountSettings &count);

} // namespace RavoKeys
