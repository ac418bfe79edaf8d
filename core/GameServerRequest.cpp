/*
 * Builds the pieces of game-server requests: an MD5 hex string, a joined server address, a
 * day-count timestamp, and a scrambled login token. RequestEnvelope joins a timestamp with a
 * token, and SaveRequestFields adds the online string and the access mode to that envelope. One
 * draw function supplies both the token's random filler and its scrambling.
 */
#include "GameServerRequest.h"

#include "GameServerWire.h"

#include <QCryptographicHash>
#include <QDate>
#include <QLocale>
#include <QTime>

namespace W = GameServerWire;

QString MD5(const QString &str)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(str.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString JoinServerUrl(const QString &base, const QString &path)
{
    // Trailing slashes of the base and leading slashes of the path are dropped, then one slash is
    // put between them; e.g. "a//" and "/v" give "a/v".
    qsizetype baseEnd = base.size();
    while (baseEnd > 0 && base.at(baseEnd - 1) == u'/')
        --baseEnd;
    qsizetype pathStart = 0;
    while (pathStart < path.size() && path.at(pathStart) == u'/')
        ++pathStart;
    return base.left(baseEnd) + u'/' + path.mid(pathStart);
}

QString ServerTimeStamp(const QDateTime &now, QChar decimalSeparator)
{
    static const QDate dayZero(1899, 12, 30);
    constexpr double msecsPerDay = 24.0 * 60 * 60 * 1000;
    // Days since 1899-12-30 plus the fraction of the day gone; e.g. noon on 1899-12-31 gives 1.5.
    const double day = double(dayZero.daysTo(now.date()))
                       + now.time().msecsSinceStartOfDay() / msecsPerDay;
    // Printed with 15 significant digits, then the point is swapped for the caller's separator.
    QString text = QString::number(day, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text;
}

QString ServerTimeStampNow()
{
    const QString separator = QLocale().decimalPoint();
    // Uses the locale's decimal point, or '.' when the locale gives an empty string.
    return ServerTimeStamp(QDateTime::currentDateTime(), separator.isEmpty() ? QChar(u'.') : separator.at(0));
}

QString PlainLoginToken(const QString &login, const QString &pwHash, const ScrambleKeyDraw &draw)
{
    // The "- 1" makes the smallest draw give the minimum filler length; character codes are drawn
    // the same way from the first-to-last range.
    const int fillerLength = W::kTokenFillerMinLength + draw(W::kTokenFillerLengths) - 1;
    QString filler;
    filler.reserve(fillerLength);
    const int codes = W::kTokenFillerLastCode - W::kTokenFillerFirstCode + 1;
    for (int i = 0; i < fillerLength; ++i)
        filler += QChar(char16_t(W::kTokenFillerFirstCode + draw(codes) - 1));
    // The marker carries the filler length, shifted by the offset. An odd length puts the hash
    // first; e.g. length 7 gives hash, filler, login, marker.
    const QChar marker(char16_t(fillerLength + W::kTokenMarkerOffset));
    return fillerLength % 2 != 0 ? pwHash + filler + login + marker
                                 : login + filler + pwHash + marker;
}

QString GenerateLoginPw(const QString &login, const QString &pwHash, const ScrambleKeyDraw &draw)
{
    // The same draw is used again for scrambling, so it continues the sequence of values used for
    // the filler.
    return ScrambleText(PlainLoginToken(login, pwHash, draw), draw);
}

QString RequestEnvelope(const QString &timeStamp, const QString &token)
{
    return W::kTimeStampPrefix + timeStamp + W::kTokenPrefix + token;
}

QString SaveRequestFields(const QString &envelope, const QString &onlineString, int accessMode)
{
    return envelope + u'&' + onlineString + W::kAccessPrefix + QString::number(accessMode);
}

QString UpdateRequestUrl(const QString &updatesServerUrl, const QString &timeStamp)
{
    // The timestamp goes straight after the joined path, with no separator added.
    return JoinServerUrl(updatesServerUrl, W::kVersionPath) + timeStamp;
}
