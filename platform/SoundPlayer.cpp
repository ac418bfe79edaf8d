/*
 * Plays one in-memory WAV at a time. Play stops the current sound, parses the header and checks
 * the format against the default output device. It then lets a QAudioSink pull the data chunk from
 * a QBuffer. Unparsable data, a missing device or an unsupported format leave the player silent.
 */
#include "platform/SoundPlayer.h"

#include "platform/WavFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace RavoPlatform {

namespace {

QAudioFormat::SampleFormat SampleFormatOf(const TWavLayout &layout)
{
    if (layout.sampleType == WavFloat)
        return QAudioFormat::Float;
    // Eight-bit WAV samples are unsigned; any depth other than 8 or 16 is taken as Int32.
    switch (layout.bitsPerSample) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    default:
        return QAudioFormat::Int32;
    }
}

QAudioFormat FormatOf(const TWavLayout &layout)
{
    QAudioFormat format;
    format.setSampleRate(int(layout.sampleRate));
    format.setChannelCount(layout.channels);
    format.setSampleFormat(SampleFormatOf(layout));
    return format;
}

} // namespace

TSoundPlayer::TSoundPlayer() = default;

TSoundPlayer::~TSoundPlayer()
{
    Stop();
}

void TSoundPlayer::Play(const QByteArray &wav)
{
    Stop();
    TWavLayout layout;
    if (!ParseWav(wav, layout))
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = FormatOf(layout);
    if (device.isNull() || !device.isFormatSupported(format))
        return;
    m_samples = std::make_unique<QBuffer>();
    // Only the data chunk is copied into the buffer, so the header is never played.
    m_samples->setData(wav.mid(layout.dataOffset, layout.dataSize));
    m_samples->open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(m_samples.get());
}

void TSoundPlayer::Stop()
{
    // The sink stops and is destroyed before the buffer it reads from.
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_samples.reset();
}

} // namespace RavoPlatform
