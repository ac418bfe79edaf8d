/*
 * Tests the timer settings dialog over a started main window. The dialog shows the window's
 * settings and refuses a wrong value on the page that holds it. On OK it stores the values; it
 * also filters and steps its number boxes, browses for and tests signal files, and lets the timer
 * keys and F1 reach the main window. Open builds each form with the window's dialog services, the
 * fixture's recording player, the program folder and a sound chooser that records the folder it
 * was given and returns m_chosen. Messages land in m_prompter and opened links in m_opener, which
 * the tests read and clear between cases.
 */
#include "tests/ravo/support/MainWindowFixture.h"

#include "core/settings/TKelSettings.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainTimer.h"
#include "ravo/shell/TRibbon.h"
#include "ravo/shell/TTimerForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Ravo;

using namespace RavoKeys;

namespace {

// Tool tips that pick out the browse and test buttons of each signal row for RowButton.
const QString BrowseHint = QStringLiteral("Выбор сигнала");
const QString TestHint = QStringLiteral("Тест");

class TTimerFormTest : public MainWindowFixture
{
protected:
    // A new form over the running window (started first when there is none).
    TTimerForm &Open()
    {
        TFormMain &window = m_window ? *m_window : Start();
        TTimerFormEnv env;
        env.services = &window.Dialogs();
        env.player = &m_player;
        env.pathMain = window.PathMain;
        env.chooseSound = [this](QWidget *, const QString &folder) {
            m_chooserFolder = folder;
            return m_chosen;
        };
        // Replacing m_form deletes any earlier form, so a second Open in one test builds a form
        // that reads the settings afresh.
        m_form = std::make_unique<TTimerForm>(&window, std::move(env));
        m_form->show();
        return *m_form;
    }
    TKelSettings &Settings() { return m_window->Settings(); }
    // The browse or test button of a signal row (0 warning, 1 end, 2 tick).
    static QToolButton *RowButton(const TTimerForm &form, const QString &hint, int row)
    {
        QList<QToolButton *> found;
        for (QToolButton *button : form.findChildren<QToolButton *>())
            if (button->toolTip() == hint)
                found.append(button);
        // Rows follow findChildren order; value(row) gives nullptr when fewer buttons match.
        return found.value(row);
    }
    // The form is a child of the window: it goes first.
    void TearDown() override
    {
        // If the window went first, it would delete the form as its child and the pointer would
        // then delete it a second time.
        m_form.reset();
        MainWindowFixture::TearDown();
    }

    std::unique_ptr<TTimerForm> m_form;
    QString m_chosen;
    QString m_chooserFolder;
};

TEST_F(TTimerFormTest, ShowsTheSettingsOfTheWindow)
{
    TTimerForm &form = Open();
    // The form starts with the values of the fixture's settings, including the end signal switched
    // on at its default path.
    EXPECT_EQ(form.EnterAllTime->text(), "60");
    EXPECT_EQ(form.EnterWarTime->text(), "10");
    EXPECT_EQ(form.EnterWriteTime->text(), "10");
    EXPECT_EQ(form.EnterAllTime2->text(), "30");
    EXPECT_EQ(form.EnterWarTime2->text(), "10");
    EXPECT_EQ(form.EnterAllTime3->text(), "20");
    EXPECT_EQ(form.EnterWarTime3->text(), "5");
    EXPECT_TRUE(form.CheckEnd->isChecked());
    EXPECT_EQ(form.EnterEnd->text(), m_window->PathMain + DefaultEndSound);

    // After the settings change, a newly opened form shows the new values, so the form reads the
    // settings when it is built.
    Settings().SetIntParameter(Numbered(TimerWarn, 3), 7);
    Settings().SetBoolParameter(EndSoundOn, false);
    TTimerForm &again = Open();
    EXPECT_EQ(again.EnterWarTime3->text(), "7");
    EXPECT_FALSE(again.CheckEnd->isChecked());
}

TEST_F(TTimerFormTest, WrongValuesAreRefusedOnTheirModesPage)
{
    struct Case
    {
        const char *name;
        QLineEdit *TTimerForm::*box;
        const char *text;
        const char *message;
        int page;
    };
    // For example, the first case sets a total of 5, below the warning of 10, and expects the
    // "warning greater" message on page 0.
    const Case cases[] = {
        {"total below warning", &TTimerForm::EnterAllTime, "5", "Время предупреждения больше", 0},
        {"warning above blitz-2 total", &TTimerForm::EnterWarTime2, "31", "Время предупреждения больше", 1},
        {"negative writing time", &TTimerForm::EnterWriteTime, "-1", "отрицательным", 0},
        {"negative blitz-3 warning", &TTimerForm::EnterWarTime3, "-5", "отрицательным", 2},
        {"empty blitz-2 total", &TTimerForm::EnterAllTime2, "", "целым числом", 1},
        {"not a number", &TTimerForm::EnterWarTime3, "9999999999", "целым числом", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTimerForm &form = Open();
        // The form starts on a page other than the faulty one (2 for page 0, 0 otherwise), so the
        // final index proves that the form switched pages itself.
        form.TimerPages->setCurrentIndex(c.page == 0 ? 2 : 0);
        (form.*c.box)->setText(QString::fromUtf8(c.text));
        form.OKButtonClick();
        EXPECT_TRUE(form.isVisible());
        // Each wrong value gives exactly one message, and the form stays open.
        ASSERT_EQ(m_prompter.messages.size(), 1);
        EXPECT_TRUE(m_prompter.messages.front().contains(QString::fromUtf8(c.message)))
            << m_prompter.messages.front().toStdString();
        EXPECT_EQ(form.TimerPages->currentIndex(), c.page);
        EXPECT_EQ((form.*c.box)->text(), QString::fromUtf8(c.text)) << "kept for correction";
        // The first mode's total stays 60, so a refusal stores nothing.
        EXPECT_EQ(Settings().GetIntParameter(Numbered(TimerTime, 1)), 60);
        m_prompter.messages.clear();
    }
}

TEST_F(TTimerFormTest, OkStoresTheValuesAndSwitchesOffASignalWithoutItsFile)
{
    TTimerForm &form = Open();
    // A warning equal to the total (45 and 45) is accepted, and so are zeros for writing time and
    // warning.
    form.EnterAllTime->setText("45");
    form.EnterWarTime->setText("45");
    form.EnterWriteTime->setText("0");
    form.EnterWarTime3->setText("0");
    // With its file gone, the tick signal is switched off; the warning signal, whose file still
    // exists, stays on.
    ASSERT_TRUE(QFile::remove(m_window->PathMain + DefaultTickSound));
    form.OKButtonClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    EXPECT_EQ(Settings().GetIntParameter(Numbered(TimerTime, 1)), 45);
    EXPECT_EQ(Settings().GetIntParameter(Numbered(TimerWarn, 1)), 45);
    EXPECT_EQ(Settings().GetIntParameter(TimerWriteTime), 0);
    EXPECT_EQ(Settings().GetIntParameter(Numbered(TimerWarn, 3)), 0);
    EXPECT_FALSE(Settings().GetBoolParameter(TickSoundOn));
    EXPECT_TRUE(Settings().GetBoolParameter(WarnSoundOn));
}

TEST_F(TTimerFormTest, NumberBoxesTakeDigitsOnlyAndStepByOne)
{
    TTimerForm &form = Open();
    form.EnterAllTime->clear();
    // Letters, the minus sign, the space and the dot are dropped, and the digits keep their order.
    QTest::keyClicks(form.EnterAllTime, "1a-2 .3");
    EXPECT_EQ(form.EnterAllTime->text(), "123");
    QTest::keyClick(form.EnterAllTime, Qt::Key_Backspace);
    EXPECT_EQ(form.EnterAllTime->text(), "12");

    struct Case
    {
        const char *before;
        bool plus;
        const char *after;
    };
    // Minus stops at 0, an empty box counts as 0, and plus at 2147483647, the largest int, leaves
    // the value unchanged.
    for (const Case &c : {Case{"5", false, "4"}, Case{"0", false, "0"}, Case{"", false, "0"},
                          Case{"5", true, "6"}, Case{"", true, "1"}, Case{"2147483647", true, "2147483647"}}) {
        SCOPED_TRACE(c.before);
        form.EnterWarTime2->setText(QString::fromUtf8(c.before));
        if (c.plus)
            form.EnterAllTimeRightButtonClick(form.EnterWarTime2);
        else
            form.EnterAllTimeLeftButtonClick(form.EnterWarTime2);
        EXPECT_EQ(form.EnterWarTime2->text(), QString::fromUtf8(c.after));
    }
}

TEST_F(TTimerFormTest, BrowseFillsThePathAndClosingStopsTheTestSound)
{
    TTimerForm &form = Open();
    m_chosen = m_window->PathMain + DefaultTickSound;
    // Row 0 is the warning signal; browsing fills its path box from the chooser, which opens in
    // the program folder.
    RowButton(form, BrowseHint, 0)->click();
    EXPECT_EQ(form.EnterWar->text(), m_chosen);
    EXPECT_EQ(m_chooserFolder, m_window->PathMain);

    // The recording is cleared so that only the test click remains; the player must receive the
    // file's whole contents.
    m_player.played.clear();
    RowButton(form, TestHint, 0)->click();
    QFile tick(m_chosen);
    ASSERT_TRUE(tick.open(QIODevice::ReadOnly));
    EXPECT_EQ(m_player.played, QList<QByteArray>{tick.readAll()});

    // Cancel must stop the playing sound, and it must not store the browsed path, so the warning
    // file keeps its default.
    const int stops = m_player.stops;
    form.CancelButtonClick();
    EXPECT_GT(m_player.stops, stops);
    EXPECT_EQ(Settings().GetStrParameter(WarnSoundFile), m_window->PathMain + DefaultWarnSound);
}

TEST_F(TTimerFormTest, TimerKeysWorkWhileTypingInTheDialog)
{
    TTimerForm &form = Open();
    // The form must be the active window for the key clicks to pass through it.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.EnterAllTime->setFocus();
    const TGameTimer &countdown = m_window->GameTimer().Countdown();
    const QLabel *label = m_window->Ribbon().TimerLabel;

    // Ctrl+Q starts the countdown. One tick is run directly, taking 60 to 59 without waiting.
    QTest::keyClick(form.EnterAllTime, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(countdown.TimerIsOn);
    m_window->GameTimer().TimerForTimerTimer();
    EXPECT_EQ(label->text(), "59");
    // A second Ctrl+Q stops the countdown and keeps 59.
    QTest::keyClick(form.EnterAllTime, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(countdown.TimerIsOn);
    EXPECT_EQ(countdown.TimerCurTime, 59);
    // Ctrl+W resets the label to the full 60.
    QTest::keyClick(form.EnterAllTime, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(label->text(), "60");
    EXPECT_EQ(form.EnterAllTime->text(), "60") << "the keys type nothing into the box";
    EXPECT_TRUE(form.isVisible());
}

TEST_F(TTimerFormTest, ASignalThatCannotBeTestedIsReported)
{
    TTimerForm &form = Open();
    // An empty file and a missing one are the two cases that cannot be played.
    QFile empty(m_tmp.filePath("empty.wav"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    for (const QString &path : {m_tmp.filePath("missing.wav"), empty.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        m_chosen = path;
        // Row 1 is the end signal. Each case must give one message naming the path, play nothing
        // and leave the form open.
        RowButton(form, BrowseHint, 1)->click();
        RowButton(form, TestHint, 1)->click();
        ASSERT_EQ(m_prompter.messages.size(), 1);
        EXPECT_TRUE(m_prompter.messages.front().contains(path));
        EXPECT_TRUE(m_player.played.isEmpty());
        EXPECT_TRUE(form.isVisible());
        m_prompter.messages.clear();
    }
}

} // namespace

TEST_F(TTimerFormTest, F1OpensTheTimerPageThroughTheMainWindow)
{
    TTimerForm &form = Open();
    // An empty timer.html is created under the temporary folder. F1 on the form must reach the
    // main window's opener exactly once with that page.
    const QString help = m_tmp.filePath(QStringLiteral("bin/help/"));
    QDir().mkpath(help);
    QFile page(help + QStringLiteral("timer.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_EQ(m_opener.opened.size(), 1);
    EXPECT_TRUE(m_opener.opened.front().toString().endsWith(QStringLiteral("/timer.html")));
}
