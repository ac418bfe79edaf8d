#pragma once

// The string encodings of the older game file generations, read from and written to a stream.
// "ANSI" texts are Windows-1251 bytes; FixedStr fields may hold their text in CP866.

#include <QByteArray>
#include <QString>

class TByteStream;

// A FixedStr(width): one length byte, then width - 1 bytes of which the first ones are the text,
// the rest zero. A length byte larger than the field gives the whole field. With convert the
// text is turned from CP866 into Windows-1251. False (s empty) when the field is cut short.
bool ReadFixedString(TByteStream &stream, QByteArray &s, quint8 width, bool convert);
// With convert the text is written in CP866. A text longer than the field is cut to it.
bool WriteFixedString(TByteStream &stream, const QByteArray &s, quint8 width, bool convert);
// A 16-bit unsigned count, then that many bytes. False (s unchanged) when the count cannot be
// read, fewer bytes are left than it says, or it is longer than a game file can write back
// (kMaxStringWideLength); the count is then consumed.
bool ReadAnsiString16(TByteStream &stream, QByteArray &s);
// A 16-bit unsigned count, then that many UTF-16LE code units; fails as ReadAnsiString16.
bool ReadWideString16(TByteStream &stream, QString &s);
// Removes the full stops at the end of s.
void TrimTrailingDots(QString &s);
