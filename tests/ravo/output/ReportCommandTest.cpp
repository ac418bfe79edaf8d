#include "ReportCommands.h"
#include "TFormReport.h"

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "ReportsFile.h"
#include "TMainActions.h"
#include "TestGames.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

using ReportCommandTest = MainWindowFixture;

// The main window's report command opens the report list on the current game, with the reports
// file in the program's configuration folder.
TEST_F(ReportCommandTest, ReportCommandOpensTheReportList)
{
    TFormMain &main = Start();
    BindReportCommands(main);
    main.StartGame(MakeGame({2}, {QStringLiteral("10")}), QStringLiteral("test"), false, false, QString());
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
