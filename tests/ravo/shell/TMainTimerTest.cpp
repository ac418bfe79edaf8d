/*
 * Drives the main window's countdown, sound signals and timer dialog through a fixture derived
 * from MainWindowFixture. The fixture adds helpers that read the ribbon's timer label text and
 * style sheet, and helpers that step the countdown by calling TimerForTimerTimer directly. Further
 * helpers read and write whole files. Sound checks compare the byte arrays collected in the
 * fixture's m_player with the bytes of the default sound files. Two tests write a settings.xml
 * into ConfigFolder before Start, so the window loads signal file names that cannot be read.
 */
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"

#include "core/settings/TKelSettings.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TMainTimer.h"
#include "ravo/shell/TRibbon.h"
#include "ravo/shell/TTimerForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace Ravo;

using namespace RavoKeys;

namespace {

class TMainTimerTest : public MainWindowFixture
{
protected:
    QString LabelText() const { return m_window->Ribbon().TimerLabel->text(); }
    QString LabelSheet() const { return m_window->Ribbon().TimerLabel->styleSheet(); }
    // Each call is one tick of the handler the QTimer would fire; one tick lowers the label by
    // one, so tests need not wait real time.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            m_window->GameTimer().TimerForTimerTimer();
    }
    QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array instead of failing the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // In a void helper ASSERT_TRUE only returns from the helper, so the calling test goes on
        // after a failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(TMainTimerTest, KeysStartPauseAndResetTheCountdownOfTheMainWindow)
{
    TFormMain &window = Start();
    // A fresh start shows mode 1's full 60 seconds with the #008000 sheet.
    EXPECT_EQ(LabelText(), "60");
    EXPECT_TRUE(LabelSheet().contains("#008000"));
    // Shortcuts are only tried for the active window, so the window is shown and activated before
    // any key is sent.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window.GameTimer().TimerForTimer->isActive());
    // 60 − 51 = 9 seconds left: the label keeps two digits, "09", and its sheet has switched to
    // #ff0000.
    Ticks(51);
    EXPECT_EQ(LabelText(), "09");
    EXPECT_TRUE(LabelSheet().contains("#ff0000"));
    // A second Ctrl+Q pauses the countdown.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.GameTimer().TimerForTimer->isActive());

    // Ctrl+W brings the paused countdown back to the full total and the first sheet colour.
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(LabelText(), "60");
    EXPECT_TRUE(LabelSheet().contains("#008000"));
}

TEST_F(TMainTimerTest, ModeItemsResetToTheModesTotal)
{
    TFormMain &window = Start();
    // The countdown is started and three seconds are used, so the mode change is seen on a
    // running, partly spent countdown.
    window.Actions().ActTimerStart->trigger();
    Ticks(3);
    // Choosing a mode stops the timer, shows that mode's full total and puts the mode's name on
    // the chooser button.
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
    // After 62 ticks of mode 1 exactly three sounds have played, in this order: warning, end,
    // tick.
    Ticks(62);
    ASSERT_EQ(m_player.played.size(), 3);
    EXPECT_EQ(m_player.played[0], warning);
    EXPECT_EQ(m_player.played[1], end);
    EXPECT_EQ(m_player.played[2], tick);

    // With the end signal switched off, a stop and a fresh start followed by 61 ticks give the
    // warning alone.
    window.Settings().SetBoolParameter(EndSoundOn, false);
    window.Actions().ActTimerStop->trigger();
    window.Actions().ActTimerStart->trigger();
    m_player.played.clear();
    Ticks(61);
    EXPECT_EQ(m_player.played, QList<QByteArray>{warning});
}

// At start a signal file that cannot be loaded is named in Qt's own message box; the window opens
// all the same, the signal stays switched on and sounds again once its file can be read.
TEST_F(TMainTimerTest, ASignalThatCannotBeLoadedAtStartIsToldInTheErrorBoxAndStaysSwitchedOn)
{
    // With real dialogs on, the error box is a real QMessageBox, which PressInMessageBox answers
    // with Ok while collecting its text.
    m_realDialogs = true;
    const QString warnFile = m_tmp.filePath("cut.wav");
    const QString endFile = m_tmp.filePath("missing.wav");
    const QByteArray warning = FileBytes(m_tmp.filePath("bin/") + DefaultWarnSound);
    const QByteArray tick = FileBytes(m_tmp.filePath("bin/") + DefaultTickSound);
    const QByteArray end = FileBytes(m_tmp.filePath("bin/") + DefaultEndSound);
    // The warn file holds only the first 60 bytes of a sound, and the end file is never written,
    // so the two loads fail in two different ways.
    WriteFile(warnFile, warning.left(60));
    QDir().mkpath(ConfigFolder());
    TKelSettings stored;
    stored.SetFileName(ConfigFolder() + QStringLiteral("settings.xml"));
    stored.AddStrParameter(WarnSoundFile, warnFile);
    stored.AddStrParameter(EndSoundFile, endFile);
    ASSERT_TRUE(stored.WriteParametersList());

    QStringList texts;
    // The answer is armed before Start because the box appears while the window is being built.
    PressInMessageBox(QMessageBox::Ok, &texts);
    TFormMain &window = Start();
    // A single box names both failed files.
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Не удалось прочитать звуковые сигналы"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(warnFile));
    EXPECT_TRUE(texts[0].contains(endFile));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.Settings().GetBoolParameter(WarnSoundOn));
    EXPECT_TRUE(window.Settings().GetBoolParameter(EndSoundOn));
    window.Actions().ActTimerStart->trigger();
    Ticks(62);
    // Only the tick plays: both failed signals stay silent even though they are still switched on.
    EXPECT_EQ(m_player.played, QList<QByteArray>{tick});
    ASSERT_TRUE(Close());

    // Once the whole files are written, a restart plays all three signals again with no change to
    // their switches.
    WriteFile(warnFile, warning);
    WriteFile(endFile, end);
    TFormMain &again = Restart();
    again.Actions().ActTimerStart->trigger();
    m_player.played.clear();
    Ticks(62);
    EXPECT_EQ(m_player.played, (QList<QByteArray>{warning, end, tick}));
}

// A program started for an automation client stays hidden: a box there would wait for nobody.
TEST_F(TMainTimerTest, AnAutomationStartShowsNoBoxForASignalThatCannotBeLoaded)
{
    QDir().mkpath(ConfigFolder());
    TKelSettings stored;
    stored.SetFileName(ConfigFolder() + QStringLiteral("settings.xml"));
    stored.AddStrParameter(WarnSoundFile, m_tmp.filePath("missing.wav"));
    ASSERT_TRUE(stored.WriteParametersList());
    // A start with --automation must send nothing to the prompter, yet still leave the signal
    // switched on.
    TFormMain &window = Start({QStringLiteral("--automation")});
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_TRUE(window.Settings().GetBoolParameter(WarnSoundOn));
}

TEST_F(TMainTimerTest, LoweringTheTotalInTheDialogCutsTheSecondsLeft)
{
    TFormMain &window = Start();
    window.Actions().ActTimerStart->trigger();
    Ticks(20);
    ASSERT_EQ(LabelText(), "40");
    // The callback is armed before ActTimerSett opens the dialog. It lowers the total to 25, below
    // the 40 seconds still left.
    WhenModal<TTimerForm>([](TTimerForm &form) {
        form.EnterAllTime->setText("25");
        form.EnterWarTime->setText("5");
        form.OKButtonClick();
    });
    window.Actions().ActTimerSett->trigger();
    // The seconds left are cut to the new total, the countdown keeps running, and the next tick
    // counts down from 25.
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
        // The dialog is cancelled, so the counter only shows that the option button opened it
        // once.
        form.CancelButtonClick();
    });
    option->click();
    EXPECT_EQ(opened, 1);

    // Switching off the settings action must disable the option button as well.
    window.SetActionOn(window.Actions().ActTimerSett, false);
    EXPECT_FALSE(option->isEnabled());
}

} // namespace
