#include "ravo/output/OutputCommands.h"

#include "gui/print/TFormPreview.h"
#include "platform/UrlOpener.h"
#include "ravo/output/TFormPrint.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/FakeLauncher.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/LateMessage.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using namespace Ravo;

class OutputCommandsTest : public MainWindowFixture
{
protected:
    TFormMain &StartWithGame()
    {
        TFormMain &window = Start();
        BindOutputCommands(window);
        window.Document().OpenGame(MakeGame({4}, {"1100", "1000"}), {.comment = QStringLiteral("Открытие"), .savedToFile = true});
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
};

TEST_F(OutputCommandsTest, CtrlPShowsTheChooserWithTheGamesTablesAndTheFirstChosen)
{
    TFormMain &window = StartWithGame();
    std::vector<bool> enabled;
    bool firstChosen = false;
    WhenModal<TFormPrint>([&](TFormPrint &form) {
        for (QRadioButton *item : form.InfoItems)
            enabled.push_back(item->isEnabled());
        firstChosen = form.InfoItems[rttTourResults]->isChecked();
        form.reject();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(firstChosen);
    EXPECT_TRUE(m_prompter.questions.isEmpty());
}

TEST_F(OutputCommandsTest, APartCountAsksFirstAndNoStops)
{
    TFormMain &window = StartWithGame();
    window.Ribbon().EnterQ->setValue(2);
    int shown = 0;
    m_prompter.answers = {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::Yes};
    WhenModal<TFormPrint>([&](TFormPrint &form) {
        ++shown;
        form.reject();
    });
    window.Actions().ActOutResult->trigger();
    EXPECT_EQ(window.Document().LastQuestion(), 2);
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(m_prompter.questions.size(), 1);
    EXPECT_TRUE(m_prompter.questions[0].contains(QStringLiteral("2")));

    window.Actions().ActOutResult->trigger();
    EXPECT_EQ(shown, 1);
}

// The desktop's launcher gives up on the workbook only seconds after the export: the chooser has
// closed at once, the window goes on meanwhile, and the box that says where the workbook lies
// comes then.
TEST_F(OutputCommandsTest, AWorkbookNoProgramTakesIsToldLaterWithItsPlaceWhileTheClockRuns)
{
    const TFakeLauncher launcher(3, 2500);
    RavoPlatform::TDesktopUrlOpener opener;
    m_openerOverride = &opener;
    m_realDialogs = true;
    TFormMain &window = StartWithGame();
    TLateMessage message(*window.Timer);
    bool closed = false;
    WhenModal<TFormPrint>([&](TFormPrint &chooser) {
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        closed = !chooser.isVisible();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(closed);
    EXPECT_FALSE(message.Shown());
    ASSERT_TRUE(message.Wait());
    EXPECT_GE(message.TicksBefore(), 2);
    const QString workbook = launcher.Handed();
    EXPECT_TRUE(workbook.endsWith(QStringLiteral(".xlsx")) && QFileInfo(workbook).size() > 0) << workbook.toStdString();
    EXPECT_TRUE(message.Text().contains(QDir::toNativeSeparators(workbook))) << message.Text().toStdString();
}

// Without a printer the pages go into the PDF file the user names. A disk that fills up on the way
// leaves the old file as it was, and the box names the file and the system's reason.
TEST_F(OutputCommandsTest, APrintoutCutShortByAFullDiskKeepsTheOldPdfAndSaysWhy)
{
    m_prompterOverride = &m_boxes;
    TFormMain &window = StartWithGame();
    const QString pdf = m_tmp.filePath(QStringLiteral("Кубок.pdf"));
    ASSERT_TRUE(WriteFileBytes(pdf, "old"));
    m_chooser.Choose(pdf);
    const QStringList files = QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList texts;
    WhenModal<TFormPrint>([](TFormPrint &chooser) { QTest::mouseClick(chooser.PrintButton, Qt::LeftButton); });
    WhenModal<TFormPreview>([&texts](TFormPreview &preview) {
        PressInMessageBox(QMessageBox::Ok, &texts);
        {
            const FileSizeLimit fullDisk(4096);
            ASSERT_TRUE(fullDisk.IsSet());
            QTest::mouseClick(preview.PrintAllButton, Qt::LeftButton);
        }
        preview.OKButton->click();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(pdf)) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("файл больше, чем позволено"))) << texts[0].toStdString();
    EXPECT_EQ(ReadFileBytes(pdf), QByteArray("old"));
    EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden), files);
}
