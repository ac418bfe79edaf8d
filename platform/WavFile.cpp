/*
 * Reads a timer-signal sound file whole, up to kMaxWavFileSize, and keeps it only when ParseWav
 * accepts it. ParseWav checks the 12-byte RIFF/WAVE header, then walks the chunks in order. It
 * reads the "fmt " chunk into the layout through ReadFormat and stops at the first "data" chunk.
 * LoadWavFile uses the layout only to decide and then drops it.
 */
#include "platform/WavFile.h"

#include "core/formats/RegularFile.h"

#include <QtEndian>

namespace RavoPlatform {

namespace {

constexpr qsizetype kRiffHeaderSize = 12;
constexpr qsizetype kChunkHeaderSize = 8;
constexpr qsizetype kPcmFormatSize = 16;
constexpr qsizetype kExtensibleFormatSize = 40;
constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
// In the extensible form the real code is the sub-format's first word, 24 bytes into the chunk
// body.
constexpr quint16 kFormatExtensible = 0xFFFE;
// The player takes the rate as a signed number; no sound card plays faster than this.
constexpr quint32 kMaxSampleRate = 384000;

quint16 Word(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 DWord(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool HasTag(const QByteArray &bytes, qsizetype at, const char *tag)
{
    return bytes.mid(at, 4) == QByteArray::fromRawData(tag, 4);
}

// The format code, with the extensible form's sub-format code in place of its own.
quint16 FormatCode(const QByteArray &bytes, qsizetype at, qsizetype size)
{
    const quint16 code = Word(bytes, at);
    if (code != kFormatExtensible)
        return code;
    // An extensible chunk too short to hold its sub-format gives 0, which ReadFormat then refuses.
    return size >= kExtensibleFormatSize ? Word(bytes, at + 24) : 0;
}

bool ReadFormat(const QByteArray &bytes, qsizetype at, qsizetype size, TWavLayout &layout)
{
    if (size < kPcmFormatSize)
        return false;
    const quint16 code = FormatCode(bytes, at, size);
    // Byte rate and block align, at offsets 8 and 12, are not read.
    layout.channels = Word(bytes, at + 2);
    layout.sampleRate = DWord(bytes, at + 4);
    layout.bitsPerSample = Word(bytes, at + 14);
    const quint16 bits = layout.bitsPerSample;
    if (code == kFormatPcm && (bits == 8 || bits == 16 || bits == 32))
        layout.sampleType = WavIntegerPcm;
    else if (code == kFormatFloat && bits == 32)
        layout.sampleType = WavFloat;
    else
        return false;
    return layout.channels > 0 && layout.sampleRate >= 1 && layout.sampleRate <= kMaxSampleRate;
}

} // namespace

bool ParseWav(const QByteArray &bytes, TWavLayout &layout)
{
    // Reset first, so a refused file never leaves values from an earlier parse.
    layout = TWavLayout();
    if (bytes.size() < kRiffHeaderSize || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
        return false;
    bool haveFormat = false;
    qsizetype at = kRiffHeaderSize;
    while (bytes.size() - at >= kChunkHeaderSize) {
        const qsizetype size = DWord(bytes, at + 4);
        const qsizetype body = at + kChunkHeaderSize;
        // Compared against the room left rather than by adding body and size, so a huge declared
        // size cannot overflow.
        if (size > bytes.size() - body)
            return false;
        if (HasTag(bytes, at, "fmt ")) {
            if (!ReadFormat(bytes, body, size, layout))
                return false;
            haveFormat = true;
        } else if (HasTag(bytes, at, "data")) {
            layout.dataOffset = body;
            layout.dataSize = size;
            // A "data" chunk before any "fmt " chunk refuses the file; chunks after it are never
            // looked at.
            return haveFormat;
        }
        // Chunks of odd size carry one pad byte: a 5-byte chunk at 12 puts the next one at 12 + 8
        // + 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    return false;
}

bool LoadWavFile(const QString &fname, QByteArray &data)
{
    data.clear();
    QByteArray bytes;
    TWavLayout layout;
    if (ReadRegularFile(fname, kMaxWavFileSize, bytes) != TFileRead::Read || !ParseWav(bytes, layout))
        return false;
    data = std::move(bytes);
    return true;
}

} // namespace RavoPlatform
