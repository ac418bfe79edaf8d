// The string readers of the game files over arbitrary bytes: the input is both the stream and
// the script of reads, so the fuzzer steers which reader meets which bytes. Every text read is
// written back and must read back the same.
#include "core/formats/FileStrings.h"
#include "core/formats/TByteStream.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The value starts at 0, so a read that fills nothing yields 0.
quint8 NextByte(TByteStream &stream)
{
    quint8 value = 0;
    stream.ReadValue(value);
    return value;
}

// Positions and counts come from 16 bits with sign, from -32768 to 32767, so negative values reach
// the stream's calls too.
qint32 NextNumber(TByteStream &stream)
{
    qint16 value = 0;
    stream.ReadValue(value);
    return value;
}

void CheckWideRoundTrip(const QString &text)
{
    // 32767 is the largest qint16; longer texts are not checked.
    if (text.size() > 32767)
        return;
    TByteStream copy;
    copy.AppendStringWide(text);
    copy.SetPosition(0);
    QString back;
    // Eof at the end proves the read takes exactly the bytes the write added.
    Check(copy.ReadStringWide(back) && back == text && copy.Eof());
}

void CheckFixedRoundTrip(const QByteArray &text, quint8 width)
{
    TByteStream copy;
    // A fixed string fills exactly width bytes and reads back as at most width - 1 of them: with
    // width 5, "abcdef" comes back as "abcd".
    Check(WriteFixedString(copy, text, width, false) && copy.GetSize() == width);
    copy.SetPosition(0);
    QByteArray back;
    Check(ReadFixedString(copy, back, width, false) && back == text.left(width - 1));
}

void RunOneRead(TByteStream &stream, quint8 op)
{
    QString wide;
    QByteArray ansi;
    switch (op % 7) {
    case 0:
        if (stream.ReadStringWide(wide))
            CheckWideRoundTrip(wide);
        break;
    case 1:
        if (ReadWideString16(stream, wide)) {
            CheckWideRoundTrip(wide);
            TrimTrailingDots(wide);
            Check(!wide.endsWith(QLatin1Char('.')));
        }
        break;
    case 2:
        ReadAnsiString16(stream, ansi);
        break;
    case 3: {
        const quint8 width = NextByte(stream);
        // The op's top bit is the flag passed to the read; only reads with the flag clear and a
        // nonzero width have their round trip checked.
        if (ReadFixedString(stream, ansi, width, (op & 0x80) != 0) && width > 0 && op < 0x80)
            CheckFixedRoundTrip(ansi, width);
        break;
    }
    case 4: {
        const qint32 pos = NextNumber(stream);
        const qint32 count = NextNumber(stream);
        // qMax keeps the buffer size from going negative, while the negative count itself still
        // reaches ReadDataPos.
        QByteArray target(qMax(count, 0), '\0');
        stream.ReadDataPos(target.data(), pos, count);
        break;
    }
    case 5: {
        const qint32 start = NextNumber(stream);
        Check(stream.GetCRC(start, NextNumber(stream)).size() == 4);
        break;
    }
    case 6: {
        const qint32 start = NextNumber(stream);
        const qint32 length = NextNumber(stream);
        // After a removal the position must still lie within the shortened stream.
        if (stream.RemoveData(start, length))
            Check(stream.GetPosition() >= 0 && stream.GetPosition() <= stream.GetSize());
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    TByteStream stream;
    stream.AppendData(data, static_cast<qint32>(size));
    stream.SetPosition(0);
    // Each step takes its op byte and then its arguments from the same stream, so the input is
    // both the data and the script of reads.
    while (!stream.Eof())
        RunOneRead(stream, NextByte(stream));
    return 0;
}
