#include "EntryCommands.h"

#include "../MainWindowFixture.h"
#include "../ModalScript.h"
#include "RavoWWWUnit.h"
#include "TFormRegTeams.h"
#include "TMainActions.h"
#include "TRegGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using EntryCommandsTest = MainWindowFixture;

TEST_F(EntryCommandsTest, RegisterCommitsTheTeamsTypedIntoTheMainWindowsGame)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    ASSERT_TRUE(main.Actions().ActRegister->isEnabled());
    WhenModal<TFormRegTeams>([](TFormRegTeams &form) {
        for (const char *text : {"Знатоки", "Москва"}) {
            form.Grid->EnterValue->setText(QString::fromUtf8(text));
            QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
        }
        form.EnterQQ->setText(QStringLiteral("12"));
        form.OKButtonClick();
    });
    main.Actions().ActRegister->trigger();
    ASSERT_EQ(main.Game().GetQTAll(), 1);
    EXPECT_EQ(main.Game().GetTeamDataAll(0)->Town, QString::fromUtf8("Москва"));
    EXPECT_EQ(main.Game().GetQQAll(), 12);
    EXPECT_TRUE(main.Actions().ActOfficialOnly->isEnabled());
}
