/*
 * Drives the main window's print and export commands end to end. Each test starts the fixture's
 * window with a small game and scripts the chooser and preview dialogs through WhenModal before
 * sending the key or action that opens them. It then checks what the prompter, the opener, the
 * launcher and the files on disk recorded. Prompter answers and chosen file names are queued
 * before the command runs, because the dialogs block inside it.
 */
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
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace Ravo;

class OutputCommandsTest : public MainWindowFixture
{
protected:
    // Binds the output commands to a freshly started window and opens a game with a four-question
    // tour and two answer rows. The window is shown and must be active because the tests reach the
    // chooser by sending Ctrl+P to it, and a window shortcut only fires in the active window.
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

    // The five items follow the order of form.InfoItems; only the last is disabled for this game,
    // and opening the chooser asked the prompter nothing.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(firstChosen);
    EXPECT_TRUE(m_prompter.questions.isEmpty());
}

TEST_F(OutputCommandsTest, APartCountAsksFirstAndNoStops)
{
    TFormMain &window = StartWithGame();
    // Setting the last question to 2 of the tour's 4 makes the command ask first, and the 2
    // appears in its question text.
    window.Ribbon().EnterQ->setValue(2);
    int shown = 0;
    // Answers are used in turn: No to the first trigger stops it before the chooser (shown stays
    // 0), and Yes to the second lets the chooser open once.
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

// The desktop's launcher gives up on the workbook only seconds after the export. Meanwhile the
// chooser stays open and says so, takes no second export and the window's clock runs; then it
// says where the workbook lies and saves a copy where the user says.
TEST_F(OutputCommandsTest, AWorkbookNoProgramTakesKeepsTheChooserWaitingThenSavesACopy)
{
    const TFakeLauncher launcher(3, 2500);
    // The real desktop opener hands the workbook to the fake launcher, whose Handed() later gives
    // the workbook's path.
    RavoPlatform::TDesktopUrlOpener opener;
    m_openerOverride = &opener;
    m_realDialogs = true;
    TFormMain &window = StartWithGame();
    const QString copy = m_tmp.filePath(QStringLiteral("Копия книги.xlsx"));
    int ticks = 0;
    QObject watching;
    // Counts the main window's timer ticks; ticks only arrive while the chooser waits if the event
    // loop keeps running, which ticksWaiting >= 2 checks.
    QObject::connect(window.Timer, &QTimer::timeout, &watching, [&ticks] { ++ticks; });
    QStringList questions;
    // Answers the save-a-copy question with Yes, fills the file dialog with copy and records the
    // question's text in questions.
    AnswerYesThenFillFileDialog(copy, &questions);
    bool waiting = false;
    int ticksWaiting = 0;
    bool readyAgain = false;
    WhenModal<TFormPrint>([&](TFormPrint &chooser) {
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        // Right after the click the chooser is still open and shows its opening line, allows
        // neither a second export nor a file export, and keeps OK enabled.
        waiting = chooser.isVisible() && chooser.OpeningLine->isVisible() && !chooser.ExcelButton->isEnabled()
                  && !chooser.FileButton->isEnabled() && chooser.OKButton->isEnabled();
        // This second click must be ignored; the folder check at the end shows it made no second
        // workbook.
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        const int before = ticks;
        // Waits up to 15 seconds for the copy, which exists only after the launcher gave up and
        // the user's copy was saved; after that the chooser must be ready for another export.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 15000));
        ticksWaiting = ticks - before;
        readyAgain = chooser.isVisible() && chooser.ExcelButton->isEnabled() && !chooser.OpeningLine->isVisible();
        chooser.OKButton->click();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(waiting);
    EXPECT_GE(ticksWaiting, 2);
    EXPECT_TRUE(readyAgain);
    const QString workbook = launcher.Handed();
    const QFileInfo book(workbook);
    // Only the handed workbook lies in its folder, hidden files included.
    EXPECT_EQ(QDir(book.absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{book.fileName()})
        << "the second click made no second workbook";
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(workbook))) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains(QStringLiteral("Сохранить копию книги"))) << questions[0].toStdString();
    EXPECT_GT(book.size(), 0);
    EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(workbook));
}

TEST_F(OutputCommandsTest, TheChooserClosesOnceAProgramHasTakenTheWorkbook)
{
    const TFakeLauncher launcher(0, 1000);
    RavoPlatform::TDesktopUrlOpener opener;
    m_openerOverride = &opener;
    TFormMain &window = StartWithGame();
    bool waiting = false;
    int result = -1;
    WhenModal<TFormPrint>([&](TFormPrint &chooser) {
        // Connected before the click, because the chooser closes on its own once the launcher
        // takes the workbook, and its result only arrives through finished.
        QObject::connect(&chooser, &QDialog::finished, &chooser, [&result](int r) { result = r; });
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        waiting = chooser.isVisible() && chooser.OpeningLine->isVisible();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(waiting);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(launcher.Handed().endsWith(QStringLiteral(".xlsx"))) << launcher.Handed().toStdString();
    EXPECT_TRUE(m_prompter.messages.isEmpty()) << m_prompter.messages.join(QLatin1Char('\n')).toStdString();
}

// A workbook that the file-size limit cuts short is refused at once, with the system's reason;
// no file is left and the chooser stays open.
TEST_F(OutputCommandsTest, AWorkbookCutShortIsToldAtOnceWithTheSystemsReasonAndTheChooserStays)
{
    TFormMain &window = StartWithGame();
    bool open = false;
    WhenModal<TFormPrint>([&open](TFormPrint &chooser) {
        {
            // The limit holds only inside this block, so the export hits it while the checks and
            // the OK click that follow run without it.
            const FileSizeLimit fullDisk(2048);
            ASSERT_TRUE(fullDisk.IsSet());
            QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        }
        open = chooser.isVisible() && chooser.ExcelButton->isEnabled() && !chooser.OpeningLine->isVisible();
        chooser.OKButton->click();
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(open);
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages[0].startsWith(
        QStringLiteral("Не удалось записать книгу Excel: файл больше, чем позволено")))
        << m_prompter.messages[0].toStdString();
    EXPECT_TRUE(m_opener.opened.isEmpty());
    // The cut workbook left nothing behind in the cache folder either.
    EXPECT_TRUE(QDir(m_tmp.filePath(QStringLiteral("cache/ravo"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Without a printer the pages go into the PDF file the user names. A disk that fills up on the way
// leaves the old file as it was, and the box names the file and the system's reason.
TEST_F(OutputCommandsTest, APrintoutCutShortByAFullDiskKeepsTheOldPdfAndSaysWhy)
{
    // Real message boxes, so the box text can be read back through PressInMessageBox.
    m_prompterOverride = &m_boxes;
    TFormMain &window = StartWithGame();
    const QString pdf = m_tmp.filePath(QStringLiteral("Кубок.pdf"));
    ASSERT_TRUE(WriteFileBytes(pdf, "old"));
    // Pre-answers the file chooser with pdf, which already holds "old"; files records the folder
    // before printing, so the final check catches any leftover file.
    m_chooser.Choose(pdf);
    const QStringList files = QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList texts;
    WhenModal<TFormPrint>([](TFormPrint &chooser) { QTest::mouseClick(chooser.PrintButton, Qt::LeftButton); });
    WhenModal<TFormPreview>([&texts](TFormPreview &preview) {
        // Set up before the print click, so the box that reports the failure is answered with Ok
        // and its text lands in texts.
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
