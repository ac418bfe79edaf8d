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

// The field text of every request: kTimeStampPrefix, the time stamp, kTokenPrefix, the token,
// then the operation's own fields, each introduced by "&".
inline const QString kTimeStampPrefix = QStringLiteral("t=");
inline const QString kTokenPrefix = QStringLiteral("&q=");
// The access mode of a save request: 0 keeps the game's access, 1 open, 2 closed.
inline const QString kAccessPrefix = QStringLiteral("&a=");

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
