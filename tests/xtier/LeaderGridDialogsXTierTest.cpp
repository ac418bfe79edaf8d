// Keys in RavoLeader32's dialogs on a real X server: Esc and Enter in the grids of the entry
// dialogs (registration, themes) never lose the typed work, a letter typed on such a grid stays in
// its row, Enter after the leader goes on to the captain, and Enter never presses Cancel.
#include "leader/entry/LeaderRegColumns.h"
#include "leader/entry/TFormData.h"
#include "leader/entry/TFormLeaderRegTeams.h"
#include "leader/entry/TFormThemes.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/gui/FakeDialogServices.h"
#include "tests/xtier/DialogKeys.h"

namespace {

using namespace DialogKeys;

class LeaderGridDialogsXTierTest : public LeaderWindowFixture
{
protected:
    void SetUp() override
    {
        LeaderWindowFixture::SetUp();
        m_game = MakeLeaderGame({{FirstItem, 1, false}, {SecondItem, 2, true}},
                                {{FirstItem, {}, {}, QStringLiteral("Иванов")},
                                 {SecondItem, {}, {}, QStringLiteral("Петров")}});
        m_game->SetLeaderOn(true);
        m_game->SetGameName(QStringLiteral("Кубок лидеров"));
    }

    // The main window over the game, shown and given the focus by the window manager.
    Leader::TFormLeaderMain &StartShown()
    {
        Leader::TFormLeaderMain &main = Start();
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
        EXPECT_TRUE(main.OpenFile(WriteGame(*m_game, QStringLiteral("cup.cgkl"))));
        return main;
    }

    // The two dialogs with a grid: registration from the main window's command, the theme
    // editor as registration runs it, on the game above.
    std::vector<TGridDialog> Dialogs()
    {
        Leader::TFormLeaderMain &main = StartShown();
        const auto teamNames = [&main] {
            return QStringList{LeaderTeamAt(main.Game(), 0).Team, LeaderTeamAt(main.Game(), 1).Team};
        };
        const auto themeNames = [this] {
            return QStringList{m_game->GetThemeByIndex(0)->Name, m_game->GetThemeByIndex(1)->Name};
        };
        return {
            {"registration", [] { XInput::Keys({QStringLiteral("ctrl+t")}); }, Leader::LeaderRegColumns().name,
             teamNames},
            {"themes", [this] { Later([this] { Leader::RunThemesEditor(nullptr, m_services, *m_game); }); }, 1,
             themeNames},
        };
    }

    std::unique_ptr<TFLGameData> m_game;
    FakeDialogServices m_services;
};

} // namespace

// A scorer types a name, Enter, starts the next cell, thinks better of it (Esc) and presses Enter:
// the dialog closes as with OK and the name is kept.
TEST_F(LeaderGridDialogsXTierTest, EnterAfterEscapeInAGridPressesOk)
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
TEST_F(LeaderGridDialogsXTierTest, ALetterTypedOnTheGridOpensTheCurrentCell)
{
    for (const TGridDialog &dialog : Dialogs()) {
        SCOPED_TRACE(dialog.what);
        OnDialog(dialog, [&](QDialog &shown) {
            TypingOnTheGridStaysInTheRow(shown, 0, dialog.nameColumn, QStringLiteral("Вася"));
        });
        EXPECT_EQ(dialog.names(), (QStringList{QStringLiteral("Вася"), SecondItem}));
    }
}

// Enter through a team's row from its name: after the leader the captain's cell opens (the id
// is the program's own), and what is typed next is the captain, never the game's name.
TEST_F(LeaderGridDialogsXTierTest, EnterAfterTheLeaderGoesOnToTheCaptain)
{
    Leader::TFormLeaderMain &main = StartShown();
    const TRegColumns &columns = Leader::LeaderRegColumns();
    const int leader = columns.town + 1;
    TActiveModal<Leader::TFormLeaderRegTeams> registration([&](Leader::TFormLeaderRegTeams &form) {
        const TGrid grid = GridOf(form);
        ASSERT_TRUE(grid.editor->hasFocus());
        // Name and town as they are, a new leader.
        ASSERT_TRUE(XInput::Keys({QStringLiteral("Return"), QStringLiteral("Return")}));
        ASSERT_TRUE(Eventually([&] { return grid.table->currentColumn() == leader && grid.editor->hasFocus(); }));
        ASSERT_TRUE(XInput::Type(QStringLiteral("Сидоров")) && XInput::Keys({QStringLiteral("Return")}));
        EXPECT_TRUE(Eventually([&] { return grid.table->currentColumn() == columns.captain; }));
        EXPECT_TRUE(Eventually([&] { return grid.editor->isVisible() && grid.editor->hasFocus(); }))
            << "the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        ASSERT_TRUE(XInput::Type(QStringLiteral("Капитан")) && XInput::Keys({QStringLiteral("Return")}));
        ASSERT_TRUE(Eventually([&] { return grid.table->item(0, columns.captain)->text() == QStringLiteral("Капитан"); }));
        ASSERT_TRUE(XInput::Click(*form.OKButton));
        EXPECT_TRUE(Eventually([&] { return !form.isVisible(); }));
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+t")}));
    ASSERT_TRUE(Eventually([&] { return registration.Finished(); }));

    const TFLTeamData &team = LeaderTeamAt(main.Game(), 0);
    EXPECT_EQ(team.Leader, QStringLiteral("Сидоров"));
    EXPECT_EQ(team.Capt, QStringLiteral("Капитан"));
    EXPECT_EQ(main.Game().GetGameName(), QStringLiteral("Кубок лидеров"));
}

// Enter with the focus on "Отмена" in the result entry: the answer set is handed back as with OK.
TEST_F(LeaderGridDialogsXTierTest, EnterWithTheFocusOnCancelInTheResultEntryPressesOk)
{
    Leader::TFormLeaderMain &main = StartShown();
    TActiveModal<Leader::TFormData> entry([&](Leader::TFormData &form) {
        // The first team's first question of the first theme taken.
        ASSERT_TRUE(XInput::ClickAt(*form.Table->viewport(), GlyphCentre(*form.Table, QPoint(1, 1), 0)));
        ASSERT_TRUE(Eventually([&] { return form.Table->Cells().Answer(QPoint(1, 1)) == kAnswerRight; }));
        EnterOnCancelPressesOk(form);
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+e")}));
    ASSERT_TRUE(Eventually([&] { return entry.Finished(); }));
    EXPECT_EQ(LeaderTeamAt(main.Game(), 0).GetTeamTheme(0)->Quest[0], kAnswerRight);
}
