/*
 * Checks TFormLeaderRegTeams, the team registration of a leader game, shown non-modally over
 * FakeLeaderServices; RegFixture rebuilds the services' game in SetUp. The dialog edits its own
 * copy, Data(). Only OK, after every check passes, commits that copy as the one step "Регистрация
 * команд". Cancel, Esc and refused checks leave the services' game unchanged. Grid points are
 * (column, row) with team rows counted from 1; the columns seen here are 1 team, 2 town, 3 leader,
 * 4 id, 5 captain, 6 trainer and 7 group.
 */
#include "leader/entry/TFormLeaderRegTeams.h"

#include "gui/dialogs/TFormGroups.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/registration/RegEditing.h"
#include "gui/registration/TRegGrid.h"
#include "leader/entry/TFormThemes.h"
#include "tests/leader/support/FakeLeaderServices.h"
#include "tests/support/core/LoopbackHttpServer.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"
#include "tests/support/gui/TypeText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Leader;

namespace {

// The dialog shown (not modally) over a stand-in main window whose game has the themes Кино and
// Спорт and the official teams Альфа and Бета (towns "Альфа town", "Бета town"), played with
// leaders.
class RegFixture : public ::testing::Test
{
protected:
    // The table-driven test also calls SetUp at the start of each case, so every case spoils the
    // same fresh game.
    void SetUp() override
    {
        m_services.RealBoxes = true;
        // Each team gives its own answers per theme, then its leader's answers per theme, then the
        // leader's name; Спорт has coefficient 2.
        m_services.SetGame(MakeLeaderGame({{"Кино"}, {"Спорт", 2, true}},
                                         {{"Альфа", {"++000", "0-000"}, {"+0000", "00+00"}, "Иванов"},
                                          {"Бета", {"00000", "0000+"}, {"-0000", "00000"}, "Петров"}}));
        m_services.EditGame([&](auto &game) { game.SetLeaderOn(true); });
    }

    TFormLeaderRegTeams &Show()
    {
        // Assigning a new form destroys the one from an earlier call, so each case works on a
        // freshly built dialog.
        m_form = std::make_unique<TFormLeaderRegTeams>(nullptr, m_services, m_services.Suggest);
        m_form->show();
        // Making the form the active window lets keyboard focus land in its editors, which the
        // focus check in the leader column test relies on.
        QApplication::setActiveWindow(m_form.get());
        return *m_form;
    }

    // Types into the cell's editor and commits with Enter.
    void Type(QPoint cell, const QString &text)
    {
        m_form->Grid->OpenCell(cell);
        // Selecting the cell's text first makes the typing replace what the cell held rather than
        // add to it.
        m_form->Grid->EnterValue->selectAll();
        TypeText(m_form->Grid->EnterValue, text);
        QTest::keyClick(m_form->Grid->EnterValue, Qt::Key_Return);
    }

    QPoint Selected() const { return QPoint(m_form->Grid->SelCol, m_form->Grid->SelRow); }
    // row counts teams from 1 as the grid points do, while the QTableWidget rows start at 0.
    QString Cell(int column, int row) const { return m_form->Grid->Table->item(row - 1, column)->text(); }

    FakeLeaderServices m_services;
    std::unique_ptr<TFormLeaderRegTeams> m_form;
};

TTeamData &Team(TFLGameData &game, int row)
{
    return *game.GetTeamDataAll(quint16(row - 1));
}

} // namespace

TEST_F(RegFixture, OkRefusesInTheOrderOfItsChecksAndPointsAtTheCell)
{
    const QPoint none(-1, -1);
    // Each case spoils only what its own check needs and passes all the earlier checks. The
    // expected message therefore also fixes the order of the checks: with neither teams nor
    // themes, the team message wins.
    const struct
    {
        const char *defect;
        std::function<void(TFLGameData &)> spoil;
        QString message;
        QPoint cell;
    } cases[] = {
        {"no team, no theme",
         [](TFLGameData &g) {
             // Higher indices are removed first, so the lower ones stay valid while removing.
             g.RemoveTeam(1);
             g.RemoveTeam(0);
             g.RemoveTheme(1);
             g.RemoveTheme(0);
         },
         "Не зарегистрировано ни одной команды.", none},
        {"a blank name", [](TFLGameData &g) { Team(g, 2).Team = "  "; }, "Не указано название команды в строке 2",
         QPoint(1, 2)},
        {"no town", [](TFLGameData &g) { Team(g, 1).Town.clear(); }, "Не указан город команды в строке 1",
         QPoint(2, 1)},
        {"one team twice, the letter case aside",
         [](TFLGameData &g) {
             // Case and the town's case are both changed, yet the pair must still count as a
             // duplicate of row 1.
             Team(g, 2).Team = "альфа";
             Team(g, 2).Town = "АЛЬФА TOWN";
         },
         "Совпадают названия и города команд в строках 1, 2", QPoint(1, 1)},
        {"one id twice",
         [](TFLGameData &g) {
             Team(g, 1).m_id = "7";
             Team(g, 2).m_id = "7";
         },
         "Совпадают ID команд в строках 1, 2", QPoint(4, 1)},
        {"a team without its group",
         [](TFLGameData &g) {
             // Only Альфа is put into the new group; after RebuildGroupTeams, Бета in row 2 has
             // none, and the cursor goes to its group cell (7, 2).
             g.AddGroup(std::make_unique<TGroupData>("Высшая"));
             Team(g, 1).SetGroup(g.GetGroup(0));
             g.RebuildGroupTeams();
         },
         "Команда \"Бета\" не отнесена ни к одной группе.", QPoint(7, 2)},
        {"no official team",
         [](TFLGameData &g) {
             Team(g, 1).Official = false;
             Team(g, 2).Official = false;
         },
         "Нет ни одной официальной команды.", none},
        {"no theme, all else right",
         [](TFLGameData &g) {
             g.RemoveTheme(1);
             g.RemoveTheme(0);
         },
         "В игре нет ни одной темы.", none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.defect);
        SetUp();
        m_services.EditGame(c.spoil);
        TFormLeaderRegTeams &form = Show();
        QStringList texts;
        // Set before the click: each message box that opens has its text added to texts and is
        // answered with Ok.
        PressInMessageBox(QMessageBox::Ok, &texts);
        form.OKButton->click();
        EXPECT_EQ(texts, QStringList{c.message});
        EXPECT_FALSE(form.ResultIsOK);
        EXPECT_TRUE(m_services.Commits().isEmpty());
        EXPECT_TRUE(form.isVisible());
        // Refusals that concern no single row select no cell.
        if (c.cell == none)
            continue;
        EXPECT_EQ(Selected(), c.cell);
        // Of the cells pointed at, only the team and town columns open the text editor; the id
        // column 4 and the group column 7 do not.
        EXPECT_EQ(form.Grid->EnterValue->isVisible(), c.cell.x() <= 2) << "the id cell opens no editor";
    }
}

TEST_F(RegFixture, TheCopyIsTakenOnceSoMessagesAndTheEditorsKeepTheEdits)
{
    // With no theme left, the first OK is refused only at the last check, after the team name has
    // been typed into the dialog's copy.
    m_services.EditGame([&](auto &game) { game.RemoveTheme(1); });
    m_services.EditGame([&](auto &game) { game.RemoveTheme(0); });
    TFormLeaderRegTeams &form = Show();
    Type(QPoint(1, 1), "Знатоки");
    QStringList texts;
    PressInMessageBox(QMessageBox::Ok, &texts);
    form.OKButton->click();
    ASSERT_EQ(texts, QStringList{"В игре нет ни одной темы."});

    // The script has to be in place before GroupsButton is clicked, because the groups editor runs
    // modally.
    WhenModal<TFormGroups>([](TFormGroups &editor) {
        editor.OpenCell(1, 0);
        TypeText(editor.EnterValue, "Высшая");
        QTest::keyClick(editor.EnterValue, Qt::Key_Return);
        editor.OKButton->click();
    });
    form.GroupsButton->click();
    WhenModal<TFormThemes>([](TFormThemes &editor) {
        editor.OpenCell(1, 0);
        TypeText(editor.EnterValue, "Музыка");
        QTest::keyClick(editor.EnterValue, Qt::Key_Return);
        editor.OKButton->click();
    });
    // The themes editor opened here works on the same copy, so the name typed earlier and the new
    // group must both survive it.
    form.AdvGlowButton1->click();
    EXPECT_EQ(form.Data()->GetTeamDataAll(0)->Team, "Знатоки");
    EXPECT_EQ(form.Data()->GetGroupsCount(), 1);
    EXPECT_EQ(form.Data()->GetThemeCount(), 1);
    EXPECT_EQ(m_services.Game().GetTeamDataAll(0)->Team, "Альфа") << "only OK commits";

    // With Высшая the only group, Return in each row's choice list puts the team into it, as the
    // second team's group after OK shows.
    for (int row : {1, 2}) {
        form.Grid->OpenCell(QPoint(7, row));
        QTest::keyClick(form.Grid->ChooseValue, Qt::Key_Return);
    }
    form.EnterCity->setText("Тверь");
    form.OKButton->click();
    EXPECT_TRUE(form.ResultIsOK);
    EXPECT_EQ(m_services.Commits(), QStringList{"Регистрация команд"});
    const TFLGameData &game = m_services.Game();
    EXPECT_EQ(game.GetTeamDataAll(0)->Team, "Знатоки");
    EXPECT_EQ(game.GetThemeByIndex(0)->Name, "Музыка");
    EXPECT_EQ(game.GetTeamDataAll(1)->GetGroup()->GetName(), "Высшая");
    EXPECT_EQ(game.GetGameCity(), "Тверь");
    // The committed registration is also stored in the suggestions: the renamed first row keeps
    // its town, so Знатоки maps to "Альфа town".
    EXPECT_EQ(m_services.Suggest.FindTeamTown("Знатоки"), "Альфа town");
}

TEST_F(RegFixture, TheLeaderColumnTakesTextsWithoutCompletionAndTheIdColumnOpensNoEditor)
{
    // A stored team whose town, id, captain and trainer are offered when its name is typed.
    m_services.Suggest.AddTeam("Гамма", "Орёл", "Иваненко", "Сидоров", "31");
    TFormLeaderRegTeams &form = Show();
    // Nine columns with leaders on, and the leader column already shows Альфа's leader.
    EXPECT_EQ(form.Grid->Table->columnCount(), 9);
    EXPECT_TRUE(form.LeadersButton->isChecked());
    EXPECT_EQ(Cell(3, 1), "Иванов");

    // Row 3 is a new row below the two teams. After Enter the town editor is already filled with
    // the stored town.
    Type(QPoint(1, 3), "Гамма");
    EXPECT_EQ(form.Grid->EnterValue->text(), "Орёл") << "the town comes from the stored team";
    QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
    EXPECT_EQ(Cell(4, 3), "31") << "the stored id follows the town";
    EXPECT_EQ(Selected(), QPoint(3, 3));
    TypeText(form.Grid->EnterValue, "Ив");
    EXPECT_EQ(form.Grid->EnterValue->text(), "Ив") << "leaders are not completed";
    QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
    // From the leader column, Enter skips the id column 4 and opens the captain column 5, keeping
    // the editor and its focus.
    EXPECT_EQ(Selected(), QPoint(5, 3)) << "Enter passes over the id, which takes no typing";
    EXPECT_TRUE(form.Grid->EnterValue->isVisible());
    EXPECT_TRUE(form.Grid->EnterValue->hasFocus()) << "the next keys go into the captain, not into another field";

    form.Grid->OpenCell(QPoint(5, 3));
    EXPECT_EQ(form.Grid->EnterValue->text(), "Иваненко") << "the stored captain fills the empty cell";
    QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
    // The trainer column completes from the stored team, unlike the leader column: "Си" becomes
    // "Сидоров".
    TypeText(form.Grid->EnterValue, "Си");
    EXPECT_EQ(form.Grid->EnterValue->text(), "Сидоров");
    QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
    // With no groups, the group column 7 is skipped and the cursor goes to column 8.
    EXPECT_EQ(Selected(), QPoint(8, 3)) << "no groups: the group column is passed over";

    const TFLTeamData &added = LeaderTeamAt(*form.Data(), 2);
    EXPECT_EQ(QStringList({added.Team, added.Town, added.Leader, added.m_id, added.Capt, added.Trainer}),
              QStringList({"Гамма", "Орёл", "Ив", "31", "Иваненко", "Сидоров"}));
    // The new row gets one answer string for each of the game's two themes.
    EXPECT_EQ(added.GetThemesCount(), 2) << "a new team answers every theme";
}

TEST_F(RegFixture, TheLeadersSwitchOffKeepsTheLeaderAnswers)
{
    TFormLeaderRegTeams &form = Show();
    // This click switches leaders off. The committed game stops using leaders but keeps the leader
    // answers as they were, such as Альфа's "00+00".
    form.LeadersButton->click();
    form.OKButton->click();
    ASSERT_TRUE(form.ResultIsOK);
    EXPECT_FALSE(m_services.Game().IsLeaderOn());
    EXPECT_EQ(LeaderTeamAt(m_services.Game(), 0).GetLeaderTheme(1)->GetString(), "00+00");
}

TEST_F(RegFixture, TheLookupOnTheLoopbackServiceFillsTheIdColumn)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.Start());
    TKelSettings &settings = m_services.Settings();
    settings.SetStrParameter(RavoKeys::TeamIdLookupUrl, server.Url("/ids"));
    LoopbackHttpServer::Reply reply;
    // Replies are queued in the order they are asked for. The first answers the lookup for all
    // rows, and the second answers the lookup for the one selected row. Each line reads
    // id;team;town.
    reply.body = "501;Альфа;Альфа town\r\n502;Бета;Бета town\r\n";
    server.QueueReply(reply);
    reply.body = "777;Бета;Бета town\r\n";
    server.QueueReply(reply);

    TFormLeaderRegTeams &form = Show();
    form.UpdateAllIdButton->click();
    EXPECT_EQ(QStringList({Cell(4, 1), Cell(4, 2)}), QStringList({"501", "502"}));
    form.Grid->OpenCell(QPoint(1, 2));
    // With row 2 selected, only that row takes the new id 777; row 1 keeps 501.
    form.UpdateIdButton->click();
    EXPECT_EQ(QStringList({Cell(4, 1), Cell(4, 2)}), QStringList({"501", "777"}));
    // The ids filled by the lookup stay in the dialog's copy; the services' game still has the
    // empty id it started with.
    EXPECT_EQ(m_services.Game().GetTeamDataAll(0)->m_id, "") << "only OK commits";
}

TEST_F(RegFixture, CancelAndEscLeaveTheMainWindowsGame)
{
    TFormLeaderRegTeams &form = Show();
    Type(QPoint(1, 1), "Знатоки");
    form.LeadersButton->click();
    // Esc goes to the cell editors, so the dialog stays open; only Cancel closes it, discarding
    // both the typed name and the switched-off leaders.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible()) << "Esc belongs to the cell editors";
    form.CancelButton->click();
    EXPECT_FALSE(form.ResultIsOK);
    EXPECT_TRUE(m_services.Commits().isEmpty());
    EXPECT_EQ(m_services.Game().GetTeamDataAll(0)->Team, "Альфа");
    EXPECT_TRUE(m_services.Game().IsLeaderOn());
}
