#pragma once

// Timer signals are whole WAV files kept in memory and played from there; this unit reads them
// and finds their sample data.

#include <QByteArray>
#include <QString>

namespace RavoPlatform {

// A sound file larger than this is refused: the signals are short, and a huge file would only
// hold the window up while it loads.
constexpr qint64 kMaxWavFileSize = 10 * 1024 * 1024;

enum TWavSampleType : quint8 { WavIntegerPcm, WavFloat };

// The sample layout of a RIFF/WAVE file and where its sample data lies in it.
struct TWavLayout
{
    TWavSampleType sampleType = WavIntegerPcm;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;
};

// False for anything but a RIFF/WAVE file with a playable "fmt " chunk (integer PCM of 8, 16 or
// 32 bits, or 32-bit float, at 1 to 384,000 samples a second) and a "data" chunk that lies wholly inside the bytes.
bool ParseWav(const QByteArray &bytes, TWavLayout &layout);

// The whole file into data; false (data empty) when it cannot be read, is larger than
// kMaxWavFileSize or is not a playable WAV file.
bool LoadWavFile(const QString &fname, QByteArray &data);

} // namespace RavoPlatform
