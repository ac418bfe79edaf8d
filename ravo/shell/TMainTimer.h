#pragma once

// The main window's part of the question timer: the start/pause, stop/reset and mode commands,
// the one-second tick, the big timer figure in the ribbon, the signals held in memory and the
// countdown progress on the launcher entry.

#include "ravo/shell/TGameTimer.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <array>

class QAction;
class QLabel;
class QTimer;
class QToolButton;
class TKelSettings;

namespace RavoPlatform {
class ISoundPlayer;
}

namespace Ravo {

class TMainTimer : public QObject, public ITimerSink
{
    Q_OBJECT

public:
    struct TParts
    {
        QAction *ActTimerStart = nullptr;
        QAction *ActTimerStop = nullptr;
        QLabel *TimerLabel = nullptr;
        QToolButton *ChooseTimerModeButton = nullptr;
    };

    TMainTimer(TParts parts, TKelSettings &settings, RavoPlatform::ISoundPlayer &player, QObject *parent);
    ~TMainTimer() override;

    void ActTimerStartExecute();
    void ActTimerStopExecute();
    // SetTimerMode1Click .. SetTimerMode3Click.
    void SetTimerModeClick(quint8 mode);
    void TimerForTimerTimer();
    // Loads the switched-on signals and gives the files of those that cannot be loaded. Such a
    // signal keeps no data and does not sound, but stays switched on: the file may be readable at
    // the next start, or be chosen again in the settings dialog.
    QStringList LoadSounds();
    // After the settings dialog was closed with OK: the new values and signals take effect; gives
    // the files of the signals that cannot be loaded.
    QStringList SettingsChanged();

    TGameTimer &Countdown() { return m_countdown; }
    QTimer *TimerForTimer = nullptr;

    // ITimerSink
    void ShowTimerText(const QString &text) override;
    void ShowTimerColour(TTimerColour colour) override;
    void PlayTimerSound(TTimerSound sound) override;
    void SetTicking(bool on) override;
    void SetTaskbarState(quint8 state) override;
    void SetTaskbarProgress(quint64 Completed, quint64 Total) override;

private:
    TParts m_parts;
    TKelSettings &m_settings;
    RavoPlatform::ISoundPlayer &m_player;
    // m_warn_sound, m_tick_sound, m_end_sound: the whole WAV files, indexed by TTimerSound.
    std::array<QByteArray, 3> m_sounds;
    TGameTimer m_countdown;
};

} // namespace Ravo
