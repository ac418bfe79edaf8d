#pragma once

// Text codes shared by the file readers and writers, the XML model and the game-server
// exchange: the DOS code page of the oldest game files and the entity escaping of XML texts.

#include <QByteArray>
#include <QString>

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
