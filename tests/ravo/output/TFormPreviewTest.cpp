/*
 * Tests the print preview dialog on pages built from a game table. TPreviewOf wires together a
 * game, its result pages, a printer and the form. Each test either scripts the shown dialog
 * through WhenModal before exec or calls Prepare and the print slot directly. Printing goes to a
 * PDF printer whose file name comes from m_pdf through a callback that counts each request in
 * m_asked. The fake services record messages and help topics, and the PDF text helpers check which
 * teams land on which page.
 */
#include "gui/print/TFormPreview.h"

#include "platform/FileChooser.h"
#include "platform/PagePrinter.h"
#include "ravo/output/pages/ResultPages.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/PdfText.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Team Tk takes the first k of 50 questions: T48 comes first, T1 last.
std::unique_ptr<TWWWGameData> RankedGame(int teams)
{
    // For teams = 3 the rows are "1" followed by 49 zeros, "11" followed by 48 and "111" followed
    // by 47, so each row holds 50 answers.
    QStringList rows;
    for (int k = 1; k <= teams; ++k)
        rows << QString(k, QLatin1Char('1')) + QString(50 - k, QLatin1Char('0'));
    auto game = MakeGame({50}, rows);
    game->CountResult(0, 0, false, false);
    return game;
}

bool HasWord(const QString &text, const QString &word)
{
    // Word boundaries keep T1 from matching inside T10 or T12, which the page checks rely on.
    return text.contains(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b")));
}

// A printer whose page is far too large to draw. BeginJob only counts and fails, and Painter
// aborts, so any attempt to draw on it ends the test run.
class HugePagePrinter : public RavoPlatform::IPagePrinter
{
public:
    void SetLandscape(bool) override {}
    QSize PageSize() const override { return {40000, 56000}; }
    RavoPlatform::TJobStart BeginJob() override
    {
        ++Jobs;
        return RavoPlatform::TJobStart::Failed;
    }
    QPainter &Painter() override { std::abort(); }
    bool NewPage() override { return false; }
    bool EndJob() override { return false; }
    QString OutputFile() const override { return {}; }
    QString Reason() const override { return {}; }
    int Jobs = 0;
};

// The preview of a table of a game.
struct TPreviewOf
{
    TPreviewOf(IDialogServices &main, RavoPlatform::IFileChooser &chooser, std::unique_ptr<TWWWGameData> played,
               TResultTableType type, std::unique_ptr<RavoPlatform::IPagePrinter> printing)
        : game(std::move(played)), pages(type, {game.get(), 0, 0, 0, nullptr}, 0), printer(std::move(printing)),
          form(nullptr, main, chooser, pages, *printer, QStringLiteral("preview.html"))
    {
    }
    // Members are initialised in declaration order: pages reads game.get(), and form takes pages
    // and *printer, so game, pages and printer must stay declared above form. In that order the
    // form is also destroyed first, while what it refers to still lives.
    std::unique_ptr<TWWWGameData> game;
    TResultPages pages;
    std::unique_ptr<RavoPlatform::IPagePrinter> printer;
    TFormPreview form;
};

} // namespace

class TFormPreviewTest : public ::testing::Test
{
protected:
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    std::unique_ptr<RavoPlatform::IPagePrinter> PdfPrinter()
    {
        // Each file-name request counts in m_asked and returns the current m_pdf, so a test sets
        // m_pdf before the click that prints; m_asked 0 shows that nothing asked.
        return RavoPlatform::CreatePdfPrinter([this] {
            ++m_asked;
            return m_pdf;
        });
    }

    FakeRavoServices m_main;
    QTemporaryDir m_dir;
    QString m_pdf;
    int m_asked = 0;
};

TEST_F(TFormPreviewTest, ZoomOrientationAndPagingThroughTheButtons)
{
    TPreviewOf preview(m_main, m_main.Chooser, RankedGame(48), rttTourResults, PdfPrinter());
    TFormPreview &form = preview.form;
    QStringList seen;
    WhenModal<TFormPreview>([&seen](TFormPreview &shown) {
        // Each note holds the page label, the image width, "h" when the height equals the width
        // scaled by the screen page's PHeight/PWidth, then "<" and ">" for an enabled paging
        // button or "-" for a disabled one.
        const auto note = [&] {
            const QSize image = shown.Image->size();
            seen << QStringLiteral("%1 %2x%3 %4%5")
                        .arg(shown.PageLabel->text())
                        .arg(image.width())
                        .arg(image.height() == int(RoundRatio(qint64(image.width()) * shown.Screen.PHeight, shown.Screen.PWidth))
                                 ? QStringLiteral("h")
                                 : QStringLiteral("?"))
                        .arg(shown.DecPageButton->isEnabled() ? QStringLiteral("<") : QStringLiteral("-"))
                        .arg(shown.IncPageButton->isEnabled() ? QStringLiteral(">") : QStringLiteral("-"));
        };
        note();
        QTest::mouseClick(shown.IncPageButton, Qt::LeftButton);
        note();
        QTest::mouseClick(shown.Scale3Button, Qt::LeftButton);
        note();
        // Landscape at Scale3 widens the picture from 1000 to 1414 and returns to page 1, as the
        // next note shows.
        QTest::mouseClick(shown.LandButton, Qt::LeftButton);
        note();
        // The second click leaves landscape on: Scale2 then gives 707, and only PortrButton brings
        // the 500 of the last note.
        QTest::mouseClick(shown.LandButton, Qt::LeftButton);
        QTest::mouseClick(shown.Scale2Button, Qt::LeftButton);
        QTest::mouseClick(shown.IncPageButton, Qt::LeftButton);
        note();
        QTest::mouseClick(shown.DecPageButton, Qt::LeftButton);
        QTest::mouseClick(shown.PortrButton, Qt::LeftButton);
        note();
        // F1 asks for help on preview.html and Escape rejects the dialog.
        QTest::keyClick(&shown, Qt::Key_F1);
        QTest::keyClick(&shown, Qt::Key_Escape);
    });

    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_EQ(seen, (QStringList{"1/2 300xh ->", "2/2 300xh <-", "2/2 1000xh <-", "1/2 1414xh ->", "2/2 707xh <-",
                                 "1/2 500xh ->"}));
    EXPECT_TRUE(form.PortrButton->isChecked());
    EXPECT_TRUE(form.Scale2Button->isChecked());
    EXPECT_EQ(m_main.HelpTopics, QStringList{QStringLiteral("preview.html")});
    EXPECT_EQ(m_asked, 0);
}

TEST_F(TFormPreviewTest, PrintsAllPagesOrTheCurrentOneAndLeavesTheScreenPageAsItWas)
{
    TPreviewOf preview(m_main, m_main.Chooser, RankedGame(48), rttTourResults, PdfPrinter());
    TFormPreview &form = preview.form;
    const QString all = Path(QStringLiteral("all.pdf"));
    const QString current = Path(QStringLiteral("current.pdf"));
    QString labelAfter;
    WhenModal<TFormPreview>([&](TFormPreview &shown) {
        // Each print asks for its file through the callback, so m_pdf is set before each click.
        m_pdf = all;
        QTest::mouseClick(shown.PrintAllButton, Qt::LeftButton);
        QTest::mouseClick(shown.IncPageButton, Qt::LeftButton);
        m_pdf = current;
        QTest::mouseClick(shown.PrintButton, Qt::LeftButton);
        labelAfter = shown.PageLabel->text();
        shown.OKButton->click();
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    // Printing left the page shown at 2/2 and the screen page at the printer page's screen size.
    EXPECT_EQ(labelAfter, QStringLiteral("2/2"));
    EXPECT_EQ(form.Screen.PWidth, ScreenPageSize(preview.printer->PageSize()).width());
    ASSERT_EQ(PdfPageCount(all), form.QPages);
    const QString first = PdfPageText(all, 1);
    EXPECT_TRUE(HasWord(first, QStringLiteral("T48")));
    EXPECT_TRUE(HasWord(first, QStringLiteral("T2")));
    // With 48 teams, page 1 runs from T48 down to T2 and T1 alone moves to page 2.
    EXPECT_FALSE(HasWord(first, QStringLiteral("T1")));
    EXPECT_TRUE(first.contains(QStringLiteral("Результаты тура"))) << first.toStdString();
    EXPECT_TRUE(HasWord(PdfPageText(all, 2), QStringLiteral("T1")));
    ASSERT_EQ(PdfPageCount(current), 1);
    EXPECT_TRUE(HasWord(PdfPageText(current, 1), QStringLiteral("T1")));
    EXPECT_TRUE(PdfPageText(current, 1).contains(QStringLiteral("Страница 2")));
    EXPECT_TRUE(m_main.Messages.isEmpty());
}

TEST_F(TFormPreviewTest, AWindowNeverShownPrintsOncePrepared)
{
    TPreviewOf preview(m_main, m_main.Chooser, RankedGame(48), rttPlusMinus, PdfPrinter());
    TFormPreview &form = preview.form;
    m_pdf = Path(QStringLiteral("auto.pdf"));
    // Prepare builds the pages without exec, so printing works on a window that was never shown.
    ASSERT_TRUE(form.Prepare(true));
    form.PrintAllButtonClick();

    ASSERT_EQ(form.QPages, 4); // 2 team blocks of 30 x 2 question blocks of 30
    ASSERT_EQ(PdfPageCount(m_pdf), 4);
    // Page 3 starts the second block of teams, which holds T31 and not T30.
    EXPECT_TRUE(PdfPageText(m_pdf, 3).contains(QStringLiteral("T31 (C3)")));
    EXPECT_FALSE(PdfPageText(m_pdf, 3).contains(QStringLiteral("T30 (C3)")));
}

TEST_F(TFormPreviewTest, ATableWithoutPagesPrintsNothing)
{
    // No answer rows, so the table has no teams and zero pages.
    TPreviewOf preview(m_main, m_main.Chooser, MakeGame({5}, {}), rttTakenQuestions, PdfPrinter());
    TFormPreview &form = preview.form;
    m_pdf = Path(QStringLiteral("none.pdf"));
    QStringList seen;
    WhenModal<TFormPreview>([&seen](TFormPreview &shown) {
        seen << shown.PageLabel->text() << (shown.IncPageButton->isEnabled() ? "on" : "off");
        QTest::mouseClick(shown.IncPageButton, Qt::LeftButton);
        seen << shown.PageLabel->text() << (shown.IncPageButton->isEnabled() ? "on" : "off");
        QTest::mouseClick(shown.PrintAllButton, Qt::LeftButton);
        QTest::mouseClick(shown.PrintButton, Qt::LeftButton);
        shown.resize(900, 700);
        shown.OKButton->click();
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    // The label reads 1/0 and the next-page button starts enabled, but a click leaves the label at
    // 1/0 and disables the button.
    EXPECT_EQ(seen, (QStringList{"1/0", "on", "1/0", "off"}));
    // Neither print asked for a file, and no PDF was written.
    EXPECT_EQ(m_asked, 0);
    EXPECT_FALSE(QFileInfo::exists(m_pdf));
}

TEST_F(TFormPreviewTest, APrinterPageTooLargeToDrawIsAMessage)
{
    auto huge = std::make_unique<HugePagePrinter>();
    const HugePagePrinter &printer = *huge;
    TPreviewOf preview(m_main, m_main.Chooser, RankedGame(3), rttTourResults, std::move(huge));
    TFormPreview &form = preview.form;
    // The form refuses to open, with a message naming the page size; Prepare keeps failing, so
    // printing starts no job.
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].contains(QStringLiteral("40000 x 56000")));
    EXPECT_FALSE(form.Prepare(true));
    form.PrintAllButtonClick();
    EXPECT_EQ(printer.Jobs, 0);
}

TEST_F(TFormPreviewTest, ThePictureIsSavedAsABitmapOfThePageThroughTheFileDialog)
{
    // The real file dialog for saving the picture.
    FakeRavoServices main;
    RavoPlatform::TFileDialogChooser dialogs;
    TPreviewOf preview(main, dialogs, RankedGame(3), rttTourResults, PdfPrinter());
    TFormPreview &form = preview.form;
    // this is captured only for Path; the form uses the local services and the real file dialog.
    WhenModal<TFormPreview>([this](TFormPreview &shown) {
        // The name has no suffix, so the dialog adds bmp and the file becomes page.bmp.
        FillFileDialog(Path(QStringLiteral("page")));
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        shown.OKButton->click();
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    const QString saved = Path(QStringLiteral("page.bmp"));
    EXPECT_EQ(QImageReader(saved).format(), QByteArray("bmp"));
    // The bitmap has the screen page's size, not the printer's.
    EXPECT_EQ(QImage(saved).size(), QSize(form.Screen.PWidth, form.Screen.PHeight));
    EXPECT_TRUE(main.Messages.isEmpty());
}

TEST_F(TFormPreviewTest, APictureThatCannotBeWrittenIsAMessage)
{
    TPreviewOf preview(m_main, m_main.Chooser, RankedGame(3), rttTourResults, PdfPrinter());
    TFormPreview &form = preview.form;
    // The folder does not exist, so the picture cannot be written there.
    const QString missing = Path(QStringLiteral("missing/page.png"));
    m_main.Chooser.Choose(missing);
    WhenModal<TFormPreview>([](TFormPreview &shown) {
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        shown.OKButton->click();
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].contains(missing));
    ASSERT_EQ(m_main.Chooser.requests.size(), 1);
    // The one file request offers bmp as the default suffix.
    EXPECT_EQ(m_main.Chooser.requests[0].defaultSuffix, QStringLiteral("bmp"));
}
