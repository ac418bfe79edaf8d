#include "ravo/output/OutputCommands.h"

#include "ravo/output/TFormPrint.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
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

// No program on the desktop takes the workbook: the user learns where it lies, may keep a copy
// where he wants, and the chooser stays open for another output.
TEST_F(OutputCommandsTest, AWorkbookNoProgramOpensIsOfferedForSavingAndTheChooserStaysOpen)
{
    m_realDialogs = true;
    m_opener.opens = false;
    TFormMain &window = StartWithGame();
    const QString copy = m_tmp.filePath(QStringLiteral("Открытие.xlsx"));
    QStringList texts;
    bool openAfterCopy = false;
    bool openAfterRefusal = false;
    WhenModal<TFormPrint>([&](TFormPrint &chooser) {
        PressInMessageBox(QMessageBox::Yes, &texts);
        FillFileDialog(copy);
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        openAfterCopy = chooser.isVisible();
        PressInMessageBox(QMessageBox::No, &texts);
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        openAfterRefusal = chooser.isVisible();
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(openAfterCopy);
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(m_opener.opened.size(), 2);
    const QString workbook = m_opener.opened[0].toLocalFile();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains(QDir::toNativeSeparators(workbook))) << texts[0].toStdString();
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(QFileInfo(copy).size(), QFileInfo(workbook).size());
}
