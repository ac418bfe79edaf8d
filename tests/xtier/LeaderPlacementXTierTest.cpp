// The windows of RavoLeader32 and RavoLeaderFill32 on the smallest screen scorers use, 1024×600,
// with the window manager's frame and clean settings: each frame lies inside the screen and the
// buttons that close a window can be seen and pressed.
#include "core/settings/CommandLine.h"
#include "leader/shell/TLeaderActions.h"
#include "leaderfill/TFormLeaderFill.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/xtier/WholeBox.h"
#include "tests/xtier/WhollyOnTheScreen.h"
#include "tests/xtier/XInput.h"

#include <QTest>

namespace {

using LeaderPlacementXTierTest = LeaderWindowFixture;

// Shows the main window over the small game and opens each command's window in turn.
void ExpectEveryWindowOnTheScreen(Leader::TFormLeaderMain &main, const QString &file, const std::vector<QAction *> &commands)
{
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
    ExpectWhollyOnTheScreen(main, main.windowTitle());
    main.OpenFile(file);
    ExpectEachCommandsWindowOnTheScreen(main, commands);
}

} // namespace

TEST_F(LeaderPlacementXTierTest, EveryWindowOfTheLeaderProgramLiesInsideTheSmallScreen)
{
    Leader::TFormLeaderMain &main = Start();
    const Leader::TLeaderActions &a = main.Actions();
    ExpectEveryWindowOnTheScreen(main, WriteGame(*SmallGame(), QStringLiteral("cup.cgkl")),
                                 {a.ActRegister, a.ActFillData, a.ActOutResult, a.ActOutputSettings});
}

TEST_F(LeaderPlacementXTierTest, EveryWindowOfTheLiteProgramLiesInsideTheSmallScreen)
{
    LeaderFill::TFormLeaderFill &main = StartAs<LeaderFill::TFormLeaderFill>(QStringLiteral("RavoLeaderFill32"));
    ExpectEveryWindowOnTheScreen(main, WriteGame(*SmallGame(), QStringLiteral("cup.cgkl")), {main.Actions().ActFillData});
}

// Started on a file that is not there, the program says so in a box over its main window, which
// the window manager is only framing: whole, its title bar on the screen, however busy the machine.
TEST_F(LeaderPlacementXTierTest, TheMissingFileMessageAtStartStandsWholeOverTheMainWindow)
{
    const TBusyMachine busy;
    m_realDialogs = true;
    const QString missing = TmpFile(QStringLiteral("кубок.cgkl"));
    for (int round = 1; round <= BoxRounds && !HasFailure(); ++round) {
        Leader::TFormLeaderMain &main = Start({RavoCommandLine::OpenSwitch, missing});
        TActiveModal<QMessageBox> box([&](QMessageBox &shown) {
            EXPECT_TRUE(shown.text().startsWith(QStringLiteral("Файл не существует"))) << shown.text().toStdString();
            ExpectWholeThenAnswer(shown, &main, QStringLiteral("Return"), round);
        });
        main.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.Finished(); }, 3 * XInput::WaitMs)) << "box " << round;
        ASSERT_TRUE(Close());
    }
}
