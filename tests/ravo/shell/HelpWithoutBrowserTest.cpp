/*
 * Checks F1 help when no browser opens the page. The fixture's fake opener records every page it
 * is asked to open and can be told to fail, and a failure must bring one message that mentions the
 * browser and names the page file. A second test uses the real desktop opener with a fake launcher
 * that gives up late, and checks that the window's timer keeps ticking while the message box is
 * still to come.
 */
#include "platform/UrlOpener.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/FakeLauncher.h"
#include "tests/support/gui/LateMessage.h"

#include <QTest>

class HelpWithoutBrowserTest : public MainWindowFixture
{
protected:
    // The help page F1 shows, in the program's help folder.
    QString HelpPage()
    {
        // Creates the help folder under the temporary folder's "bin" and an empty main.html. Only
        // the page's path matters to the tests.
        const QString help = m_tmp.filePath(QStringLiteral("bin/help/"));
        QDir().mkpath(help);
        QFile page(help + QStringLiteral("main.html"));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        return help + QStringLiteral("main.html");
    }
    TFormMain &StartActive()
    {
        TFormMain &window = Start();
        window.show();
        window.activateWindow();
        // The key clicks below reach the window only once it is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
};

TEST_F(HelpWithoutBrowserTest, F1SaysWhenNoBrowserCouldOpenTheHelp)
{
    const QString page = HelpPage();
    TFormMain &window = StartActive();

    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(m_opener.opened.size(), 1);
    EXPECT_TRUE(m_prompter.messages.isEmpty());

    // From here the opener reports failure, so the second F1 is still handed to it but must
    // produce exactly one message.
    m_opener.opens = false;
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(m_opener.opened.size(), 2);
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages.first().contains(QStringLiteral("браузер"))) << m_prompter.messages.first().toStdString();
    EXPECT_TRUE(m_prompter.messages.first().contains(page)) << m_prompter.messages.first().toStdString();
}

// The desktop's launcher gives up only seconds after F1: the window goes on meanwhile, and the box
// that names the page's file comes then.
TEST_F(HelpWithoutBrowserTest, ALauncherThatFailsLateBringsTheMessageWhileTheClockRuns)
{
    const QString page = HelpPage();
    const TFakeLauncher launcher(3, 2500);
    RavoPlatform::TDesktopUrlOpener opener;
    m_openerOverride = &opener;
    m_realDialogs = true;
    TFormMain &window = StartActive();
    // Watches the window's timer so the test can tell how many ticks ran before the message
    // appeared.
    TLateMessage message(*window.Timer);

    QTest::keyClick(&window, Qt::Key_F1);
    // Right after F1 no message is shown yet, because the launcher has not given up.
    EXPECT_FALSE(message.Shown());
    ASSERT_TRUE(message.Wait());
    // At least two ticks passed before the message, so the window was not blocked while waiting.
    EXPECT_GE(message.TicksBefore(), 2);
    EXPECT_TRUE(message.Text().contains(page)) << message.Text().toStdString();
    EXPECT_EQ(launcher.Handed(), page);
}
