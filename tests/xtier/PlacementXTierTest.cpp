// Every window of Ravo32 on the smallest screen scorers use, 1024×600, with the window manager's
// frame around it and clean settings: the frame, title bar included, lies inside the screen and
// the buttons that close the window can be seen and pressed.
#include "EntryCommands.h"
#include "MainWindowFixture.h"
#include "OutputCommands.h"
#include "ReportCommands.h"
#include "TMainActions.h"
#include "TOnlineDialogs.h"
#include "TestGames.h"
#include "WhollyOnTheScreen.h"
#include "XInput.h"

#include <QTest>

using PlacementXTierTest = MainWindowFixture;

TEST_F(PlacementXTierTest, EveryWindowLiesInsideTheSmallScreenWithItsButtons)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    BindOutputCommands(main);
    BindReportCommands(main);
    main.SetOnlineDialogs(std::make_unique<TOnlineDialogs>(main));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
    ExpectWhollyOnTheScreen(main, QStringLiteral("главное окно"));
    main.StartNewData(MakeGame({4, 4}, {"10101010", "01010101", "11110000"}).get(), QStringLiteral("Старт"), false, false);

    const TMainActions &a = main.Actions();
    ExpectEachCommandsWindowOnTheScreen(main, {a.ActRegister, a.ActDigEnter, a.ActStatTeam, a.ActStatAll, a.ActChamp,
                                               a.ActOutResult, a.ActReport, a.ActOutputSettings, a.ActTimerSett,
                                               a.ActInternetSettings, a.ActGamesServer});
}
