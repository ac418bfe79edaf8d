/*
 * Tests the leader print dialog: which outputs and buttons it enables, and what its text file,
 * spreadsheet and preview produce. The fixture gives the services a game counted for the team tab,
 * a scripted file chooser and URL opener, a counter of counting runs, and a temporary home, so
 * output lands in a temporary folder. Paths queued on the chooser are handed out in order, so a
 * path in a missing folder makes a write fail before the next one succeeds. Dialog actions run in
 * WhenModal scripts that are registered before exec.
 */
#include "leader/output/TFormLeaderPrint.h"

#include "core/text/Cp1251.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/print/TFormPreview.h"
#include "tests/leader/support/FakeLeaderServices.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/PdfText.h"
#include "tests/support/core/TemporaryHome.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/core/XlsxReader.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/ScriptedFileChooser.h"
#include "tests/support/gui/ScriptedServices.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using Leader::TFormLeaderPrint;

// Альфа takes 10 points as a team and 50 through its leader, Бета 20 as a team: the team tab
// ranks Бета first, team and leader together Альфа.
class LeaderPrintTest : public ::testing::Test
{
protected:
    LeaderPrintTest()
    {
        m_main.SetGame(MakeLeaderGame({{QStringLiteral("Тема")}},
                                     {{QStringLiteral("Альфа"), {QStringLiteral("+0000")}, {QStringLiteral("0000+")}, QStringLiteral("Иванов")},
                                      {QStringLiteral("Бета"), {QStringLiteral("0+000")}, {}, QStringLiteral("Петров")}}));
        m_main.EditGame([&](auto &game) { game.SetGameName(QStringLiteral("Финал")); });
        m_main.EditGame([&](auto &game) { game.SetLeaderOn(true); });
        // CountResult(0, …) counts the team tab, so the main window's places put Бета first.
        m_main.EditGame([&](auto &game) { game.CountResult(0, true); });
        m_main.SettingsStore.AddBoolParameter(RavoKeys::HiRating, true);
        m_main.SettingsStore.AddIntParameter(RavoKeys::PlaceMode, 0);
        m_env.chooser = &m_chooser;
        m_env.opener = &m_opener;
        // Incremented each time the dialog recounts results for an output.
        m_env.runCount = [this] { ++m_counts; };
        m_home.emplace(m_dir.path());
    }
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    FakeLeaderServices m_main;
    TScriptedFileChooser m_chooser;
    TRecordingOpener m_opener;
    Leader::TLeaderOutputEnv m_env;
    int m_counts = 0;
    QTemporaryDir m_dir;
    // The spreadsheet waits in the cache folder, here m_dir's.
    std::optional<TTemporaryHome> m_home;
};

TEST_F(LeaderPrintTest, TheSpreadsheetButtonServesOnlyTheResultsAndTheLeaderSheetNeedsLeaders)
{
    TFormLeaderPrint form(nullptr, m_main, m_env);
    form.show();
    // The results item starts checked, and item 2, the leader sheet, is available because leaders
    // are on.
    EXPECT_TRUE(form.InfoItems[0]->isChecked());
    EXPECT_TRUE(form.InfoItems[2]->isEnabled());
    // Only item 0, the results, enables the spreadsheet button. Items 1 and 2 disable it.
    for (const auto &[item, excel] : {std::pair{1, false}, std::pair{0, true}, std::pair{2, false}}) {
        QTest::mouseClick(form.InfoItems[size_t(item)], Qt::LeftButton);
        EXPECT_EQ(form.ExcelButton->isEnabled(), excel) << item;
    }
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());

    // With leaders off, a new dialog disables item 2.
    m_main.EditGame([&](auto &game) { game.SetLeaderOn(false); });
    TFormLeaderPrint without(nullptr, m_main, m_env);
    EXPECT_FALSE(without.InfoItems[2]->isEnabled());
}

TEST_F(LeaderPrintTest, TheTextFileIsRankedByTeamAndLeaderWhateverTheTabAndAFailedWriteIsTold)
{
    // Two paths are queued. The first lies in a folder that does not exist, so that write fails
    // and is reported. The second succeeds.
    m_chooser.Choose(Path(QStringLiteral("missing/out.txt")));
    m_chooser.Choose(Path(QStringLiteral("out.txt")));
    TFormLeaderPrint form(nullptr, m_main, m_env);
    WhenModal<TFormLeaderPrint>([](TFormLeaderPrint &shown) {
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        EXPECT_TRUE(shown.isVisible()) << "a failed write keeps the chooser open";
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].startsWith(QStringLiteral("Не удалось записать файл"))) << m_main.Messages[0].toStdString();
    // The suggested file name is built from the game name "Финал".
    EXPECT_EQ(m_chooser.requests[0].fileName, QStringLiteral("Финал.txt"));
    // Both attempts count the results, including the one that failed to write.
    EXPECT_EQ(m_counts, 2);
    // The text file is written in CP1251 with CRLF line ends, so it is decoded and split the same
    // way.
    const QStringList lines = Cp1251ToUnicode(ReadFileBytes(Path(QStringLiteral("out.txt")))).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("(1    )-Альфа"))) << lines[6].toStdString();
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("- 10/50/60")));
}

// The main window last counted the team tab, where Бета is first; a text file tried before
// ranks team and leader together, but on a copy of its own.
TEST_F(LeaderPrintTest, TheResultsSheetKeepsThePlacesOfTheTabShownEvenAfterATextFile)
{
    m_chooser.Choose(Path(QStringLiteral("missing/out.txt")));
    TFormLeaderPrint form(nullptr, m_main, m_env);
    WhenModal<TFormLeaderPrint>([](TFormLeaderPrint &shown) {
        // The failed text write counts team and leader together first, which must not change the
        // places the sheet uses.
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        QTest::mouseClick(shown.ExcelButton, Qt::LeftButton);
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(m_main.Messages.size(), 1) << "only the failed text write is told";
    ASSERT_EQ(m_opener.opened.size(), 1);
    // The opener received the written spreadsheet's URL, and the sheet is read back from that
    // file.
    const TXlsxSheet sheet = ReadXlsxSheet(m_opener.opened[0].toLocalFile());
    ASSERT_TRUE(sheet.Read) << sheet.Error.toStdString();
    EXPECT_EQ(sheet.Cells.at("A1").Text, QStringLiteral("Результаты игры «Гонка за Лидером» (места, команды и очки):"));
    EXPECT_EQ(sheet.Cells.at("A2").Text, QStringLiteral("Финал")) << "a game without a date has its name alone";
    EXPECT_EQ(sheet.Cells.at("D5").Text, QStringLiteral("Лидер"));
    // Бета comes first, as on the team tab, although all three sums are shown.
    EXPECT_EQ(sheet.Cells.at("B6").Text, QStringLiteral("Бета"));
    EXPECT_EQ(sheet.Cells.at("E6").Text, QStringLiteral("20/0/20"));
    EXPECT_EQ(sheet.Cells.at("B7").Text, QStringLiteral("Альфа"));
    EXPECT_EQ(sheet.Cells.at("E7").Text, QStringLiteral("10/50/60"));
}

TEST_F(LeaderPrintTest, ThePreviewPrintsEveryPageIntoAPdfAndClosesByEsc)
{
    const QString pdf = Path(QStringLiteral("sheet.pdf"));
    m_chooser.Choose(pdf);
    TFormLeaderPrint form(nullptr, m_main, m_env);
    int pages = 0;
    bool closedByEsc = false;
    WhenModal<TFormLeaderPrint>([&](TFormLeaderPrint &shown) {
        // The preview opens modally from PrintButton, so its script is registered inside the
        // dialog's script before that click.
        WhenModal<TFormPreview>([&](TFormPreview &preview) {
            QTest::mouseClick(preview.LandButton, Qt::LeftButton);
            // Read after switching to landscape, and checked later against the PDF's own page
            // count.
            pages = preview.QPages;
            QTest::mouseClick(preview.PrintAllButton, Qt::LeftButton);
            QTest::keyClick(&preview, Qt::Key_Escape);
            closedByEsc = !preview.isVisible();
        });
        // Item 1 is the team check sheet, as the "Сверка команд" heading in the PDF confirms.
        QTest::mouseClick(shown.InfoItems[1], Qt::LeftButton);
        QTest::mouseClick(shown.PrintButton, Qt::LeftButton);
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(closedByEsc);
    EXPECT_TRUE(m_main.Messages.isEmpty()) << m_main.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(pages, 1);
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const QString text = PdfPageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Сверка команд"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("+0000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Альфа (Ал)"))) << text.toStdString();
}
