#include "leader/shell/LeaderOutputCommands.h"

#include "core/settings/TKelSettings.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "leader/output/TFormLeaderPrint.h"
#include "leader/output/TFormLeaderResults.h"
#include "leader/shell/TLeaderActions.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/core/FakeLauncher.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QTest>

using LeaderOutputCommandsTest = LeaderWindowFixture;

TEST_F(LeaderOutputCommandsTest, F10AndCtrlPOpenTheBoardOfTheTabShownAndTheChooser)
{
    Leader::TFormLeaderMain &main = Start();
    EXPECT_FALSE(main.Actions().ActScrResults->isEnabled());
    main.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
    main.TabMode().setCurrentIndex(1);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    QString first;
    QString title;
    WhenModal<Leader::TFormLeaderResults>([&](Leader::TFormLeaderResults &board) {
        first = board.Rows().front().Name;
        title = board.Title().Name;
        QTest::keyClick(&board, Qt::Key_Escape);
    });
    QTest::keyClick(&main, Qt::Key_F10);
    EXPECT_EQ(first, QStringLiteral("Альфа"));
    EXPECT_EQ(title, QStringLiteral("Кубок лидеров — зачёт лидеров"));

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    int items = 0;
    bool leaderSheet = false;
    WhenModal<Leader::TFormLeaderPrint>([&](Leader::TFormLeaderPrint &chooser) {
        items = int(chooser.InfoItems.size());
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
        form.ChoosePlaceRng->click();
        form.EnterQTeams->clear();
        QTest::keyClicks(form.EnterQTeams, QStringLiteral("20"));
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    main.Actions().ActOutputSettings->trigger();
    EXPECT_EQ(main.Dialogs().Settings().GetIntParameter(RavoKeys::PlaceMode), 2);
    EXPECT_EQ(main.Dialogs().Settings().GetIntParameter(RavoKeys::ResultsPerPage), 20);
}

// A desktop whose launcher finds no program for the workbook: the user learns where it lies, may
// keep a copy where he wants, and the chooser stays open for another output.
TEST_F(LeaderOutputCommandsTest, AWorkbookNoProgramOpensIsOfferedForSavingAndTheChooserStaysOpen)
{
    m_realDialogs = true;
    const TFakeLauncher launcher(3);
    Leader::TFormLeaderMain &main = Start();
    main.OpenFile(WriteGame(*SmallGame(), "cup.cgkl"));
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const QString copy = m_tmp.filePath(QStringLiteral("Кубок.xlsx"));
    QStringList texts;
    bool openAfterExport = false;
    WhenModal<Leader::TFormLeaderPrint>([&](Leader::TFormLeaderPrint &chooser) {
        PressInMessageBox(QMessageBox::Yes, &texts);
        FillFileDialog(copy);
        QTest::mouseClick(chooser.ExcelButton, Qt::LeftButton);
        openAfterExport = chooser.isVisible();
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(openAfterExport);
    const QString workbook = launcher.Handed();
    EXPECT_TRUE(workbook.startsWith(m_tmp.filePath(QStringLiteral("cache/"))) && workbook.endsWith(QStringLiteral(".xlsx")))
        << workbook.toStdString();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QDir::toNativeSeparators(workbook))) << texts[0].toStdString();
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(QFileInfo(copy).size(), QFileInfo(workbook).size());
}
