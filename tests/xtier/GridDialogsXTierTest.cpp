// Typing into the grids of Ravo32's entry dialogs (registration, groups, tours) on a real X
// server: Esc and Enter never lose the typed work, and a letter typed on the grid stays in its row.
#include "EntryCommands.h"
#include "FakeDialogServices.h"
#include "GridDialogKeys.h"
#include "MainWindowFixture.h"
#include "TEntryGridForm.h"
#include "TFormGroups.h"
#include "TFormTours.h"
#include "TestGames.h"

namespace {

using namespace GridDialogKeys;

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

    // The three dialogs with a grid: registration from the main window's command, the group and
    // tour editors as registration runs them, on the game above.
    std::vector<TGridDialog> Dialogs()
    {
        TFormMain &main = Start();
        BindEntryCommands(main);
        main.StartNewData(m_game.get(), QStringLiteral("Старт"), false, false);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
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
