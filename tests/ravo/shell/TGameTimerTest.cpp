/*
 * Drives TGameTimer through a sink that records what it would show, and checks, tick by tick, the
 * countdown text, colour, sounds, taskbar state and progress. TRecordingSink keeps the latest
 * value of each output, except the sounds, which pile up within a tick. RunAndCheck starts the
 * timer, ticks until TimerIsOn drops, compares the rows given for chosen ticks, and returns a log
 * of every tick that played a sound. The tests cover the default question with its writing period,
 * other modes and writing times, pausing, changing mode mid-run, and applying new totals.
 */
#include "ravo/shell/TGameTimer.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Ravo;

namespace {

// Keeps what the window would show now, and the sounds and taskbar states of the last tick.
class TRecordingSink : public ITimerSink
{
public:
    void ShowTimerText(const QString &value) override { text = value; }
    void ShowTimerColour(TTimerColour value) override { colour = value; }
    // The sound's enum value indexes "WTE", so each sound appends one letter, and two sounds in a
    // tick show as two letters.
    void PlayTimerSound(TTimerSound sound) override { sounds += QStringLiteral("WTE")[int(sound)]; }
    void SetTicking(bool on) override { ticking = on; }
    void SetTaskbarState(quint8 value) override { state = value; }
    void SetTaskbarProgress(quint64 Completed, quint64 Total) override
    {
        progress = QStringLiteral("%1/%2").arg(Completed).arg(Total);
    }

    QString text;
    TTimerColour colour = TTimerColour::Green;
    QString sounds; // W warn, T tick, E end
    bool ticking = false;
    quint8 state = 0;
    QString progress;
};

struct TTickRow
{
    int tick; // 1-based, counted from the start
    const char *text;
    TTimerColour colour;
    const char *sounds;
    bool running;
    quint8 state;
    const char *progress;
};

// One-letter aliases keep the tick tables to one line per row.
constexpr auto G = TTimerColour::Green;
constexpr auto Y = TTimerColour::Yellow;
constexpr auto R = TTimerColour::Red;

class TGameTimerTest : public ::testing::Test
{
protected:
    // Each call replaces the timer; the sink is shared and keeps its last values until the new
    // timer writes over them.
    TGameTimer &Make(TTimerValues values, quint8 mode)
    {
        m_timer = std::make_unique<TGameTimer>(m_sink, values);
        m_timer->SetMode(mode);
        return *m_timer;
    }

    // Starts, ticks until the countdown stops by itself (or a bound is hit), checks the rows
    // and returns the sounds as "tick:sounds" for every tick that played any.
    QStringList RunAndCheck(const std::vector<TTickRow> &rows)
    {
        m_timer->StartPause();
        QStringList soundLog;
        auto row = rows.begin();
        // The bound of 999 ticks ends a countdown that never stops by itself.
        for (int tick = 1; m_timer->TimerIsOn && tick < 1000; ++tick) {
            // Cleared before each tick, so the sounds checked and logged are only that tick's.
            m_sink.sounds.clear();
            m_timer->Tick();
            if (!m_sink.sounds.isEmpty())
                soundLog << QStringLiteral("%1:%2").arg(tick).arg(m_sink.sounds);
            // Rows must be in ascending tick order. A row whose tick never comes leaves the
            // iterator short of the end, and the check after the loop catches it.
            if (row == rows.end() || row->tick != tick)
                continue;
            SCOPED_TRACE(tick);
            EXPECT_EQ(m_sink.text, QString::fromUtf8(row->text));
            EXPECT_EQ(m_sink.colour, row->colour);
            EXPECT_EQ(m_sink.sounds, QString::fromUtf8(row->sounds));
            EXPECT_EQ(m_timer->TimerIsOn, row->running);
            EXPECT_EQ(m_sink.ticking, row->running);
            EXPECT_EQ(m_sink.state, row->state);
            EXPECT_EQ(m_sink.progress, QString::fromUtf8(row->progress));
            ++row;
        }
        EXPECT_EQ(row, rows.end()) << "the countdown stopped before every row was checked";
        return soundLog;
    }

    TRecordingSink m_sink;
    std::unique_ptr<TGameTimer> m_timer;
};

// One "tick:T" entry per tick, both ends included, so 62 to 71 gives ten entries.
QStringList WritingTicks(int from, int to)
{
    QStringList log;
    for (int tick = from; tick <= to; ++tick)
        log << QStringLiteral("%1:T").arg(tick);
    return log;
}

TEST_F(TGameTimerTest, OrdinaryQuestionWithWritingPeriod)
{
    Make({}, 1);
    // Defaults in mode 1: 60 seconds, turning red with a warning sound at 10 left (tick 50). At
    // tick 61 the end sound plays and a 10-second yellow writing period starts, its progress
    // counting from 0/10. At tick 72 the timer stops and shows the full 60 in green.
    const QStringList sounds = RunAndCheck({
        {1, "59", G, "", true, 2, "1/60"},
        {49, "11", G, "", true, 2, "49/60"},
        {50, "10", R, "W", true, 3, "50/60"},
        {60, "00", R, "", true, 3, "60/60"},
        {61, "10", Y, "E", true, 4, "0/10"},
        {62, "09", Y, "T", true, 4, "1/10"},
        {71, "00", Y, "T", true, 4, "10/10"},
        {72, "60", G, "", false, 2, "0/10"},
    });
    EXPECT_EQ(sounds, QStringList({"50:W", "61:E"}) + WritingTicks(62, 71));
}

TEST_F(TGameTimerTest, BlitzAndNoWritingTimeEndOneTickAfterZero)
{
    struct Case
    {
        quint8 mode;
        int writeTime;
        std::vector<TTickRow> rows;
        QStringList sounds;
    };
    // Mode 2 counts 30 seconds and warns at tick 20; mode 3 counts 20 and warns at tick 15. With a
    // writing time of 0, mode 1 ends at tick 61 with no writing period.
    const std::vector<Case> cases = {
        {2, 10, {{20, "10", R, "W", true, 3, "20/30"}, {30, "00", R, "", true, 3, "30/30"},
                 {31, "30", G, "E", false, 2, "0/10"}}, {"20:W", "31:E"}},
        {3, 10, {{15, "05", R, "W", true, 3, "15/20"}, {21, "20", G, "E", false, 2, "0/10"}},
         {"15:W", "21:E"}},
        {1, 0, {{60, "00", R, "", true, 3, "60/60"}, {61, "60", G, "E", false, 2, "0/10"}},
         {"50:W", "61:E"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        TTimerValues values;
        values.WriteTime = c.writeTime;
        Make(values, c.mode);
        EXPECT_EQ(RunAndCheck(c.rows), c.sounds);
    }
}

TEST_F(TGameTimerTest, PauseAndStartAgainKeepTheSeconds)
{
    TGameTimer &timer = Make({}, 1);
    timer.StartPause();
    for (int i = 0; i < 5; ++i)
        timer.Tick();
    timer.StartPause();
    EXPECT_FALSE(timer.TimerIsOn);
    EXPECT_FALSE(m_sink.ticking);
    // Five ticks from 60 leave 55. The pause keeps them, and the next start continues at 54.
    EXPECT_EQ(timer.TimerCurTime, 55);
    EXPECT_EQ(m_sink.text, "55");

    timer.StartPause();
    timer.Tick();
    EXPECT_TRUE(m_sink.ticking);
    EXPECT_EQ(m_sink.text, "54");
}

TEST_F(TGameTimerTest, ModeChangeWhileRunningStopsAtTheNewTotal)
{
    TGameTimer &timer = Make({}, 1);
    timer.StartPause();
    for (int i = 0; i < 55; ++i)
        timer.Tick();
    ASSERT_EQ(m_sink.colour, R);

    // A mode change while running stops the timer and resets it to the new total, 20 in green.
    timer.SetMode(3);
    EXPECT_FALSE(timer.TimerIsOn);
    EXPECT_FALSE(m_sink.ticking);
    EXPECT_EQ(timer.CurTimerIndex, 3);
    EXPECT_EQ(timer.TimerCurTime, 20);
    EXPECT_EQ(m_sink.text, "20");
    EXPECT_EQ(m_sink.colour, G);

    // Asking for mode 4 leaves the index at 3.
    timer.SetMode(4);
    EXPECT_EQ(timer.CurTimerIndex, 3);
}

TEST_F(TGameTimerTest, NewTotalCutsTheSecondsLeftOrResetsAStoppedTimer)
{
    TGameTimer &timer = Make({}, 1);
    timer.StartPause();
    for (int i = 0; i < 20; ++i)
        timer.Tick();
    timer.StartPause();
    ASSERT_EQ(timer.TimerCurTime, 40);

    TTimerValues values;
    values.Time[0] = 45;
    timer.ApplyValues(values);
    // A new total of 45 above the 40 seconds left keeps 40, while 25 cuts them to 25, and the
    // progress then counts against 25.
    EXPECT_EQ(timer.TimerCurTime, 40);
    EXPECT_EQ(m_sink.text, "40");

    values.Time[0] = 25;
    timer.ApplyValues(values);
    EXPECT_EQ(timer.TimerCurTime, 25);
    EXPECT_EQ(m_sink.text, "25");
    timer.StartPause();
    timer.Tick();
    EXPECT_EQ(m_sink.text, "24");
    EXPECT_EQ(m_sink.progress, "1/25");

    // Once stopped, a new total of 90 resets the countdown to 90 without starting it.
    timer.StopReset();
    values.Time[0] = 90;
    timer.ApplyValues(values);
    EXPECT_EQ(timer.TimerCurTime, 90);
    EXPECT_EQ(m_sink.text, "90");
    EXPECT_FALSE(m_sink.ticking);
}

} // namespace
