#pragma once

// The question countdown, without a window: start, pause, stop, mode change and the one-second
// tick. What the window shows and plays goes to a sink, so the whole countdown can be stepped
// tick by tick.

#include <QString>

#include <array>

namespace Ravo {

enum class TTimerColour : quint8 { Green, Yellow, Red };
enum class TTimerSound : quint8 { Warn, Tick, End };

// The settings the countdown reads at every step: index 0..2 stands for modes 1..3.
struct TTimerValues
{
    std::array<int, 3> Time{60, 30, 20};
    std::array<int, 3> Warn{10, 10, 5};
    int WriteTime = 10; // mode 1 only; 0 = none
};

class ITimerSink
{
public:
    virtual ~ITimerSink() = default;
    virtual void ShowTimerText(const QString &text) = 0;
    virtual void ShowTimerColour(TTimerColour colour) = 0;
    // Plays the sound when it is loaded and switched on.
    virtual void PlayTimerSound(TTimerSound sound) = 0;
    // Runs or stops the one-second tick; the start action shows the pause picture while it runs.
    virtual void SetTicking(bool on) = 0;
    virtual void SetTaskbarState(quint8 state) = 0;
    virtual void SetTaskbarProgress(quint64 Completed, quint64 Total) = 0;
};

class TGameTimer
{
public:
    TGameTimer(ITimerSink &sink, TTimerValues values);

    // Values read afresh, taken as they are (a stop or mode change follows).
    void SetValues(const TTimerValues &values) { m_values = values; }
    // New values from the settings dialog. A stopped countdown shows the mode's new total; a
    // running or paused one keeps its seconds left, cut to the new total when that is lower.
    void ApplyValues(const TTimerValues &values);
    const TTimerValues &Values() const { return m_values; }

    void StartPause();
    void StopReset();
    // mode 1..3; anything else is ignored.
    void SetMode(quint8 mode);
    void Tick();

    bool TimerIsOn = false;
    quint16 TimerCurTime = 60;
    bool TimerIsWriting = false;
    quint8 CurTimerIndex = 1;

    int ModeTotal() const;
    int ModeWarn() const;

private:
    void ShowProgress();

    ITimerSink &m_sink;
    TTimerValues m_values;
};

// Two digits at least: "05", "60", "120".
QString TimerText(int seconds);

} // namespace Ravo
