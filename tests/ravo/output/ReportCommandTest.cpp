#include "ravo/output/ReportCommands.h"
#include "ravo/output/TFormReport.h"
#include "ravo/output/TFormReportEdit.h"

#include "ravo/output/report/ReportsFile.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TRibbon.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/GeometryFile.h"
#include "tests/support/gui/ModalScript.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Ravo;

using ReportCommandTest = MainWindowFixture;

// The main window's report command opens the report list on the current game, with the reports
// file in the program's configuration folder.
TEST_F(ReportCommandTest, ReportCommandOpensTheReportList)
{
    TFormMain &main = Start();
    BindReportCommands(main);
    main.Document().OpenGame(MakeGame({2}, {QStringLiteral("10")}), {.comment = QStringLiteral("test")});
    ASSERT_TRUE(main.Actions().ActReport->isEnabled());
    QString title;
    int rows = 0;
    WhenModal<TFormReport>([&](TFormReport &form) {
        title = form.windowTitle();
        rows = form.Table->rowCount();
        form.OKButton->click();
    });
    main.Actions().ActReport->trigger();
    EXPECT_EQ(title, QStringLiteral("Отчеты"));
    EXPECT_EQ(rows, int(TReportsFile::DefaultReports().size()));
    EXPECT_TRUE(QFileInfo::exists(ConfigFolder() + TReportsFile::FileName));
}

// The report list and its editor come back at the size an older version stored under their class
// names, and keep it under their own names, as the main window's.
TEST_F(ReportCommandTest, TheReportWindowsKeepTheirGeometryUnderTheirOwnNames)
{
    QDir().mkpath(ConfigFolder());
    const QString geometry = ConfigFolder() + WindowGeometry::FileName;
    ASSERT_TRUE(WriteGeometryFile(geometry, {{QStringLiteral("TFormReport"), QSize(640, 480)},
                                             {QStringLiteral("TFormReportEdit"), QSize(600, 450)}}));
    TFormMain &main = Start();
    BindReportCommands(main);
    main.Document().OpenGame(MakeGame({2}, {QStringLiteral("10")}), {.comment = QStringLiteral("test")});
    QSize list;
    QSize editor;
    WhenModal<TFormReport>([&](TFormReport &form) {
        list = form.size();
        WhenModal<TFormReportEdit>([&](TFormReportEdit &edit) {
            editor = edit.size();
            edit.reject();
        });
        QTest::mouseClick(form.EditButton, Qt::LeftButton);
        form.OKButton->click();
    });
    main.Actions().ActReport->trigger();
    EXPECT_EQ(list, QSize(640, 480));
    EXPECT_EQ(editor, QSize(600, 450));
    m_prompter.answers = {RavoPlatform::TAnswer::No, RavoPlatform::TAnswer::No};
    ASSERT_TRUE(Close());
    const QStringList names = StoredWindowNames(geometry);
    EXPECT_TRUE(names.contains(QStringLiteral("FormReport"))) << names.join(',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("FormReportEdit"))) << names.join(',').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("TFormReport")));
    EXPECT_FALSE(names.contains(QStringLiteral("TFormReportEdit")));
}

// With the window counting only the first four questions (the first four teams share place 1),
// a built-in report shows the places on screen, and next to each the questions taken in the
// whole tour.
TEST_F(ReportCommandTest, BuiltInReportsShowThePlacesOnScreenAndTheQuestionsTakenInTheTour)
{
    TFormMain &main = Start();
    BindReportCommands(main);
    main.Document().OpenGame(MakeGame({8}, {QStringLiteral("11111111"), QStringLiteral("11111110"),
                                            QStringLiteral("11111100"), QStringLiteral("11111100"),
                                            QStringLiteral("00001000")}),
                             {.comment = QStringLiteral("test")});
    QSpinBox *lastQuestion = main.Ribbon().EnterQ;
    lastQuestion->selectAll();
    QTest::keyClicks(lastQuestion, QStringLiteral("4"));
    ASSERT_EQ(main.Document().LastQuestion(), 4);
    ASSERT_EQ(main.Game().GetTeamData(1)->PlaceMin, 1);

    // Place and questions taken of each team line, in the report's order.
    const QRegularExpression teamLine(QStringLiteral("^(\\d+)\\s+T\\d\\s.*\\s(\\d+)$"));
    for (const QString &report : {QStringLiteral("Места команд"), QStringLiteral("Плюсы и минусы")}) {
        SCOPED_TRACE(report.toStdString());
        QString output;
        WhenModal<TFormReport>([&](TFormReport &form) {
            const QList<QTableWidgetItem *> rows = form.Table->findItems(report, Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1);
            QTest::mouseClick(form.Table->viewport(), Qt::LeftButton, {},
                              form.Table->visualItemRect(rows.first()).center());
            QTest::mouseClick(form.GenerateButton, Qt::LeftButton);
            output = form.Result->toPlainText();
            form.OKButton->click();
        });
        main.Actions().ActReport->trigger();
        QStringList placesAndTaken;
        for (const QString &line : output.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = teamLine.match(line.trimmed());
            if (match.hasMatch())
                placesAndTaken.append(match.captured(1) + QLatin1Char(':') + match.captured(2));
        }
        EXPECT_EQ(placesAndTaken.join(QLatin1Char(' ')), QStringLiteral("1:8 1:7 1:6 1:6 5:1")) << output.toStdString();
    }
    // The window goes on counting to its own last question.
    EXPECT_EQ(main.Document().LastQuestion(), 4);
    EXPECT_EQ(main.Game().GetTeamData(1)->PlaceMin, 1);
}
