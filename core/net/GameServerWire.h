#pragma once

// The names of Ravo's exchange with its game server and its updates server: request paths,
// form fields, reply elements and attributes, web-page paths and link keys. The client and the
// test server both take them from here, so the two can never drift apart.

#include <QString>

namespace GameServerWire {

// ---------------------------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------------------------

// Paths below the game server's base address (joined with one "/").
inline const QString kLoginPath = QStringLiteral("online/login");
inline const QString kSavePath = QStringLiteral("online/save");
inline const QString kSearchPath = QStringLiteral("online/search");
inline const QString kDownloadPath = QStringLiteral("online/download");
// Removal and change of access share one path; the reply has the save's root.
inline const QString kChangePath = QStringLiteral("online/change");

// The field text of every request: kTimeStampPrefix, the time stamp, kTokenPrefix, the token,
// then the operation's own fields, each introduced by "&".
inline const QString kTimeStampPrefix = QStringLiteral("t=");
inline const QString kTokenPrefix = QStringLiteral("&q=");
// The access mode of a save request: 0 keeps the game's access, 1 open, 2 closed.
inline const QString kAccessPrefix = QStringLiteral("&a=");

// The search: patterns ("*" any characters, "?" one; URL-encoded as UTF-8 inside the form
// encoding, so the server decodes them twice), the access (0 all, 1 open, 2 closed) and owner
// (0 all, 1 own, 2 other users') indices, and the dates in Unix seconds, only when chosen.
inline const QString kSearchNamePrefix = QStringLiteral("&n=");
inline const QString kSearchGroupPrefix = QStringLiteral("&g=");
inline const QString kSearchCityPrefix = QStringLiteral("&c=");
inline const QString kSearchPresenterPrefix = QStringLiteral("&p=");
inline const QString kSearchAccessPrefix = QStringLiteral("&a=");
inline const QString kSearchOwnerPrefix = QStringLiteral("&o=");
inline const QString kSearchCompetitorsPrefix = QStringLiteral("&m=");
inline const QString kSearchDateFromPrefix = QStringLiteral("&df=");
inline const QString kSearchDateToPrefix = QStringLiteral("&dt=");
inline const QString kDownloadIdPrefix = QStringLiteral("&id=");
inline const QString kRemoveIdPrefix = QStringLiteral("&remove=");
// A change of access: the game and its new mode, 1 open or 2 closed.
inline const QString kAccessIdPrefix = QStringLiteral("&aid=");
inline const QString kAccessModePrefix = QStringLiteral("&mode=");

// The login token: a filler of kTokenFillerMinLength up to kTokenFillerMinLength +
// kTokenFillerLengths - 1 characters with codes kTokenFillerFirstCode ... kTokenFillerLastCode,
// closed by a marker whose code is the filler's length plus kTokenMarkerOffset.
inline constexpr int kTokenFillerMinLength = 3;
inline constexpr int kTokenFillerLengths = 10;
inline constexpr int kTokenFillerFirstCode = 33;
inline constexpr int kTokenFillerLastCode = 126;
inline constexpr int kTokenMarkerOffset = 100;

// The updates server: base address + kVersionPath + time stamp; the reply is the newest
// release's version text. The download page is base address + kDownloadPagePath.
inline const QString kVersionPath = QStringLiteral("updates/version?t=");
inline const QString kDownloadPagePath = QStringLiteral("updates/download");


// ---------------------------------------------------------------------------------------------
// Replies: one XML element; only the root is read
// ---------------------------------------------------------------------------------------------

inline const QString kErrorRoot = QStringLiteral("error");
inline const QString kErrorMessage = QStringLiteral("message");

inline const QString kLoginRoot = QStringLiteral("login");
inline const QString kLoginCity = QStringLiteral("city");
inline const QString kLoginFullName = QStringLiteral("name");
inline const QString kLoginGamesLoaded = QStringLiteral("loaded");
inline const QString kLoginGamesAllowed = QStringLiteral("allowed");

inline const QString kSaveRoot = QStringLiteral("saved");
inline const QString kSaveId = QStringLiteral("id");
// "1" asks the program to show its notice about saved games.
inline const QString kSaveNotice = QStringLiteral("notice");

// The search reply: one child element per game.
inline const QString kSearchRoot = QStringLiteral("games");
inline const QString kGameElement = QStringLiteral("game");
inline const QString kGameId = QStringLiteral("id");
inline const QString kGameName = QStringLiteral("name");
inline const QString kGameGroup = QStringLiteral("tournament");
inline const QString kGamePresenter = QStringLiteral("presenter");
inline const QString kGameCity = kLoginCity;
inline const QString kGameOwner = QStringLiteral("owner");
// Unix seconds.
inline const QString kGameDate = QStringLiteral("date");
inline const QString kGameUpdated = QStringLiteral("updated");
inline const QString kGameQuestions = QStringLiteral("qq");
inline const QString kGameTeams = QStringLiteral("qt");
// "1": open to other users.
inline const QString kGamePublic = QStringLiteral("pub");

// The download reply: the game's online string, scrambled, in one attribute.
inline const QString kDownloadRoot = QStringLiteral("download");
inline const QString kDownloadData = QStringLiteral("data");


// ---------------------------------------------------------------------------------------------
// Web pages of the game server, opened in the browser
// ---------------------------------------------------------------------------------------------

inline const QString kRegisterPagePath = QStringLiteral("register");
inline const QString kPasswordReminderPagePath = QStringLiteral("remind");
// Followed by the game's online id.
inline const QString kGamePagePath = QStringLiteral("game?id=");
// The counting options of the second game link, each key followed by its decimal value.
inline const QString kLinkLastQuestionKey = QStringLiteral("&last=");
inline const QString kLinkGroupKey = QStringLiteral("&group=");
inline const QString kLinkTourKey = QStringLiteral("&tour=");
inline const QString kLinkRatingTypeKey = QStringLiteral("&rating=");
inline const QString kLinkHiRatingOn = QStringLiteral("&hard=1");
inline const QString kLinkHiRatingOff = QStringLiteral("&hard=0");
inline const QString kLinkSortByRatingOn = QStringLiteral("&sort=1");
inline const QString kLinkSortByRatingOff = QStringLiteral("&sort=0");
inline const QString kLinkOfficialOnlyOn = QStringLiteral("&official=1");
inline const QString kLinkOfficialOnlyOff = QStringLiteral("&official=0");

} // namespace GameServerWire
