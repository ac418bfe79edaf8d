/*
 * Connects the windowless TGameTimer countdown to the ribbon. TMainTimer is the countdown's sink,
 * so the countdown's text, colour, sound, ticking and taskbar calls land in the timer label, the
 * start action, the sound player and the platform taskbar functions. Commands come in through the
 * Execute and Click methods, and the stop and mode commands re-read the timer values from the
 * settings before acting. The QTimer's timeout drives Tick. The signals are whole WAV files that
 * LoadSounds reads into m_sounds, and they are handed to the player when played.
 */
#include "ravo/shell/TMainTimer.h"

#include "core/settings/TKelSettings.h"
#include "platform/SoundPlayer.h"
#include "platform/Unit_Win7Taskbar.h"
#include "platform/WavFile.h"
#include "ravo/shell/TTimerSettings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace Ravo {

namespace {

QString ColourSheet(TTimerColour colour)
{
    switch (colour) {
    case TTimerColour::Yellow:
        return QStringLiteral("color: #ffff00;");
    case TTimerColour::Red:
        return QStringLiteral("color: #ff0000;");
    default:
        return QStringLiteral("color: #008000;");
    }
}

// The mode button's face in place of a picture of each mode.
QString ModeFace(quint8 mode)
{
    static const QString faces[] = {QStringLiteral("Общий"), QStringLiteral("Блиц-2"), QStringLiteral("Блиц-3")};
    return faces[mode - 1];
}

} // namespace

TMainTimer::TMainTimer(TParts parts, TKelSettings &settings, RavoPlatform::ISoundPlayer &player, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_settings(settings)
    , m_player(player)
    , m_countdown(*this, ReadTimerValues(settings))
{
    m_parts.ChooseTimerModeButton->setText(ModeFace(m_countdown.CurTimerIndex));
    TimerForTimer = new QTimer(this);
    // A one-second interval: each timeout runs one countdown Tick.
    TimerForTimer->setInterval(1000);
    connect(TimerForTimer, &QTimer::timeout, this, &TMainTimer::TimerForTimerTimer);
}

TMainTimer::~TMainTimer()
{
    // Stops any playing signal while the player and the signal data still exist.
    m_player.Stop();
}

void TMainTimer::ActTimerStartExecute()
{
    m_countdown.StartPause();
    // The command's check shows whether the countdown runs, not that it was clicked.
    m_parts.ActTimerStart->setChecked(m_countdown.TimerIsOn);
}

void TMainTimer::ActTimerStopExecute()
{
    // Reads the values afresh so the reset shows the total currently in the settings.
    m_countdown.SetValues(ReadTimerValues(m_settings));
    m_countdown.StopReset();
}

void TMainTimer::SetTimerModeClick(quint8 mode)
{
    // The guard keeps ModeFace from indexing faces[mode - 1] outside 0..2.
    if (mode < 1 || mode > 3)
        return;
    m_parts.ChooseTimerModeButton->setText(ModeFace(mode));
    m_countdown.SetValues(ReadTimerValues(m_settings));
    m_countdown.SetMode(mode);
}

void TMainTimer::TimerForTimerTimer()
{
    m_countdown.Tick();
}

QStringList TMainTimer::LoadSounds()
{
    m_player.Stop();
    QStringList unreadable;
    for (TTimerSound sound : {TTimerSound::Warn, TTimerSound::Tick, TTimerSound::End}) {
        // The buffer is cleared first, so a switched-off or unreadable signal keeps empty data,
        // and PlayTimerSound then stays silent for it.
        QByteArray &data = m_sounds[size_t(sound)];
        data.clear();
        const TSoundKeys &keys = SoundKeys(sound);
        if (!m_settings.GetBoolParameter(keys.on))
            continue;
        const QString path = m_settings.GetStrParameter(keys.file);
        if (!RavoPlatform::LoadWavFile(path, data))
            unreadable.append(path);
    }
    return unreadable;
}

QStringList TMainTimer::SettingsChanged()
{
    // ApplyValues, not SetValues, so a running countdown keeps its seconds left and is only cut
    // down to a lower new total.
    m_countdown.ApplyValues(ReadTimerValues(m_settings));
    return LoadSounds();
}

void TMainTimer::ShowTimerText(const QString &text)
{
    m_parts.TimerLabel->setText(text);
}

void TMainTimer::ShowTimerColour(TTimerColour colour)
{
    // A sheet of its own outranks the ribbon's label colour of the style.
    m_parts.TimerLabel->setStyleSheet(ColourSheet(colour));
}

void TMainTimer::PlayTimerSound(TTimerSound sound)
{
    const QByteArray &data = m_sounds[size_t(sound)];
    // Both tests are needed: a signal loaded earlier but switched off since then stays silent.
    if (!data.isEmpty() && m_settings.GetBoolParameter(SoundKeys(sound).on))
        m_player.Play(data);
}

void TMainTimer::SetTicking(bool on)
{
    if (on)
        TimerForTimer->start();
    else
        TimerForTimer->stop();
    m_parts.ActTimerStart->setChecked(on);
    const QStyle::StandardPixmap picture = on ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay;
    m_parts.ActTimerStart->setIcon(QApplication::style()->standardIcon(picture));
}

void TMainTimer::SetTaskbarState(quint8 state)
{
    RavoPlatform::TaskbarSetState(state);
}

void TMainTimer::SetTaskbarProgress(quint64 Completed, quint64 Total)
{
    RavoPlatform::TaskbarSetProgress(Completed, Total);
}

} // namespace Ravo
