/*
 * Checks the print and export dialog against fake services over a small game, one dialog run per
 * test. Each test builds the dialog, arms a WhenModal script that clicks its controls once exec
 * shows it, and then reads what the fakes recorded: chooser requests, messages, questions, help
 * topics, opened URLs and DocumentChanges. It also reads the files that were written. The Excel
 * fixture points the home folder into the temporary directory so workbooks land under cache/ravo
 * there. It saves TMPDIR in SetUp and restores it in TearDown, so a test may change it.
 */
#include "ravo/output/TFormPrint.h"

#include "gui/print/TFormPreview.h"

#include "core/text/Cp1251.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TemporaryHome.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/core/XlsxReader.h"
#include "tests/support/gui/ModalScript.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace Ravo;

namespace {

// Decodes the written bytes from Windows-1251, the code page the text export is checked against,
// so Cyrillic names compare as QStrings.
QString FileText(const QString &path)
{
    return Cp1251ToUnicode(ReadFileBytes(path));
}

} // namespace

class TFormPrintTest : public ::testing::Test
{
protected:
    TFormPrintTest()
    {
        // Two answer rows of three digits each; CountResult fills the results before the services
        // own the game, so the dialog has tables to draw.
        auto game = MakeGame({3}, {"110", "100"});
        game->SetGameName(QStringLiteral("Кубок"));
        game->CountResult(0, 0, false, false);
        m_main.SetGame(std::move(game));
        m_main.Document.SetLastQuestion(3);
        // Zeroed last, after SetGame and SetLastQuestion, so the setup's own edits are not
        // counted; every test that checks the counter expects the dialog to leave it at 0.
        m_main.DocumentChanges = 0;
    }
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    FakeRavoServices m_main;
    // Each test gets a fresh folder; Path joins names onto it, and the Excel fixture also uses it
    // as the home folder.
    QTemporaryDir m_dir;
};

TEST_F(TFormPrintTest, TheChosenTableGoesToTheFileTheUserNamesAndTheChooserCloses)
{
    TFormPrint form(nullptr, m_main);
    // Tour results is the table chosen when the dialog opens; the script below switches to
    // question ratings before saving.
    EXPECT_TRUE(form.InfoItems[rttTourResults]->isChecked());
    // Queues the path the scripted chooser answers the next save request with.
    m_main.Chooser.Choose(Path(QStringLiteral("out.txt")));
    WhenModal<TFormPrint>([](TFormPrint &shown) {
        QTest::mouseClick(shown.InfoItems[rttQuestionRatings], Qt::LeftButton);
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    ASSERT_EQ(m_main.Chooser.requests.size(), 1);
    // The suggested name is the game name plus the text extension, and the only filter offers
    // "txt".
    EXPECT_EQ(m_main.Chooser.requests[0].fileName, QStringLiteral("Кубок.txt"));
    EXPECT_EQ(m_main.Chooser.requests[0].filters.value(0).extensions, QStringList{QStringLiteral("txt")});
    // The export counts a copy of its own; the game shown is left as it is.
    EXPECT_EQ(m_main.DocumentChanges, 0);
    const QString text = FileText(Path(QStringLiteral("out.txt")));
    // The exported text has CRLF line ends, so the check includes the break and indent before the
    // row of question columns; the full text is printed on failure.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n   ") + QStringLiteral("    1 - 0          2 - 1          3 - 2      ")))
        << text.toStdString();
    EXPECT_TRUE(m_main.Messages.isEmpty());
}

TEST_F(TFormPrintTest, ACancelledOrFailedSaveKeepsTheChooserOpen)
{
    TFormPrint form(nullptr, m_main);
    // The nullopt is queued first, so the first click is answered as a cancel and the second gets
    // the path in a folder that does not exist.
    m_main.Chooser.choices.push_back(std::nullopt);
    m_main.Chooser.Choose(Path(QStringLiteral("missing/out.txt")));
    bool openAfterCancel = false;
    bool openAfterFailure = false;
    WhenModal<TFormPrint>([&](TFormPrint &shown) {
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        // Read inside the script, while the modal loop still runs, because after exec returns the
        // dialog is hidden anyway.
        openAfterCancel = shown.isVisible();
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        openAfterFailure = shown.isVisible();
        // Escape rejects, which is the only way out once both saves have kept the dialog open.
        QTest::keyClick(&shown, Qt::Key_Escape);
    });

    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_TRUE(openAfterFailure);
    // Only the failed write is reported; the cancel adds no message. The message names the path
    // the user chose.
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].contains(QStringLiteral("missing/out.txt")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("missing/out.txt"))));
}

TEST_F(TFormPrintTest, ANameOutsideTheCodePageIsWrittenWithAWarning)
{
    // The edit happens before the dialog is built, so the dialog sees the renamed team.
    m_main.EditGame([&](auto &game) { game.GetTeamData(0)->Team = QStringLiteral("Ōsaka"); });
    TFormPrint form(nullptr, m_main);
    m_main.Chooser.Choose(Path(QStringLiteral("out.txt")));
    WhenModal<TFormPrint>([](TFormPrint &shown) { QTest::mouseClick(shown.FileButton, Qt::LeftButton); });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    // The letter outside Windows-1251 is written as '?' and the rest of the name is kept; the file
    // is still saved and the dialog accepted.
    EXPECT_TRUE(FileText(Path(QStringLiteral("out.txt"))).contains(QStringLiteral("?saka")));
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].contains(QStringLiteral("\"?\"")));
}

TEST_F(TFormPrintTest, CloseAndF1)
{
    TFormPrint form(nullptr, m_main);
    WhenModal<TFormPrint>([](TFormPrint &shown) {
        QTest::keyClick(&shown, Qt::Key_F1);
        // OKButton closes this dialog without accepting it, so exec returns Rejected while F1
        // records one help topic.
        QTest::mouseClick(shown.OKButton, Qt::LeftButton);
    });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_EQ(m_main.HelpTopics, QStringList{QStringLiteral("output.html")});
    EXPECT_EQ(m_main.DocumentChanges, 0);
}

TEST_F(TFormPrintTest, PrintOpensThePreviewOfTheChosenTableAndThenCloses)
{
    TFormPrint form(nullptr, m_main);
    EXPECT_TRUE(form.PrintButton->isEnabled());
    QString caption;
    QString pageLabel;
    WhenModal<TFormPrint>([&](TFormPrint &shown) {
        // This script is armed before the Print click, so it runs when the preview opens modally
        // from inside the print dialog's own modal loop.
        WhenModal<TFormPreview>([&](TFormPreview &preview) {
            caption = preview.windowTitle();
            pageLabel = preview.PageLabel->text();
            // Closing the preview returns to the print dialog, which then closes as Accepted.
            preview.OKButton->click();
        });
        QTest::mouseClick(shown.InfoItems[rttQuestionRatings], Qt::LeftButton);
        QTest::mouseClick(shown.PrintButton, Qt::LeftButton);
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(caption, QStringLiteral("Просмотр перед печатью"));
    // Question ratings for three questions fit on one page.
    EXPECT_EQ(pageLabel, QStringLiteral("1/1"));
}

// The workbooks go to the cache folder, here a temporary one; a failed write finds neither the
// cache folder nor the temporary folder.
class TFormPrintExcelTest : public TFormPrintTest
{
protected:
    void SetUp() override
    {
        // TTemporaryHome is built over the test's folder, so the cache folder resolves to
        // cache/ravo inside it.
        m_home.emplace(m_dir.path());
        m_oldTemp = qgetenv("TMPDIR");
    }
    void TearDown() override
    {
        // A null value means TMPDIR was unset before the test, so it is unset again rather than
        // set to an empty string.
        m_oldTemp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", m_oldTemp);
        m_home.reset();
    }
    QStringList Workbooks() const
    {
        // Hidden files are listed too, so a temporary file left beside the workbook would show up
        // in the check.
        return QDir(Path(QStringLiteral("cache/ravo"))).entryList(QDir::Files | QDir::Hidden);
    }

    std::optional<TTemporaryHome> m_home;
    QByteArray m_oldTemp;
};

TEST_F(TFormPrintExcelTest, TheChosenTableBecomesAWorkbookThatTheDesktopOpens)
{
    TFormPrint form(nullptr, m_main);
    EXPECT_TRUE(form.ExcelButton->isEnabled());
    WhenModal<TFormPrint>([](TFormPrint &shown) {
        QTest::mouseClick(shown.InfoItems[rttPlusMinus], Qt::LeftButton);
        QTest::mouseClick(shown.ExcelButton, Qt::LeftButton);
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(m_main.DocumentChanges, 0);
    EXPECT_TRUE(m_main.Messages.isEmpty());
    // The workbook goes to the desktop opener once, and the dialog closes as Accepted without a
    // message.
    ASSERT_EQ(m_main.Opener.opened.size(), 1);
    const QFileInfo file(m_main.Opener.opened[0].toLocalFile());
    EXPECT_EQ(file.absolutePath(), Path(QStringLiteral("cache/ravo")));
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Итоговая таблица 20"))) << file.fileName().toStdString();
    EXPECT_TRUE(file.fileName().endsWith(QStringLiteral(".xlsx")));
    // Exactly one file remains in the cache folder, the one that was opened.
    EXPECT_EQ(Workbooks(), QStringList{file.fileName()});

    const TXlsxSheet sheet = ReadXlsxSheet(file.filePath());
    ASSERT_TRUE(sheet.Read) << sheet.Error.toStdString();
    EXPECT_EQ(sheet.Name, QStringLiteral("Итоговая таблица"));
    // With three teams the sheet ends at row 11; the merged ranges span all nine columns A to I.
    EXPECT_EQ(sheet.Merges, (QStringList{"A1:I1", "A2:I3", "A10:I10", "A11:I11"}));
    EXPECT_EQ(sheet.Cells.at("A2").Text, QStringLiteral("Кубок")) << "a game without a date has its name alone";
    EXPECT_EQ(sheet.LastCell, QStringLiteral("I11"));
    const TXlsxCell &sign = sheet.Cells.at("H7");
    EXPECT_EQ(sign.Text, QStringLiteral("+"));
    EXPECT_EQ(sign.NumberFormat, QStringLiteral("@"));
    EXPECT_TRUE(sign.Border);
    // Scores are stored as text cells, and empty cells inside the table still carry borders.
    EXPECT_EQ(sheet.Cells.at("E8").Text, QStringLiteral("1")) << "the score is text";
    EXPECT_TRUE(sheet.Cells.at("A5").Border) << "an empty table cell keeps its borders";
    EXPECT_TRUE(sheet.Cells.at("A10").Bold);
}

// A workbook no program takes keeps the chooser open: the user is told which file it is and
// offered a copy under a name of his own, which is written whole; then the chooser is as before.
TEST_F(TFormPrintExcelTest, WithoutAProgramForTheWorkbookTheChooserSaysWhereItIsAndSavesACopy)
{
    // The opener refuses, and the single queued answer accepts the offer of a copy.
    m_main.Opener.opens = false;
    m_main.Answers = {RavoPlatform::TAnswer::Yes};
    const QString copy = Path(QStringLiteral("Кубок.xlsx"));
    m_main.Chooser.Choose(copy);
    TFormPrint form(nullptr, m_main);
    bool open = false;
    bool ready = false;
    WhenModal<TFormPrint>([&](TFormPrint &shown) {
        QTest::mouseClick(shown.ExcelButton, Qt::LeftButton);
        open = shown.isVisible();
        // Ready means the Excel button is enabled again and the OpeningLine shown while the
        // workbook opens is hidden.
        ready = shown.ExcelButton->isEnabled() && !shown.OpeningLine->isVisible();
        QTest::keyClick(&shown, Qt::Key_Escape);
    });

    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_TRUE(open && ready);
    ASSERT_EQ(m_main.Opener.opened.size(), 1);
    const QString workbook = m_main.Opener.opened[0].toLocalFile();
    ASSERT_EQ(m_main.Questions.size(), 1);
    // The question shown to the user holds the full path of the cached workbook.
    EXPECT_TRUE(m_main.Questions[0].contains(workbook)) << m_main.Questions[0].toStdString();
    EXPECT_TRUE(m_main.Messages.isEmpty());
    ASSERT_EQ(m_main.Chooser.requests.size(), 1);
    // The chooser suggests the cached workbook's own file name with the xlsx suffix.
    EXPECT_EQ(m_main.Chooser.requests[0].fileName, QFileInfo(workbook).fileName());
    EXPECT_EQ(m_main.Chooser.requests[0].defaultSuffix, QStringLiteral("xlsx"));
    // The copy is byte for byte the cached workbook.
    EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(workbook));
}

TEST_F(TFormPrintExcelTest, AFailedWriteLeavesNoFileAndKeepsTheChooserOpen)
{
    // A plain file named cache keeps the cache folder from being created under it.
    QFile blocker(Path(QStringLiteral("cache")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // TMPDIR points to a folder that does not exist, so the temporary folder cannot be used
    // either; TearDown restores it.
    qputenv("TMPDIR", Path(QStringLiteral("missing")).toUtf8());
    TFormPrint form(nullptr, m_main);
    bool open = false;
    WhenModal<TFormPrint>([&](TFormPrint &shown) {
        QTest::mouseClick(shown.ExcelButton, Qt::LeftButton);
        open = shown.isVisible();
        QTest::keyClick(&shown, Qt::Key_Escape);
    });

    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_TRUE(open);
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].contains(QStringLiteral("Не удалось записать книгу Excel")));
    EXPECT_TRUE(m_main.Opener.opened.isEmpty());
    // The write must not create the missing temporary folder along the way.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("missing"))));
}
