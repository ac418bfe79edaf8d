#pragma once

// Windows-1251: the 8-bit code page of every "ANSI" text Ravo reads or writes (old game-file
// fields, text and rating exports, the team list, the error log, 8-bit XML files).
// Qt has no dependable codec for it, so the table is Ravo's own.

#include <QByteArray>
#include <QString>

#include <optional>

// The character of one Windows-1251 byte. Every byte has one: 0x98, unassigned in the code
// page, stands for U+0098 so that reading and writing back never changes a byte.
QChar Cp1251ByteToChar(uchar byte);

// The Windows-1251 byte of one UTF-16 unit, or nothing when the code page cannot hold it.
std::optional<uchar> CharToCp1251Byte(QChar c);

// One character per byte.
QString Cp1251ToUnicode(const QByteArray &bytes);

// Another program's single-byte text that names no encoding: UTF-8 when the bytes are valid
// UTF-8 with at least one byte beyond ASCII, else Windows-1251.
QString UndeclaredTextToUnicode(const QByteArray &bytes);

// One byte per UTF-16 unit; a unit the code page cannot hold becomes "?" (so a character
// outside the BMP becomes "??"). Callers that must not lose text check first.
QByteArray UnicodeToCp1251(const QString &text);

// Whether every character of the text survives UnicodeToCp1251.
bool IsCp1251Representable(const QString &text);
