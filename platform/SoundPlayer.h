#pragma once

// Plays the timer signals from WAV data held in memory, asynchronously. A new sound ends the one
// playing; playing nothing stops it. Without a sound device, or with data that cannot be played,
// it stays silent: a missing speaker must never stop the game.

#include <QByteArray>

#include <memory>

class QAudioSink;
class QBuffer;

namespace RavoPlatform {

class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const QByteArray &wav) = 0;
    virtual void Stop() = 0;
};

class TSoundPlayer : public ISoundPlayer
{
public:
    TSoundPlayer();
    ~TSoundPlayer() override;

    // The player keeps its own reference to the bytes, so the caller may free its copy at once.
    void Play(const QByteArray &wav) override;
    void Stop() override;

private:
    std::unique_ptr<QBuffer> m_samples;
    std::unique_ptr<QAudioSink> m_sink; // reads m_samples: destroyed first
};

} // namespace RavoPlatform
