/*
 * Checks the reports dialog and its editor against fake services and a scripted file chooser. Each
 * test may first write a reports file through TReportsFile. It then opens the dialog non-modally
 * over a counted three-team game in the services' folder and drives it with mouse and key events.
 * Finally it reads the file back and checks the recorded messages, questions and help topics, the
 * result text and the clipboard. Opening a second dialog reads the file again, so a fresh Open
 * shows what the first one saved.
 */
#include "ravo/output/TFormReport.h"
#include "ravo/output/TFormReportEdit.h"

#include "core/text/Cp1251.h"
#include "ravo/output/report/ReportLines.h"
#include "ravo/output/report/ReportScript.h"
#include "ravo/output/report/ReportsFile.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/ScriptedFileChooser.h"
#include "tests/support/gui/TypeText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

class TFormReportTest : public ::testing::Test
{
protected:
    TFormReportTest()
    {
        // Three answer rows of three questions; the counted result lets Generate run scripts over
        // real places and teams.
        services.SetGame(MakeGame({3}, {QStringLiteral("110"), QStringLiteral("011"), QStringLiteral("001")}));
        services.EditGame([&](auto &game) { game.CountResult(0, 0, false, false); });
    }

    // Ends in a slash so the reports file name and export names can be appended directly.
    QString Folder() const { return services.Folder.path() + QLatin1Char('/'); }
    QString FilePath() const { return Folder() + TReportsFile::FileName; }
    std::unique_ptr<TFormReport> Open()
    {
        // Passing the chooser sends every export to its queued answers. The dialog is shown, not
        // executed, so tests can click it and still run code afterwards.
        auto form = std::make_unique<TFormReport>(nullptr, services, Folder(), &chooser);
        form->show();
        return form;
    }
    // A void helper, so the ASSERT only ends the helper; a failed save still shows as a test
    // failure.
    void WriteReports(const std::vector<report_item> &reports) { ASSERT_TRUE(TReportsFile(FilePath()).Save(reports)); }
    std::vector<report_item> StoredReports() const
    {
        std::vector<report_item> reports;
        // On a failed load the test fails and the list comes back empty or partial, so later size
        // checks fail as well.
        EXPECT_TRUE(TReportsFile(FilePath()).Load(reports));
        return reports;
    }
    // Column 0 of a row is what makes that report the current one for Edit, Remove and Generate.
    static void Select(TFormReport &form, int row) { form.Table->setCurrentCell(row, 0); }
    // Fills the editor that the click opens and presses OK; what OK refused is left to check.
    static void EditWith(QAbstractButton *opener, std::function<void(TFormReportEdit &)> fill)
    {
        WhenModal<TFormReportEdit>(std::move(fill));
        QTest::mouseClick(opener, Qt::LeftButton);
    }

    FakeRavoServices services;
    TScriptedFileChooser chooser;
};

TEST_F(TFormReportTest, FirstOpenWritesTheBuiltInReports)
{
    // No reports file exists yet, so opening writes the built-in list in order.
    const auto form = Open();
    const std::vector<report_item> defaults = TReportsFile::DefaultReports();
    const std::vector<report_item> stored = StoredReports();
    ASSERT_EQ(stored.size(), defaults.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].m_name, defaults[i].m_name);
        EXPECT_EQ(stored[i].m_format, defaults[i].m_format);
    }
    EXPECT_EQ(form->Table->rowCount(), int(defaults.size()));
    EXPECT_EQ(form->Table->currentRow(), 0);
    EXPECT_TRUE(form->GenerateButton->isEnabled());
    // Export stays disabled until Generate has produced a result.
    EXPECT_FALSE(form->ExportButton->isEnabled());
}

TEST_F(TFormReportTest, MultiLineScriptIsStoredAtOnceAndShownOnItsLines)
{
    auto form = Open();
    EditWith(form->AddButton, [](TFormReportEdit &editor) {
        // The name is trimmed, so "  Мой отчет " is stored as "Мой отчет".
        TypeText(editor.EnterName, QStringLiteral("  Мой отчет "));
        QTest::keyClicks(editor.Content, QStringLiteral("\"a\""));
        QTest::keyClick(editor.Content, Qt::Key_Return);
        QTest::keyClicks(editor.Content, QStringLiteral("C(T,0,0,\"b\")"));
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
    });
    const std::vector<report_item> stored = StoredReports();
    ASSERT_EQ(stored.size(), TReportsFile::DefaultReports().size() + 1);
    EXPECT_EQ(stored.back().m_name, QStringLiteral("Мой отчет"));
    // The editor's lines are joined with CR in the stored script, and the new report becomes the
    // current row.
    EXPECT_EQ(stored.back().m_format, QStringLiteral("\"a\"\rC(T,0,0,\"b\")"));
    EXPECT_EQ(form->Table->currentRow(), form->Table->rowCount() - 1);

    form = Open();
    Select(*form, int(stored.size()) - 1);
    QString shown;
    EditWith(form->EditButton, [&shown](TFormReportEdit &editor) {
        shown = editor.Content->toPlainText();
        editor.CancelButton->click();
    });
    // Reading the file back splits the CR again, so the editor shows the same two lines joined by
    // LF.
    EXPECT_EQ(shown, QStringLiteral("\"a\"\nC(T,0,0,\"b\")"));
}

TEST_F(TFormReportTest, NamesAreRefusedWhenTakenIgnoringAsciiCaseOnly)
{
    WriteReports({{QStringLiteral("Alpha"), QStringLiteral("\"a\"")}, {QStringLiteral("Бета"), QStringLiteral("\"b\"")}});
    const auto form = Open();
    Select(*form, 1);
    bool stayedOpen = false;
    EditWith(form->EditButton, [&](TFormReportEdit &editor) {
        // An empty name is refused with a message, and so is " ALPHA ": once trimmed it matches
        // "Alpha" when ASCII case is ignored.
        editor.EnterName->clear();
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
        TypeText(editor.EnterName, QStringLiteral(" ALPHA "));
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
        stayedOpen = editor.isVisible();
        editor.EnterName->clear();
        // Cyrillic case is not folded, so "БЕТА" does not clash with "Бета" and renames the report
        // being edited.
        TypeText(editor.EnterName, QStringLiteral("БЕТА"));
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(services.Messages.size(), 2);
    EXPECT_TRUE(services.Messages[0].contains(QStringLiteral("Введите название")));
    EXPECT_TRUE(services.Messages[1].contains(QStringLiteral("уже есть")));
    EXPECT_EQ(StoredReports()[1].m_name, QStringLiteral("БЕТА"));
}

TEST_F(TFormReportTest, UnreadableFileIsKeptAndMovedAsideOnlyForAChange)
{
    const QByteArray broken("<RavoReports><Report Name=");
    // A truncated XML file that Load cannot read.
    ASSERT_TRUE(WriteFileBytes(FilePath(), broken));
    {
        const auto form = Open();
        // The table then shows a single row, and only Add stays enabled.
        EXPECT_EQ(form->Table->rowCount(), 1);
        EXPECT_TRUE(form->AddButton->isEnabled());
        EXPECT_FALSE(form->EditButton->isEnabled());
        EXPECT_FALSE(form->RemoveButton->isEnabled());
        EXPECT_FALSE(form->GenerateButton->isEnabled());
        // No editor script is armed here: if the double-click opened the editor, its modal loop
        // would never be closed.
        QTest::mouseDClick(form->Table->viewport(), Qt::LeftButton, {},
                           form->Table->visualItemRect(form->Table->item(0, 0)).center());
        form->OKButton->click();
    }
    ASSERT_EQ(services.Messages.size(), 1);
    // Closing without a change leaves the unreadable file untouched, with one message from the
    // load.
    EXPECT_EQ(ReadFileBytes(FilePath()), broken);

    const auto form = Open();
    EditWith(form->AddButton, [](TFormReportEdit &editor) {
        TypeText(editor.EnterName, QStringLiteral("Новый"));
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
    });
    form->OKButton->click();
    // The first change moves the unreadable file aside under the .unreadable suffix before saving.
    // The second Open added message 2 and the move added message 3.
    EXPECT_EQ(ReadFileBytes(FilePath() + QStringLiteral(".unreadable")), broken);
    ASSERT_EQ(services.Messages.size(), 3);
    EXPECT_TRUE(services.Messages[2].contains(QStringLiteral(".unreadable")));
    ASSERT_EQ(StoredReports().size(), 1u);
}

TEST_F(TFormReportTest, GenerateFillsTheResultAndExportWritesWindows1251Lines)
{
    WriteReports({{QStringLiteral("Команды"), QStringLiteral("C(P,0,0,\"%PLACE% %TEAM% Ё%NL%\")")}});
    const auto form = Open();
    QTest::mouseClick(form->GenerateButton, Qt::LeftButton);
    // The widget shows the three lines without a trailing line end.
    EXPECT_EQ(form->Result->toPlainText(), QStringLiteral("1 T1 Ё\n2 T2 Ё\n3 T3 Ё"));
    ASSERT_TRUE(form->ExportButton->isEnabled());

    const QString exported = Folder() + QStringLiteral("out.txt");
    chooser.Choose(exported);
    QTest::mouseClick(form->ExportButton, Qt::LeftButton);
    // The export turns each line end into CRLF, adds one after the last line and encodes in
    // Windows-1251, so "Ё" keeps its one-byte form.
    EXPECT_EQ(ReadFileBytes(exported), UnicodeToCp1251(QStringLiteral("1 T1 Ё\r\n2 T2 Ё\r\n3 T3 Ё\r\n")));
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].defaultSuffix, QStringLiteral("txt"));

    QApplication::clipboard()->clear();
    QTest::mouseClick(form->CopyButton, Qt::LeftButton);
    // Copy puts exactly the shown result on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), form->Result->toPlainText());
}

TEST_F(TFormReportTest, ErrorGoesThroughTheMessagesAndTheResultStays)
{
    WriteReports({{QStringLiteral("Хороший"), QStringLiteral("\"ok\"")}, {QStringLiteral("Плохой"), QStringLiteral("\"%FOO%\"")}});
    const auto form = Open();
    QTest::mouseClick(form->GenerateButton, Qt::LeftButton);
    ASSERT_EQ(form->Result->toPlainText(), QStringLiteral("ok"));
    form->Result->selectAll();
    Select(*form, 1);
    // Choosing another report clears the previous result.
    EXPECT_TRUE(form->Result->toPlainText().isEmpty());
    form->Result->setPlainText(QStringLiteral("kept"));
    QTest::mouseClick(form->GenerateButton, Qt::LeftButton);
    ASSERT_EQ(services.Messages.size(), 1);
    // A failing script reports through the messages, ending with the token it stopped at. The
    // result text already shown is left as it was.
    EXPECT_TRUE(services.Messages[0].endsWith(QStringLiteral("'%FOO%'")));
    EXPECT_EQ(form->Result->toPlainText(), QStringLiteral("kept"));
}

TEST_F(TFormReportTest, RemoveAsksOnlyForAScriptAndSavesAtOnce)
{
    WriteReports({{QStringLiteral("Пустой"), QStringLiteral("  ")}, {QStringLiteral("Полный"), QStringLiteral("\"x\"")}});
    const auto form = Open();
    // The current report has an all-space script, so it is removed without a question and the file
    // is saved at once.
    QTest::mouseClick(form->RemoveButton, Qt::LeftButton);
    EXPECT_TRUE(services.Questions.isEmpty());
    ASSERT_EQ(StoredReports().size(), 1u);

    services.Answers = {RavoPlatform::TAnswer::No};
    // A report with a script asks first; "No" keeps it in the file.
    QTest::mouseClick(form->RemoveButton, Qt::LeftButton);
    EXPECT_EQ(services.Questions.size(), 1);
    EXPECT_EQ(StoredReports().size(), 1u);
    services.Answers = {RavoPlatform::TAnswer::Yes};
    QTest::mouseClick(form->RemoveButton, Qt::LeftButton);
    EXPECT_TRUE(StoredReports().empty());
    // With no reports left the table keeps one row, and editing is disabled.
    EXPECT_EQ(form->Table->rowCount(), 1);
    EXPECT_FALSE(form->EditButton->isEnabled());
}

TEST_F(TFormReportTest, F1OpensTheLanguageReferenceInTheListAndInTheEditor)
{
    const auto form = Open();
    QTest::keyClick(form.get(), Qt::Key_F1);
    EditWith(form->AddButton, [](TFormReportEdit &editor) {
        QTest::keyClick(&editor, Qt::Key_F1);
        editor.CancelButton->click();
    });
    const QString page = QStringLiteral("reports.html");
    // F1 in the list and in the editor both open the same language reference page.
    EXPECT_EQ(services.HelpTopics, (QStringList{page, page}));
}

} // namespace
