/*
 * Reads and writes the length-prefixed strings of the older game file generations on a
 * TByteStream: fixed-width fields with a length byte, and counted Windows-1251 or UTF-16 strings.
 */
#include "core/formats/FileStrings.h"

#include "core/formats/TByteStream.h"
#include "core/text/TransCodes.h"

namespace {

bool ReadCount(TByteStream &stream, quint16 &count)
{
    // Needs two bytes for the count, and refuses counts above kMaxStringWideLength.
    return stream.BytesLeft() >= 2 && stream.ReadValue(count) && count <= kMaxStringWideLength;
}

} // namespace

bool ReadFixedString(TByteStream &stream, QByteArray &s, quint8 width, bool convert)
{
    QByteArray field(width, '\0');
    if (!stream.ReadData(field.data(), width)) {
        s.clear();
        return false;
    }
    // For example, a width of 26 with a length byte of 40 gives 25 bytes; a zero width gives an
    // empty text.
    const int length = width == 0 ? 0 : qMin<int>(quint8(field[0]), width - 1);
    s = field.mid(1, length);
    if (convert)
        Cp866ToCp1251(s);
    return true;
}

bool WriteFixedString(TByteStream &stream, const QByteArray &s, quint8 width, bool convert)
{
    if (width == 0)
        return true;
    // Cut to width - 1 bytes before conversion, so the length byte always fits the field.
    QByteArray text = s.left(width - 1);
    if (convert)
        Cp1251ToCp866(text);
    QByteArray field(width, '\0');
    field[0] = static_cast<char>(text.size());
    field.replace(1, text.size(), text);
    return stream.AppendData(field.constData(), width);
}

bool ReadAnsiString16(TByteStream &stream, QByteArray &s)
{
    quint16 count = 0;
    // Checking the count against the bytes left means the ReadData below always has its bytes.
    if (!ReadCount(stream, count) || count > stream.BytesLeft())
        return false;
    QByteArray bytes(count, '\0');
    stream.ReadData(bytes.data(), count);
    s = bytes;
    return true;
}

bool ReadWideString16(TByteStream &stream, QString &s)
{
    quint16 count = 0;
    return ReadCount(stream, count) && stream.ReadUtf16(s, count);
}

void TrimTrailingDots(QString &s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1] == QLatin1Char('.'))
        --end;
    s.truncate(end);
}
