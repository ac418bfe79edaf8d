#include "TFormPrint.h"

#include "TFormPreview.h"

#include "Cp1251.h"
#include "FakeMainServices.h"
#include "FileBytes.h"
#include "ModalScript.h"
#include "TestGames.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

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
        m_main.Game = MakeGame({3}, {"110", "100"});
        m_main.Game->SetGameName(QStringLiteral("Кубок"));
        m_main.Game->CountResult(0, 0, false, false);
        m_main.QRes = 3;
    }
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    FakeMainServices m_main;
    QTemporaryDir m_dir;
};

TEST_F(TFormPrintTest, TheChosenTableGoesToTheFileTheUserNamesAndTheChooserCloses)
{
    TFormPrint form(nullptr, m_main);
    EXPECT_TRUE(form.InfoItems[rttTourResults]->isChecked());
    EXPECT_FALSE(form.ExcelButton->isEnabled());
    m_main.Chooser.Choose(Path(QStringLiteral("out.txt")));
    WhenModal<TFormPrint>([](TFormPrint &shown) {
        QTest::mouseClick(shown.InfoItems[rttQuestionRatings], Qt::LeftButton);
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    ASSERT_EQ(m_main.Chooser.requests.size(), 1);
    EXPECT_EQ(m_main.Chooser.requests[0].fileName, QStringLiteral("Кубок.txt"));
    EXPECT_EQ(m_main.Chooser.requests[0].filters.value(0).extensions, QStringList{QStringLiteral("txt")});
    EXPECT_EQ(m_main.CountActions, 1);
    const QString text = FileText(Path(QStringLiteral("out.txt")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n   ") + QStringLiteral("    1 - 0          2 - 1          3 - 2      ")))
        << text.toStdString();
    EXPECT_TRUE(m_main.Messages.isEmpty());
}

TEST_F(TFormPrintTest, ACancelledOrFailedSaveKeepsTheChooserOpen)
{
    TFormPrint form(nullptr, m_main);
    m_main.Chooser.choices.push_back(std::nullopt);
    m_main.Chooser.Choose(Path(QStringLiteral("missing/out.txt")));
    bool openAfterCancel = false;
    bool openAfterFailure = false;
    WhenModal<TFormPrint>([&](TFormPrint &shown) {
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        openAfterCancel = shown.isVisible();
        QTest::mouseClick(shown.FileButton, Qt::LeftButton);
        openAfterFailure = shown.isVisible();
        QTest::keyClick(&shown, Qt::Key_Escape);
    });

    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_TRUE(openAfterFailure);
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].contains(QStringLiteral("missing/out.txt")));
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("missing/out.txt"))));
}

TEST_F(TFormPrintTest, ANameOutsideTheCodePageIsWrittenWithAWarning)
{
    m_main.Game->GetTeamData(0)->Team = QStringLiteral("Ōsaka");
    TFormPrint form(nullptr, m_main);
    m_main.Chooser.Choose(Path(QStringLiteral("out.txt")));
    WhenModal<TFormPrint>([](TFormPrint &shown) { QTest::mouseClick(shown.FileButton, Qt::LeftButton); });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(FileText(Path(QStringLiteral("out.txt"))).contains(QStringLiteral("?saka")));
    ASSERT_EQ(m_main.Messages.size(), 1);
    EXPECT_TRUE(m_main.Messages[0].contains(QStringLiteral("\"?\"")));
}

TEST_F(TFormPrintTest, CloseAndF1)
{
    TFormPrint form(nullptr, m_main);
    WhenModal<TFormPrint>([](TFormPrint &shown) {
        QTest::keyClick(&shown, Qt::Key_F1);
        QTest::mouseClick(shown.OKButton, Qt::LeftButton);
    });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_EQ(m_main.HelpTopics, QStringList{QStringLiteral("output.html")});
    EXPECT_EQ(m_main.CountActions, 0);
}

TEST_F(TFormPrintTest, PrintOpensThePreviewOfTheChosenTableAndThenCloses)
{
    TFormPrint form(nullptr, m_main);
    EXPECT_TRUE(form.PrintButton->isEnabled());
    QString caption;
    QString pageLabel;
    WhenModal<TFormPrint>([&](TFormPrint &shown) {
        WhenModal<TFormPreview>([&](TFormPreview &preview) {
            caption = preview.windowTitle();
            pageLabel = preview.PageLabel->text();
            preview.OKButton->click();
        });
        QTest::mouseClick(shown.InfoItems[rttQuestionRatings], Qt::LeftButton);
        QTest::mouseClick(shown.PrintButton, Qt::LeftButton);
    });

    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(caption, QStringLiteral("Просмотр перед печатью"));
    EXPECT_EQ(pageLabel, QStringLiteral("1/1"));
}
