#include "tests/ravo/support/MainWindowFixture.h"

#include <QTest>

using HelpWithoutBrowserTest = MainWindowFixture;

TEST_F(HelpWithoutBrowserTest, F1SaysWhenNoBrowserCouldOpenTheHelp)
{
    const QString help = m_tmp.filePath(QStringLiteral("bin/help/"));
    QDir().mkpath(help);
    QFile page(help + QStringLiteral("main.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    TFormMain &window = Start();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(m_opener.opened.size(), 1);
    EXPECT_TRUE(m_prompter.messages.isEmpty());

    m_opener.opens = false;
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(m_opener.opened.size(), 2);
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages.first().contains(QStringLiteral("браузер"))) << m_prompter.messages.first().toStdString();
    EXPECT_TRUE(m_prompter.messages.first().contains(help + QStringLiteral("main.html")))
        << m_prompter.messages.first().toStdString();
}
