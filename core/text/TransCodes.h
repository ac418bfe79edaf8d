#pragma once

// Text codes shared by the file readers and writers, the XML model and the game-server
// exchange: the DOS code page of the oldest game files, the escaping of request parameters,
// Unix time, the entity escaping of XML texts, hex digits and the text scrambler.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <functional>

// In place, byte by byte; bytes outside the Cyrillic letters, Ё, ё and № stay as they are.
// A text of 256 bytes or more is a RangeError: the fixed-width fields that use these hold
// at most 60.
void Cp866ToCp1251(QByteArray &s);
void Cp1251ToCp866(QByteArray &s);

// Escaping of a text for XML: ( ) 0-9 A-Z [ ] a-z stay; without escapeLatin1Letters also
// U+00A8, U+00B8 and U+00C0..U+00FF; every other character becomes the name of the last
// entity-table row that holds it, or stays when no row does. ", &, < and > are always escaped.
QString HtmlEntitiesEncode(const QString &s, bool escapeLatin1Letters);

// Unescaping of a text read from XML. Never fails: a malformed or unknown reference is
// copied unchanged. Without latin1Letters, rows whose symbol is U+00A8, U+00B8 or
// U+00C0..U+00FF are passed over.
QString HtmlEntitiesDecode(const QString &s, bool latin1Letters);

// The UTF-8 bytes of s; ! $ ' ( ) * - . / 0-9 @ A-Z _ a-z stay, every other byte is written
// as "%" and two upper-case hex digits.
QString UrlEncodeUtf8(const QString &s);

// The game server counts calendar time, not instants: the date and time fields of d are taken
// as they stand, whatever its time zone. Rounded to the nearest second, a half to the even one;
// outside the 32-bit range (or an invalid d) is a RangeError.
qint32 DateTimeToUnixSeconds(const QDateTime &d);

// The local date and time whose fields are 1 January 1970 plus the seconds.
QDateTime UnixSecondsToDateTime(qint32 seconds);

// The low four bits as "0"-"9", "A"-"F".
QChar NibbleToHexChar(quint8 n);

// "0"-"9", "A"-"F" and "a"-"f" give their value; any other character gives 0.
quint8 HexCharToNibble(QChar c);

// Text scrambler of the texts exchanged with the game server (the online game string and the
// login token). Its output holds only 0-9, A-Z and a-z, so it passes unchanged through a form
// field; its fixed values are shared with the server (RavoConstants).

// One character as a group: below 128 the marker and two hex digits of the low byte of
// code ^ key, otherwise the four hex digits of the low 16 bits of code ^ key.
QString ScrambleChar(QChar c, quint32 key);

// The code of one group without its marker: four digits give the low 16 bits of
// number ^ key, two digits the low 8 bits.
int UnscrambleGroup(QStringView group, quint32 key);

// Draws a whole number from 1 to the bound it is given.
using ScrambleKeyDraw = std::function<int(int bound)>;

// The draw of the system's random source.
int DrawFromSystemRandom(int bound);

// An empty text gives an empty text. Without a draw the key comes from the system's
// random source.
QString ScrambleText(const QString &s);
QString ScrambleText(const QString &s, const ScrambleKeyDraw &draw);

// The text back from its scrambled form. The text comes from the game server: anything the
// scrambler cannot have written (a short text, a key digit that is no hex digit, a truncated
// group, a marker at the end, a foreign character) gives an empty text.
QString UnscrambleText(QStringView s);
