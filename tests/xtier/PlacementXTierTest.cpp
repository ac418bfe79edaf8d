// Every window of Ravo32 on the smallest screen scorers use, 1024×600, with the window manager's
// frame around it and clean settings: the frame, title bar included, lies inside the screen and
// the buttons that close the window can be seen and pressed.
#include "platform/MessagePrompter.h"
#include "platform/WindowFit.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/online/TOnlineDialogs.h"
#include "ravo/output/OutputCommands.h"
#include "ravo/output/ReportCommands.h"
#include "ravo/shell/TMainActions.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/xtier/WhollyOnTheScreen.h"
#include "tests/xtier/XInput.h"

#include <QMessageBox>
#include <QPushButton>

#include <QTest>

using namespace Ravo;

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
    main.Document().OpenGame(MakeGame({4, 4}, {"10101010", "01010101", "11110000"}), {.comment = QStringLiteral("Старт")});

    const TMainActions &a = main.Actions();
    ExpectEachCommandsWindowOnTheScreen(main, {a.ActRegister, a.ActDigEnter, a.ActStatTeam, a.ActStatAll, a.ActChamp,
                                               a.ActOutResult, a.ActReport, a.ActOutputSettings, a.ActTimerSett,
                                               a.ActInternetSettings, a.ActGamesServer});
}

// A short question, as the game-server requests ask it, keeps the width its title bar needs after
// the window manager has framed it and the box has laid itself out again: the title reads whole.
TEST(MessageBoxXTierTest, AShortQuestionKeepsTheWidthOfItsTitle)
{
    const QString caption = QStringLiteral("Ravo Онлайн");
    int width = 0;
    TActiveModal<QMessageBox> box([&](QMessageBox &shown) {
        QTest::qWait(300);
        width = shown.width();
        shown.button(QMessageBox::No)->click();
    });
    RavoPlatform::TMessageBoxPrompter().Dialog(nullptr, QStringLiteral("Нет связи с сервером.\nПовторить запрос?"),
                                               caption, RavoPlatform::TButtons::YesNo);
    EXPECT_TRUE(box.Finished());
    EXPECT_GE(width, RavoPlatform::TitleBarWidth(caption));
}
