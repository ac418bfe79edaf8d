#pragma once

// The request envelope of the game server: the password digest, the time stamp, the login
// token and the field texts of the requests. The clock and the random draw come in from the
// caller, so every text here is a pure function of its inputs.

#include "core/text/TransCodes.h"

#include <QChar>
#include <QDateTime>
#include <QString>

#include <optional>

// 32 upper-case hex digits of the MD5 digest of the text's UTF-8 bytes.
QString MD5(const QString &str);

// base and path joined with exactly one "/".
QString JoinServerUrl(const QString &base, const QString &path);

// The local date and time as a day number counted from 30 December 1899 with the time of day
// as its fraction: the shortest decimal form with at most 15 significant digits, written with
// the given decimal separator.
QString ServerTimeStamp(const QDateTime &now, QChar decimalSeparator);
// The time stamp of this moment with the user's own decimal separator.
QString ServerTimeStampNow();

// The plain login token, before scrambling: with a filler of odd length the digest comes first,
// with an even length the login.
QString PlainLoginToken(const QString &login, const QString &pwHash, const ScrambleKeyDraw &draw);

// The scrambled token sent after the token prefix. Every random number (filler and scrambler
// key) comes from draw.
QString GenerateLoginPw(const QString &login, const QString &pwHash, const ScrambleKeyDraw &draw);

// The time stamp and the token: the whole field text of a login request, and the start of
// every other one.
QString RequestEnvelope(const QString &timeStamp, const QString &token);

// The field text of a save request: the envelope, the game's online string ("g=" and its
// scrambled image) and the access mode (0 keep, 1 open, 2 closed).
QString SaveRequestFields(const QString &envelope, const QString &onlineString, int accessMode);

// What the games list searches for: patterns as typed ("*" any characters, "?" one), the
// access (0 all, 1 open, 2 closed) and owner (0 all, 1 own, 2 other users') indices, and the
// dates only when chosen.
struct TGameSearch
{
    QString name;
    QString group;
    QString city;
    QString presenter;
    QString competitors;
    int access = 0;
    int owner = 0;
    std::optional<QDate> from;
    std::optional<QDate> to;
};

// The field text of a search: each date is its day at midnight in Unix seconds (a RangeError
// outside the 32-bit range).
QString SearchRequestFields(const QString &envelope, const TGameSearch &search);
QString DownloadRequestFields(const QString &envelope, int id);
QString RemoveRequestFields(const QString &envelope, int id);
// mode: 1 open, 2 closed.
QString AccessRequestFields(const QString &envelope, int id, int mode);

// The address of the version request to the updates server.
QString UpdateRequestUrl(const QString &updatesServerUrl, const QString &timeStamp);
