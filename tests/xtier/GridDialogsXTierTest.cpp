// Keys in Ravo32's dialogs on a real X server: Enter never presses Cancel, Esc and Enter in the
// grids of the entry dialogs (registration, groups, tours) never lose the typed work, and a
// letter typed on such a grid stays in its row.
#include "gui/dialogs/TEntryGridForm.h"
#include "gui/dialogs/TFormGroups.h"
#include "gui/dialogs/TFormResultOptions.h"
#include "gui/dialogs/TFormTours.h"
#include "gui/dialogs/TKelEnterValueDialog.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/entry/TFormRegTeams.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/FakeDialogServices.h"
#include "tests/xtier/DialogKeys.h"

using namespace Ravo;

namespace {

using namespace DialogKeys;

class GridDialogsXTierTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        auto game = MakeGame({3, 3}, {"000000", "000000"});
        const QString names[] = {FirstItem, SecondItem};
        for (quint16 i = 0; i < 2; ++i) {
            game->GetTeamDataAll(i)->Team = names[i];
            game->SetTourName(i, names[i]);
            PutInGroup(*game, i, names[i]);
        }
        m_game = std::move(game);
    }

    // The main window over a copy of the game, shown and given the focus by the window manager.
    TFormMain &StartShown()
    {
        TFormMain &main = Start();
        BindEntryCommands(main);
        main.Document().OpenGame(m_game->GetCopy(), {.comment = QStringLiteral("Старт")});
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
        return main;
    }

    // The three dialogs with a grid: registration from the main window's command, the group and
    // tour editors as registration runs them, on the game above.
    std::vector<TGridDialog> Dialogs()
    {
        TFormMain &main = StartShown();
        const auto teamNames = [&main] {
            return QStringList{main.Game().GetTeamDataAll(0)->Team, main.Game().GetTeamDataAll(1)->Team};
        };
        const auto groupNames = [this] {
            return QStringList{m_game->GetGroup(0)->GetName(), m_game->GetGroup(1)->GetName()};
        };
        const auto tourNames = [this] { return QStringList{m_game->GetTourName(0), m_game->GetTourName(1)}; };
        return {
            {"registration", [] { XInput::Keys({QStringLiteral("ctrl+t")}); }, 1, teamNames},
            {"groups", [this] { Later([this] { RunEntryEditor<TFormGroups>(nullptr, m_services, *m_game); }); }, 1,
             groupNames},
            {"tours", [this] { Later([this] { RunEntryEditor<TFormTours>(nullptr, m_services, *m_game); }); }, 2,
             tourNames},
        };
    }

    std::unique_ptr<TWWWGameData> m_game;
    FakeDialogServices m_services;
};

} // namespace

// A scorer types a name, Enter, starts the next cell, thinks better of it (Esc) and presses Enter:
// the dialog closes as with OK and the name is kept.
TEST_F(GridDialogsXTierTest, EnterAfterEscapeInAGridPressesOk)
{
    for (const TGridDialog &dialog : Dialogs()) {
        SCOPED_TRACE(dialog.what);
        OnDialog(dialog, [&](QDialog &shown) {
            EnterAfterEscapeKeepsTheWork(shown, 0, dialog.nameColumn, QStringLiteral("Новая"));
        });
        EXPECT_EQ(dialog.names(), (QStringList{QStringLiteral("Новая"), SecondItem}));
    }
}

// A letter typed on the grid after Esc goes into the current row's cell: "Вася" renames the first
// row, and the second, which starts with the same letter, keeps its name.
TEST_F(GridDialogsXTierTest, ALetterTypedOnTheGridOpensTheCurrentCell)
{
    for (const TGridDialog &dialog : Dialogs()) {
        SCOPED_TRACE(dialog.what);
        OnDialog(dialog, [&](QDialog &shown) {
            TypingOnTheGridStaysInTheRow(shown, 0, dialog.nameColumn, QStringLiteral("Вася"));
        });
        EXPECT_EQ(dialog.names(), (QStringList{QStringLiteral("Вася"), SecondItem}));
    }
}

// Enter with the focus on "Отмена", in each way the dialogs make their buttons: the dialog closes
// as with OK. Registration's first cell is open and keeps Tab to itself until Esc drops it.
TEST_F(GridDialogsXTierTest, EnterWithTheFocusOnCancelPressesOk)
{
    bool prompted = false;
    const struct
    {
        const char *what;
        std::function<void()> open;
        QStringList firstKeys;
    } dialogs[] = {
        {"number prompt", [&] { Later([&] { prompted = TKelEnterValueDialog().Execute(); }); }, {}},
        {"board options",
         [this] { Later([this] { TFormResultOptions(nullptr, m_services, RavoResultOptionsKeys()).exec(); }); }, {}},
        {"groups", [this] { Later([this] { RunEntryEditor<TFormGroups>(nullptr, m_services, *m_game); }); }, {}},
        {"registration", [] { XInput::Keys({QStringLiteral("ctrl+t")}); }, {QStringLiteral("Escape")}},
    };
    StartShown();
    // A count of rows the options accept, as a program's settings hold one.
    m_services.SettingsStore.SetIntParameter(RavoKeys::ResultsPerPage, 20);
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog.what);
        OnDialog({dialog.what, dialog.open, 0, {}}, [&](QDialog &shown) {
            ASSERT_TRUE(dialog.firstKeys.isEmpty() || XInput::Keys(dialog.firstKeys));
            EnterOnCancelPressesOk(shown);
        });
    }
    EXPECT_TRUE(prompted);
    EXPECT_EQ(m_services.Messages, QStringList());
}

// Enter through every cell of a team's row in a game with groups, the group list among them: the
// next team's name opens, and the keys never reach the game's own fields.
TEST_F(GridDialogsXTierTest, EnterThroughARegistrationRowStaysInTheGrid)
{
    TFormMain &main = StartShown();
    const QString gameName = main.Game().GetGameName();
    TActiveModal<TFormRegTeams> registration([&](TFormRegTeams &form) {
        const TGrid grid = GridOf(form);
        // Name, town, ID, captain, coach, group, official.
        ASSERT_TRUE(XInput::Keys(QStringList(7, QStringLiteral("Return"))));
        EXPECT_TRUE(Eventually([&] { return grid.table->currentRow() == 1 && grid.table->currentColumn() == 1; }));
        EXPECT_TRUE(Eventually([&] { return grid.editor->isVisible() && grid.editor->hasFocus(); }));
        ASSERT_TRUE(XInput::Type(QStringLiteral("Гамма")) && XInput::Keys({QStringLiteral("Return")}));
        ASSERT_TRUE(Eventually([&] { return grid.table->item(1, 1)->text() == QStringLiteral("Гамма"); }));
        ASSERT_TRUE(XInput::Click(*form.OKButton));
        EXPECT_TRUE(Eventually([&] { return !form.isVisible(); }));
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+t")}));
    ASSERT_TRUE(Eventually([&] { return registration.Finished(); }));
    EXPECT_EQ(main.Game().GetTeamDataAll(1)->Team, QStringLiteral("Гамма"));
    EXPECT_EQ(main.Game().GetGameName(), gameName);
    EXPECT_EQ(main.Game().GetTeamDataAll(0)->GetGroup()->GetName(), FirstItem);
}
