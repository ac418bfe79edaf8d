/*
 * Builds the request texts of the game and updates servers from the clock and random draws the
 * caller passes in. GenerateLoginPw makes the scrambled token and RequestEnvelope puts the time
 * stamp before it. Each operation's function then appends its own "&"-prefixed fields to that
 * envelope. Nothing here reads a global clock except ServerTimeStampNow.
 */
#include "core/net/GameServerRequest.h"

#include "core/net/GameServerWire.h"

#include <QCryptographicHash>
#include <QDate>
#include <QLocale>
#include <QTime>

namespace W = GameServerWire;

QString MD5(const QString &str)
{
    // Hex digits are ASCII, so Latin-1 decoding is exact, and toUpper turns Qt's lower-case hex
    // into capitals.
    return QString::fromLatin1(
        QCryptographicHash::hash(str.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString JoinServerUrl(const QString &base, const QString &path)
{
    // Trailing slashes of base and leading slashes of path are both dropped before the one joining
    // slash: "a//" and "/b" give "a/b".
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
    // Whole days plus the elapsed fraction of the day: 31 December 1899 at 18:00 gives 1 + 0.75 =
    // 1.75, written "1,75" with a comma separator.
    const double day = double(dayZero.daysTo(now.date()))
                       + now.time().msecsSinceStartOfDay() / msecsPerDay;
    QString text = QString::number(day, 'g', 15);
    text.replace(u'.', decimalSeparator);
    return text;
}

QString ServerTimeStampNow()
{
    const QString separator = QLocale().decimalPoint();
    // An empty locale separator falls back to a full stop.
    return ServerTimeStamp(QDateTime::currentDateTime(), separator.isEmpty() ? QChar(u'.') : separator.at(0));
}

QString PlainLoginToken(const QString &login, const QString &pwHash, const ScrambleKeyDraw &draw)
{
    // A draw(10) of 1 gives the shortest filler of 3 characters, and a draw of 10 gives the
    // longest of 12.
    const int fillerLength = W::kTokenFillerMinLength + draw(W::kTokenFillerLengths) - 1;
    QString filler;
    filler.reserve(fillerLength);
    const int codes = W::kTokenFillerLastCode - W::kTokenFillerFirstCode + 1;
    for (int i = 0; i < fillerLength; ++i)
        filler += QChar(char16_t(W::kTokenFillerFirstCode + draw(codes) - 1));
    // The marker carries the filler's length, so the reader can find it: a 7-character filler
    // gives code 107.
    const QChar marker(char16_t(fillerLength + W::kTokenMarkerOffset));
    return fillerLength % 2 != 0 ? pwHash + filler + login + marker
                                 : login + filler + pwHash + marker;
}

QString GenerateLoginPw(const QString &login, const QString &pwHash, const ScrambleKeyDraw &draw)
{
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

namespace {

QString UnixDay(const QDate &day)
{
    return QString::number(DateTimeToUnixSeconds(QDateTime(day, QTime(0, 0))));
}

} // namespace

QString SearchRequestFields(const QString &envelope, const TGameSearch &search)
{
    // Text patterns are URL-encoded, while the access and owner indices go as plain numbers.
    QString fields = envelope + W::kSearchNamePrefix + UrlEncodeUtf8(search.name) + W::kSearchGroupPrefix
                     + UrlEncodeUtf8(search.group) + W::kSearchCityPrefix + UrlEncodeUtf8(search.city)
                     + W::kSearchPresenterPrefix + UrlEncodeUtf8(search.presenter) + W::kSearchAccessPrefix
                     + QString::number(search.access) + W::kSearchOwnerPrefix + QString::number(search.owner)
                     + W::kSearchCompetitorsPrefix + UrlEncodeUtf8(search.competitors);
    // Each date field is added only when that date is set, so an unbounded side of the range sends
    // no field at all.
    if (search.from)
        fields += W::kSearchDateFromPrefix + UnixDay(*search.from);
    if (search.to)
        fields += W::kSearchDateToPrefix + UnixDay(*search.to);
    return fields;
}

QString DownloadRequestFields(const QString &envelope, int id)
{
    return envelope + W::kDownloadIdPrefix + QString::number(id);
}

QString RemoveRequestFields(const QString &envelope, int id)
{
    return envelope + W::kRemoveIdPrefix + QString::number(id);
}

QString AccessRequestFields(const QString &envelope, int id, int mode)
{
    return envelope + W::kAccessIdPrefix + QString::number(id) + W::kAccessModePrefix + QString::number(mode);
}

QString UpdateRequestUrl(const QString &updatesServerUrl, const QString &timeStamp)
{
    return JoinServerUrl(updatesServerUrl, W::kVersionPath) + timeStamp;
}
