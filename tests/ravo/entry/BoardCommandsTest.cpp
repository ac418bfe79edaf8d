/*
 * Checks the board commands that BindEntryCommands adds to the main window: F10 opens the results
 * board for the open game, and the output settings dialog writes the chosen place mode into the
 * settings.
 */
#include "ravo/entry/EntryCommands.h"

#include "core/settings/TKelSettings.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "ravo/entry/TFormResults.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TMainActions.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/ModalScript.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Ravo;

using BoardCommandsTest = MainWindowFixture;

TEST_F(BoardCommandsTest, F10ShowsTheBoardOfTheCurrentGame)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    // The board command stays disabled until a game is open.
    EXPECT_FALSE(main.Actions().ActScrResults->isEnabled());
    main.Document().OpenGame(MakeGame({2}, {"11", "10", "00"}), {.comment = QStringLiteral("Игра")});
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_TRUE(main.Actions().ActScrResults->isEnabled());

    int shown = 0;
    // The board is read inside the modal handler. shown stays 0 if the board never opens, so the
    // final check also catches a missing window.
    WhenModal<TFormResults>([&shown](TFormResults &board) {
        shown = int(board.Rows().size());
        QTest::keyClick(&board, Qt::Key_F10);
    });
    QTest::keyClick(&main, Qt::Key_F10);
    // Three rows, one for each team of the game opened above.
    EXPECT_EQ(shown, 3);
}

TEST_F(BoardCommandsTest, OutputSettingsStoreThePlaceMode)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    ASSERT_TRUE(main.Actions().ActOutputSettings->isEnabled());
    WhenModal<TFormResultOptions>([](TFormResultOptions &form) {
        form.ChoosePlaceRng->click();
        QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    main.Actions().ActOutputSettings->trigger();
    // Choosing the range option in the dialog is expected to store place mode 2.
    EXPECT_EQ(main.Settings().GetIntParameter(RavoKeys::PlaceMode), 2);
}
