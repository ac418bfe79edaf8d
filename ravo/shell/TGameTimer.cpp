/*
 * Counts the game timer down one second per Tick and reports every change to an ITimerSink: text,
 * colour, sounds, ticking on or off, taskbar state and progress. Modes 1 to 3 take their total and
 * warning seconds from TTimerValues, and mode 1 can be followed by a writing period of WriteTime
 * seconds. StartPause only switches ticking, StopReset returns to the full total, and ApplyValues
 * takes new values while keeping a running count within the new total.
 */
#include "ravo/shell/TGameTimer.h"

#include "core/text/TimeUnit.h"
#include "platform/Unit_Win7Taskbar.h"

#include <algorithm>

namespace Ravo {

namespace {

// A stopped countdown shows an empty bar of this many steps.
constexpr quint64 kResetProgressTotal = 10;

// Clamps into quint16 range: -5 gives 0 and 70000 gives 65535.
quint16 Seconds(int value)
{
    return quint16(std::clamp(value, 0, 0xFFFF));
}

} // namespace

QString TimerText(int seconds)
{
    return IntToStrPadded(seconds, 2);
}

TGameTimer::TGameTimer(ITimerSink &sink, TTimerValues values)
    : m_sink(sink), m_values(values)
{
    TimerCurTime = Seconds(ModeTotal());
}

void TGameTimer::ApplyValues(const TTimerValues &values)
{
    // A timer counts as stopped only when it is off and still at its full total; it is reset to
    // the new total, so a total changed from 60 to 45 shows 45.
    const bool stopped = !TimerIsOn && TimerCurTime == Seconds(ModeTotal());
    m_values = values;
    if (stopped) {
        StopReset();
        return;
    }
    if (ModeTotal() < TimerCurTime)
        TimerCurTime = Seconds(ModeTotal());
    m_sink.ShowTimerText(TimerText(TimerCurTime));
}

int TGameTimer::ModeTotal() const
{
    // CurTimerIndex is 1-based; SetMode only accepts 1 to 3.
    return m_values.Time[CurTimerIndex - 1];
}

int TGameTimer::ModeWarn() const
{
    return m_values.Warn[CurTimerIndex - 1];
}

void TGameTimer::StartPause()
{
    TimerIsOn = !TimerIsOn;
    if (TimerIsOn)
        TimerIsWriting = false;
    m_sink.SetTicking(TimerIsOn);
}

void TGameTimer::StopReset()
{
    TimerIsOn = false;
    m_sink.SetTicking(false);
    TimerCurTime = Seconds(ModeTotal());
    m_sink.ShowTimerColour(TTimerColour::Green);
    m_sink.ShowTimerText(TimerText(TimerCurTime));
    m_sink.SetTaskbarState(RavoPlatform::TaskbarNormal);
    m_sink.SetTaskbarProgress(0, kResetProgressTotal);
}

void TGameTimer::SetMode(quint8 mode)
{
    if (mode < 1 || mode > 3)
        return;
    CurTimerIndex = mode;
    StopReset();
}

void TGameTimer::Tick()
{
    const int write = m_values.WriteTime;
    if (TimerCurTime == 0 && !TimerIsWriting)
        m_sink.PlayTimerSound(TTimerSound::End);
    if (TimerCurTime == 0 && CurTimerIndex == 1 && !TimerIsWriting && write >= 1) {
        m_sink.ShowTimerColour(TTimerColour::Yellow);
        // Starting at WriteTime + 1 makes this same tick show WriteTime with no tick sound: for
        // WriteTime 10 the count goes 11, then 10 shown silently, then 9 down to 0 with a tick
        // each.
        TimerCurTime = Seconds(write + 1);
        TimerIsWriting = true;
        m_sink.SetTaskbarState(RavoPlatform::TaskbarPaused);
    }
    // The second that shows 0 is a whole second: the end comes one tick later.
    if (TimerCurTime == 0) {
        StopReset();
        return;
    }
    --TimerCurTime;
    if (TimerIsWriting) {
        if (TimerCurTime != write)
            m_sink.PlayTimerSound(TTimerSound::Tick);
    } else if (TimerCurTime == ModeWarn()) {
        m_sink.ShowTimerColour(TTimerColour::Red);
        m_sink.SetTaskbarState(RavoPlatform::TaskbarError);
        m_sink.PlayTimerSound(TTimerSound::Warn);
    }
    m_sink.ShowTimerText(TimerText(TimerCurTime));
    ShowProgress();
}

void TGameTimer::ShowProgress()
{
    // During writing the progress runs over WriteTime, otherwise over the mode's total; done is
    // never negative.
    const int period = TimerIsWriting ? m_values.WriteTime : ModeTotal();
    const int done = std::max(0, period - int(TimerCurTime));
    m_sink.SetTaskbarProgress(quint64(done), quint64(std::max(0, period)));
}

} // namespace Ravo
