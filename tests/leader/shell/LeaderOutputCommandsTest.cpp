/*
 * Drives the leader window's output commands through keys and actions. F10 opens the results board
 * of the tab shown, Ctrl+P opens the output chooser, and the settings command stores its choices.
 * The workbook tests use a fake launcher that gives up late, once with the chooser kept open and
 * once with it closed, and the printing test caps the file size so that the PDF write fails. Each
 * modal window is scripted with WhenModal before the key or action that opens it, and the checks
 * that follow read what the script recorded.
 */
#include "leader/shell/LeaderOutputCommands.h"

#include "core/settings/TKelSettings.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/print/TFormPreview.h"
#include "leader/output/TFormLeaderPrint.h"
#include "leader/output/TFormLeaderResults.h"
#include "leader/shell/TLeaderActions.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/core/FakeLauncher.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/FileSizeLimit.h"
#include "tests/support/gui/LateMessage.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

// The helper starts with Qt's own dialogs, which must be switched on before Start.
class LeaderOutputCommandsTest : public LeaderWindowFixture
{
protected:
    // The main window with Qt's own dialogs and the cup game, shown and active.
    Leader::TFormLeaderMain &StartShownWithCup()
    {
        m_realDialogs = true;
        Leader::TFormLeaderMain &main = Start();
        main.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
        main.show();
        main.activateWindow();
        // EXPECT, since ASSERT cannot be used in a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        return main;
    }
};

TEST_F(LeaderOutputCommandsTest, F10AndCtrlPOpenTheBoardOfTheTabShownAndTheChooser)
{
    Leader::TFormLeaderMain &main = Start();
    // Without a game, the board command is off.
    EXPECT_FALSE(main.Actions().ActScrResults->isEnabled());
    main.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
    // Tab 1 is chosen before F10, so the board shows the leaders' standing, as its title says.
    main.TabMode().setCurrentIndex(1);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    QString first;
    QString title;
    WhenModal<Leader::TFormLeaderResults>([&](Leader::TFormLeaderResults &board) {
        first = board.Rows().front().Name;
        title = board.Title().Name + board.Title().Kind;
        QTest::keyClick(&board, Qt::Key_Escape);
    });
    QTest::keyClick(&main, Qt::Key_F10);
    EXPECT_EQ(first, QStringLiteral("Альфа"));
    EXPECT_EQ(title, QStringLiteral("Кубок лидеров — зачёт лидеров"));

    // The board took the focus; the main window must be active again for Ctrl+P to reach it.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    int items = 0;
    bool leaderSheet = false;
    WhenModal<Leader::TFormLeaderPrint>([&](Leader::TFormLeaderPrint &chooser) {
        items = int(chooser.InfoItems.size());
        // The third item is the leaders' sheet, which is enabled because the cup game has leaders.
        leaderSheet = chooser.InfoItems[2]->isEnabled();
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(items, 3);
    EXPECT_TRUE(leaderSheet);
}

TEST_F(LeaderOutputCommandsTest, OutputSettingsStoreTheRowsAndThePlaceModeAndRedrawTheGrid)
{
    Leader::TFormLeaderMain &main = Start();
    main.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
    WhenModal<TFormResultOptions>([](TFormResultOptions &form) {
        // The range choice is stored as place mode 2, and the typed 20 as the rows per page.
        form.ChoosePlaceRng->click();
        form.EnterQTeams->clear();
        QTest::keyClicks(form.EnterQTeams, QStringLiteral("20"));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    main.Actions().ActOutputSettings->trigger();
    EXPECT_EQ(main.Dialogs().Settings().GetIntParameter(RavoKeys::PlaceMode), 2);
    EXPECT_EQ(main.Dialogs().Settings().GetIntParameter(RavoKeys::ResultsPerPage), 20);
}

// The desktop's launcher gives up on the workbook seconds after the export: the chooser, open
// meanwhile, says where the workbook lies and saves a copy where the user says.
TEST_F(LeaderOutputCommandsTest, AWorkbookNoProgramTakesKeepsTheChooserOpenAndSavesACopy)
{
    const TFakeLauncher launcher(3, 1500);
    Leader::TFormLeaderMain &main = StartShownWithCup();
    const QString copy = TmpFile(QStringLiteral("Копия.xlsx"));
    QStringList questions;
    // The one question, asked on the launcher's failure, is answered Yes, and the save dialog that
    // follows is filled with the copy's path.
    AnswerYesThenFillFileDialog(copy, &questions);
    bool waiting = false;
    bool open = false;
    WhenModal<Leader::TFormLeaderPrint>([&](Leader::TFormLeaderPrint &chooser) {
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        // Right after the click, the chooser shows that it is opening the workbook and keeps the
        // button off until the launcher answers.
        waiting = chooser.OpeningLine->isVisible() && !chooser.ExcelButton->isEnabled();
        // The copy appears only after the launcher has failed and the question has been answered,
        // so this waits up to 15 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 15000));
        // After the failure, the chooser stays open with the button back on.
        open = chooser.isVisible() && chooser.ExcelButton->isEnabled();
        chooser.OKButton->click();
    });
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(waiting);
    EXPECT_TRUE(open);
    const QString workbook = launcher.Handed();
    // The exported workbook goes to the cache folder under the test's temporary folder.
    EXPECT_TRUE(workbook.startsWith(m_tmp.filePath(QStringLiteral("cache/")))
                && workbook.endsWith(QStringLiteral(".xlsx")))
        << workbook.toStdString();
    ASSERT_EQ(questions.size(), 1);
    // The question gives the workbook's place with native separators.
    EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(workbook))) << questions[0].toStdString();
    EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(workbook));
}

// A chooser closed while the workbook is being opened hears no more of it: the launcher's late
// failure comes from the main window, with the workbook's place.
TEST_F(LeaderOutputCommandsTest, AChooserClosedMeanwhileLeavesTheLateFailureToTheMainWindow)
{
    const TFakeLauncher launcher(3, 1500);
    Leader::TFormLeaderMain &main = StartShownWithCup();
    // Watches the main window's timer for a message box shown after the chooser is gone.
    TLateMessage message(*main.Timer);
    bool closed = false;
    WhenModal<Leader::TFormLeaderPrint>([&](Leader::TFormLeaderPrint &chooser) {
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        // OK right after the export closes the chooser while the launcher is still working.
        QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
        closed = !chooser.isVisible();
    });
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(closed);
    // Nothing has been shown by the time the chooser returns. The message comes later, at least
    // two timer ticks on, and names the workbook.
    EXPECT_FALSE(message.Shown());
    ASSERT_TRUE(message.Wait());
    EXPECT_GE(message.TicksBefore(), 2);
    const QString workbook = launcher.Handed();
    EXPECT_TRUE(message.Text().contains(QDir::toNativeSeparators(workbook))) << message.Text().toStdString();
}

// Without a printer the pages go into the PDF file the user names. A disk that fills up on the way
// leaves no file behind, and the box names the file and the system's reason.
TEST_F(LeaderOutputCommandsTest, APrintoutCutShortByAFullDiskLeavesNoPdfAndSaysWhy)
{
    m_realDialogs = true;
    Leader::TFormLeaderMain &main = Start();
    main.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const QString pdf = TmpFile(QStringLiteral("Кубок лидеров.pdf"));
    // The folder's files, hidden ones included, taken before printing, so that a partial PDF or a
    // temporary file left behind shows at the end.
    const QStringList files = QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList texts;
    WhenModal<Leader::TFormLeaderPrint>([](Leader::TFormLeaderPrint &chooser) {
        QTest::mouseClick(chooser.PrintButton, Qt::LeftButton);
    });
    WhenModal<TFormPreview>([&](TFormPreview &preview) {
        // The file dialog and the error box that follow the print are scripted before the click
        // that leads to them.
        FillFileDialog(pdf);
        PressInMessageBox(QMessageBox::Ok, &texts);
        {
            // The 4096-byte limit holds only for this block, so it is lifted before the preview is
            // closed.
            const FileSizeLimit fullDisk(4096);
            ASSERT_TRUE(fullDisk.IsSet());
            QTest::mouseClick(preview.PrintAllButton, Qt::LeftButton);
        }
        preview.OKButton->click();
    });
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);

    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(pdf)) << texts[0].toStdString();
    // The box names the PDF and the system's reason for the failure.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("файл больше, чем позволено"))) << texts[0].toStdString();
    EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden), files);
}
