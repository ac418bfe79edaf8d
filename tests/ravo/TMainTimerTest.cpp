/*
 * Drives the main window's countdown through its shortcuts, ribbon actions, timer dialog and
 * ribbon button, and checks the label's digits and colour, whether the Qt timer runs, and which
 * sound files reach the fixture's player. Ticks are fired by calling the timer's slot directly, so
 * a test waits no real seconds. A start action or key still has to come first. Played sounds are
 * compared by their file bytes.
 */
#include "MainWindowFixture.h"
#include "ModalScript.h"

#include "RavoSettingsKeys.h"
#include "TKelSettings.h"
#include "TMainActions.h"
#include "TMainTimer.h"
#include "TRibbon.h"
#include "TTimerForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace RavoKeys;

namespace {

class TMainTimerTest : public MainWindowFixture
{
protected:
    // Both read the ribbon's timer label; its style sheet carries the colour the tests check.
    QString LabelText() const { return m_window->Ribbon().TimerLabel->text(); }
    QString LabelSheet() const { return m_window->Ribbon().TimerLabel->styleSheet(); }
    // Calls the tick slot directly instead of waiting for the Qt timer, so each call counts as one
    // second.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            m_window->GameTimer().TimerForTimerTimer();
    }
    // An unreadable or missing file gives an empty array, which no played sound matches.
    QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(TMainTimerTest, KeysStartPauseAndResetTheCountdownOfTheMainWindow)
{
    TFormMain &window = Start();
    EXPECT_EQ(LabelText(), "60");
    EXPECT_TRUE(LabelSheet().contains("#008000"));
    window.show();
    window.activateWindow();
    // The shortcuts go through the window, so it has to be active before keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Ctrl+Q both starts and pauses; from the default total of 60, 51 ticks leave 9 seconds, shown
    // as "09" in red.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window.GameTimer().TimerForTimer->isActive());
    Ticks(51);
    EXPECT_EQ(LabelText(), "09");
    EXPECT_TRUE(LabelSheet().contains("#ff0000"));
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.GameTimer().TimerForTimer->isActive());

    // Ctrl+W puts back the total and the green colour even while paused.
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(LabelText(), "60");
    EXPECT_TRUE(LabelSheet().contains("#008000"));
}

TEST_F(TMainTimerTest, ModeItemsResetToTheModesTotal)
{
    TFormMain &window = Start();
    window.Actions().ActTimerStart->trigger();
    Ticks(3);
    // Choosing a mode stops a running countdown and sets that mode's total: 20 for mode 3, 30 for
    // mode 2.
    window.Actions().SetTimerMode3->trigger();
    EXPECT_EQ(LabelText(), "20");
    EXPECT_EQ(window.Ribbon().ChooseTimerModeButton->text(), "Блиц-3");
    EXPECT_FALSE(window.GameTimer().TimerForTimer->isActive());
    window.Actions().SetTimerMode2->trigger();
    EXPECT_EQ(LabelText(), "30");
}

TEST_F(TMainTimerTest, SignalsPlayOnlyWhenLoadedAndSwitchedOn)
{
    TFormMain &window = Start();
    const QByteArray warning = FileBytes(window.PathMain + DefaultWarnSound);
    const QByteArray end = FileBytes(window.PathMain + DefaultEndSound);
    const QByteArray tick = FileBytes(window.PathMain + DefaultTickSound);
    window.Actions().ActTimerStart->trigger();
    // 62 ticks run past the end of the 60 seconds, so each of the three default sounds plays once,
    // warning first.
    Ticks(62);
    ASSERT_EQ(m_player.played.size(), 3);
    EXPECT_EQ(m_player.played[0], warning);
    EXPECT_EQ(m_player.played[1], end);
    EXPECT_EQ(m_player.played[2], tick);

    // With the end sound switched off, a stop and a fresh start leave only the warning.
    window.Settings().SetBoolParameter(EndSoundOn, false);
    window.Actions().ActTimerStop->trigger();
    window.Actions().ActTimerStart->trigger();
    m_player.played.clear();
    Ticks(61);
    EXPECT_EQ(m_player.played, QList<QByteArray>{warning});
}

TEST_F(TMainTimerTest, ASignalThatCannotBeLoadedIsSkippedAndSwitchedOff)
{
    TFormMain &window = Start();
    TKelSettings &settings = window.Settings();
    QFile cut(m_tmp.filePath("cut.wav"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first 60 bytes of a valid sound, so the file exists but cannot be loaded.
    cut.write(FileBytes(window.PathMain + DefaultWarnSound).left(60));
    cut.close();
    settings.SetStrParameter(WarnSoundFile, cut.fileName());
    settings.SetStrParameter(EndSoundFile, m_tmp.filePath("missing.wav"));
    // Loading switches off each signal whose file fails and leaves the tick on, without showing a
    // message.
    window.GameTimer().LoadSounds();
    EXPECT_FALSE(settings.GetBoolParameter(WarnSoundOn));
    EXPECT_FALSE(settings.GetBoolParameter(EndSoundOn));
    EXPECT_TRUE(settings.GetBoolParameter(TickSoundOn));
    EXPECT_TRUE(m_prompter.messages.isEmpty());

    window.Actions().ActTimerStart->trigger();
    m_player.played.clear();
    Ticks(62);
    EXPECT_EQ(m_player.played, QList<QByteArray>{FileBytes(window.PathMain + DefaultTickSound)});
}

TEST_F(TMainTimerTest, LoweringTheTotalInTheDialogCutsTheSecondsLeft)
{
    TFormMain &window = Start();
    window.Actions().ActTimerStart->trigger();
    Ticks(20);
    ASSERT_EQ(LabelText(), "40");
    // The dialog is answered once it opens modally, which happens when the action below is
    // triggered.
    WhenModal<TTimerForm>([](TTimerForm &form) {
        form.EnterAllTime->setText("25");
        form.EnterWarTime->setText("5");
        form.OKButtonClick();
    });
    window.Actions().ActTimerSett->trigger();
    // The new total of 25 is below the 40 seconds left, so the current time is cut to 25 and the
    // countdown keeps running.
    EXPECT_EQ(window.GameTimer().Countdown().TimerCurTime, 25);
    EXPECT_EQ(LabelText(), "25");
    EXPECT_TRUE(window.GameTimer().TimerForTimer->isActive());
    Ticks(1);
    EXPECT_EQ(LabelText(), "24");
}

TEST_F(TMainTimerTest, TheTimerBarsOptionButtonOpensTheTimerSettings)
{
    TFormMain &window = Start();
    QToolButton *option = window.Ribbon().TimerOptionButton;
    ASSERT_NE(option, nullptr);
    int opened = 0;
    WhenModal<TTimerForm>([&opened](TTimerForm &form) {
        ++opened;
        form.CancelButtonClick();
    });
    option->click();
    EXPECT_EQ(opened, 1);

    // Disabling the settings action disables the ribbon's option button along with it.
    window.SetActionOn(window.Actions().ActTimerSett, false);
    EXPECT_FALSE(option->isEnabled());
}

} // namespace
