// Ravo32's windows on a real X server with a window manager: keys as X delivers them, focus as
// the window manager gives it.
#include "gui/frame/TKeypadNamesMenu.h"
#include "gui/registration/TRegGrid.h"
#include "platform/UrlOpener.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/entry/TDigForm.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TResultsGrid.h"
#include "ravo/shell/TRibbon.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/FakeLauncher.h"
#include "tests/support/core/TestGames.h"
#include "tests/xtier/ActiveModal.h"
#include "tests/xtier/DialogKeys.h"
#include "tests/xtier/XInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace Ravo;

namespace {

class RavoXTierTest : public MainWindowFixture
{
protected:
    // The main window with its entry commands, shown and given the focus by the window manager.
    TFormMain &StartShown()
    {
        TFormMain &window = Start();
        BindEntryCommands(window);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, XInput::WaitMs));
        return window;
    }
};

using DialogKeys::Eventually;

// Clicks the dialog's button and waits until the dialog has gone.
void ClickAway(QDialog &dialog, const QPushButton &button)
{
    ASSERT_TRUE(XInput::Click(button));
    EXPECT_TRUE(Eventually([&dialog] { return !dialog.isVisible(); })) << button.text().toStdString();
}

QStringList Repeated(const QString &key, int times)
{
    QStringList keys;
    for (int i = 0; i < times; ++i)
        keys << key;
    return keys;
}

// 23 teams over 12 questions; the first team took questions 1 to 5.
std::unique_ptr<TWWWGameData> TwentyThreeTeams()
{
    QStringList rows{"111110000000"};
    for (int t = 1; t < 23; ++t)
        rows << "000000000000";
    return MakeGame({12}, rows);
}

} // namespace

// A new game typed on the keyboard from start to end: Ctrl+N, each team's name and town with
// Enter through the remaining cells of its row, the question count, OK. The count then covers
// every question of the new game, not the first alone.
TEST_F(RavoXTierTest, ANewGameTypedOnTheKeyboardCountsEveryQuestion)
{
    TFormMain &main = StartShown();
    TActiveModal<TFormRegTeams> registration([&](TFormRegTeams &form) {
        const QStringList teams[] = {{QStringLiteral("Альфа"), QStringLiteral("Москва")},
                                     {QStringLiteral("Бета"), QStringLiteral("Казань")}};
        for (const QStringList &team : teams) {
            // Enter moves on from the name to the town, then through ID, captain, coach and the
            // official mark to the next row's name.
            ASSERT_TRUE(XInput::Type(team[0]) && XInput::Keys({QStringLiteral("Return")}));
            ASSERT_TRUE(XInput::Type(team[1]) && XInput::Keys(Repeated(QStringLiteral("Return"), 5)));
        }
        ASSERT_TRUE(Eventually([&] { return form.Grid->SelRow == 3 && form.Grid->SelCol == 1; }));
        ASSERT_TRUE(XInput::Click(*form.EnterQQ));
        ASSERT_TRUE(Eventually([&] { return form.EnterQQ->hasFocus(); }));
        ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+a")}) && XInput::Type(QStringLiteral("10")));
        ASSERT_TRUE(Eventually([&] { return form.EnterQQ->text() == QLatin1String("10"); }));
        ClickAway(form, *form.OKButton);
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+n")}));
    ASSERT_TRUE(Eventually([&] { return registration.Finished(); }));

    ASSERT_EQ(main.Game().GetQTAll(), 2);
    EXPECT_EQ(main.Game().GetTeamDataAll(0)->Team, QStringLiteral("Альфа"));
    EXPECT_EQ(main.Game().GetTeamDataAll(1)->Town, QStringLiteral("Казань"));
    EXPECT_EQ(main.Game().GetQQ(), 10);
    EXPECT_EQ(main.Ribbon().EnterQ->value(), 10);
    EXPECT_EQ(main.Document().LastQuestion(), 10);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
}

// Digit entry from the keypad: the team's number and the keypad's Enter (or the main Enter) mark
// the question for that team and leave the window open for the next; OK hands every mark back.
TEST_F(RavoXTierTest, DigitEntryTakesKeypadDigitsAndKeypadEnter)
{
    TFormMain &main = StartShown();
    main.Document().OpenGame(TwentyThreeTeams(), {.comment = QStringLiteral("Старт")});
    const int steps = main.History().GetStepCount();
    TActiveModal<TDigForm> entry([&](TDigForm &form) {
        // It opens at question 6, after the last one taken.
        ASSERT_EQ(form.EnterQ->text(), QStringLiteral("6"));
        const struct
        {
            QStringList keys;
            int team;
        } entries[] = {
            {{QStringLiteral("KP_2"), QStringLiteral("KP_3"), QStringLiteral("KP_Enter")}, 23},
            {{QStringLiteral("KP_7"), QStringLiteral("Return")}, 7},
        };
        for (const auto &entry : entries) {
            ASSERT_TRUE(XInput::Keys(entry.keys));
            const TWWWTeamData *team = form.Data().WWWTeam(quint16(entry.team - 1));
            EXPECT_TRUE(Eventually([team] { return team->GetQuest(5); })) << "team " << entry.team;
            EXPECT_EQ(form.EnterT->text(), QString::number(entry.team));
            EXPECT_TRUE(form.isVisible());
        }
        ClickAway(form, *form.OKButton);
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+d")}));
    ASSERT_TRUE(Eventually([&] { return entry.Finished(); }));

    EXPECT_EQ(main.Game().QuestTeams(5), 2);
    EXPECT_TRUE(main.Game().WWWTeam(22)->GetQuest(5));
    EXPECT_TRUE(main.Game().WWWTeam(6)->GetQuest(5));
    EXPECT_EQ(main.History().GetStepCount(), steps + 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
}

// The keypad's +, − and * in digit entry take, clear and invert the whole line of the page: the
// question for every team on the first page, every question for the team on the second; their
// characters never reach the field.
TEST_F(RavoXTierTest, DigitEntryKeypadKeysActOnTheWholeLine)
{
    TFormMain &main = StartShown();
    main.Document().OpenGame(TwentyThreeTeams(), {.comment = QStringLiteral("Старт")});
    TActiveModal<TDigForm> entry([&](TDigForm &form) {
        const struct
        {
            const char *key;
            int question6Takers;
            int firstTeamTaken;
        } presses[] = {{"KP_Add", 23, 6}, {"KP_Multiply", 0, 5}, {"KP_Add", 23, 6}, {"KP_Subtract", 0, 5}};
        for (const auto &press : presses) {
            ASSERT_TRUE(XInput::Keys({QLatin1String(press.key)}));
            EXPECT_TRUE(Eventually([&] { return form.Data().QuestTeams(5) == press.question6Takers; })) << press.key;
            EXPECT_EQ(form.Data().TeamQuestByNTeam(1), press.firstTeamTaken) << press.key;
            EXPECT_EQ(form.EnterT->text(), QStringLiteral("1")) << press.key;
        }
        // The second page: team 2's questions, from its question field.
        ASSERT_TRUE(XInput::ClickAt(*form.Pages->tabBar(), form.Pages->tabBar()->tabRect(1).center()));
        ASSERT_TRUE(Eventually([&] { return form.CurrentPage() == DigitRules::TPage::Teams; }));
        ASSERT_TRUE(XInput::Click(*form.EnterT) && XInput::Keys({QStringLiteral("ctrl+a"), QStringLiteral("KP_2"),
                                                                 QStringLiteral("KP_Enter")}));
        ASSERT_TRUE(Eventually([&] { return form.CT == 2; }));
        ASSERT_TRUE(XInput::Click(*form.EnterQ) && XInput::Keys({QStringLiteral("KP_Add")}));
        EXPECT_TRUE(Eventually([&] { return form.Data().TeamQuestByNTeam(2) == 12; }));
        EXPECT_EQ(form.Data().QuestTeams(5), 1);
        EXPECT_FALSE(form.EnterQ->text().contains(QLatin1Char('+')));
        ClickAway(form, *form.OKButton);
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+d")}));
    ASSERT_TRUE(Eventually([&] { return entry.Finished(); }));
    EXPECT_EQ(main.Game().QuestTeams(0), 2);
}

// Each entry window opens with the focus where a scorer starts typing, and gives it back to the
// main window when it closes.
TEST_F(RavoXTierTest, EntryWindowsOpenWithTheFocusWhereTypingStarts)
{
    TFormMain &main = StartShown();
    main.Document().OpenGame(TwentyThreeTeams(), {.comment = QStringLiteral("Старт")});
    // Registration: the first team's name.
    TActiveModal<TFormRegTeams> registration([&](TFormRegTeams &form) {
        EXPECT_EQ(QApplication::focusWidget(), form.Grid->EnterValue);
        EXPECT_EQ(form.Grid->SelCol, 1);
        EXPECT_EQ(form.Grid->SelRow, 1);
        ClickAway(form, *form.CancelButton);
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+t")}));
    ASSERT_TRUE(Eventually([&] { return registration.Finished(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));

    // Digit entry: the team number, selected, so that typing replaces it; Esc drops what was
    // marked.
    const int steps = main.History().GetStepCount();
    TActiveModal<TDigForm> entry([&](TDigForm &form) {
        EXPECT_EQ(QApplication::focusWidget(), form.EnterT);
        EXPECT_EQ(form.EnterT->selectedText(), form.EnterT->text());
        ASSERT_TRUE(XInput::Keys({QStringLiteral("KP_9"), QStringLiteral("KP_Enter")}));
        EXPECT_TRUE(Eventually([&] { return form.Data().QuestTeams(5) == 1; }));
        ASSERT_TRUE(XInput::Keys({QStringLiteral("Escape")}));
        EXPECT_TRUE(Eventually([&] { return !form.isVisible(); }));
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+d")}));
    ASSERT_TRUE(Eventually([&] { return entry.Finished(); }));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, XInput::WaitMs));
    EXPECT_EQ(main.Game().QuestTeams(5), 0);
    EXPECT_EQ(main.History().GetStepCount(), steps);
}

// The keypad's +, − and * over the main grid act on the question under the pointer, though X
// hands them to no keypad shortcut.
TEST_F(RavoXTierTest, KeypadKeysActOnTheQuestionUnderThePointer)
{
    TFormMain &main = StartShown();
    main.Document().OpenGame(MakeGame({2}, {"10", "01", "00"}), {.comment = QStringLiteral("Старт")});
    auto *grid = qobject_cast<TResultsGrid *>(main.centralWidget());
    ASSERT_NE(grid, nullptr);
    const QPoint header(grid->Cells().FixedCols() + 1, 0);
    ASSERT_TRUE(XInput::MoveTo(*grid->viewport(), grid->CellRect(header).center()));
    ASSERT_TRUE(Eventually([&] { return grid->m_cur_cell == header; }));
    const struct
    {
        const char *key;
        const char *after;
    } presses[] = {{"KP_Add", "111"}, {"KP_Subtract", "000"}, {"KP_Multiply", "111"}};
    for (const auto &press : presses) {
        ASSERT_TRUE(XInput::Keys({QLatin1String(press.key)}));
        EXPECT_TRUE(Eventually([&] { return QuestionColumn(main.Game(), 1) == QLatin1String(press.after); }))
            << press.key;
    }
    EXPECT_EQ(QuestionColumn(main.Game(), 0), QStringLiteral("100"));
}

// Enter in registration's own fields, the question count among them, finishes the registration as
// OK does.
TEST_F(RavoXTierTest, EnterInARegistrationFieldPressesOk)
{
    TFormMain &main = StartShown();
    main.Document().OpenGame(TwentyThreeTeams(), {.comment = QStringLiteral("Старт")});
    TActiveModal<TFormRegTeams> registration([&](TFormRegTeams &form) {
        ASSERT_TRUE(XInput::Click(*form.EnterQQ));
        ASSERT_TRUE(Eventually([&] { return form.EnterQQ->hasFocus(); }));
        ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+a")}) && XInput::Type(QStringLiteral("15")));
        ASSERT_TRUE(Eventually([&] { return form.EnterQQ->text() == QLatin1String("15"); }));
        ASSERT_TRUE(XInput::Keys({QStringLiteral("Return")}));
        EXPECT_TRUE(Eventually([&] { return !form.isVisible(); }));
        EXPECT_TRUE(form.ResultIsOK);
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("ctrl+t")}));
    ASSERT_TRUE(Eventually([&] { return registration.Finished(); }));
    EXPECT_EQ(main.Game().GetQQ(), 15);
}

// The grid's context menu names the keypad keys of its commands as the keys are labelled.
TEST_F(RavoXTierTest, TheGridMenuNamesTheKeypadKeysReadably)
{
    TFormMain &main = StartShown();
    main.Document().OpenGame(MakeGame({2}, {"10", "01"}), {.comment = QStringLiteral("Старт")});
    auto *grid = qobject_cast<TResultsGrid *>(main.centralWidget());
    ASSERT_NE(grid, nullptr);
    const QPoint cell(grid->Cells().FixedCols() + 1, grid->Cells().FixedRows());
    ASSERT_TRUE(XInput::ClickAt(*grid->viewport(), grid->CellRect(cell).center(), 3));
    TKeypadNamesMenu &menu = *main.Ribbon().GridPopupMenu;
    ASSERT_TRUE(Eventually([&] { return menu.isVisible(); }));
    const TMainActions &a = main.Actions();
    EXPECT_EQ(menu.ShownText(a.ActAllPlus), QStringLiteral("\"Взяли все\"\tNum +"));
    EXPECT_EQ(menu.ShownText(a.ActAllMinus), QStringLiteral("\"Гроб\"\tNum -"));
    EXPECT_EQ(menu.ShownText(a.ActInverse), QStringLiteral("Инверсия\tNum *"));
    ASSERT_TRUE(XInput::Keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(Eventually([&] { return !menu.isVisible(); }));
}

// F1 where the desktop's launcher finds no program for the help page: a box says so and names
// the page's file.
TEST_F(RavoXTierTest, HelpWithoutABrowserSaysSoAndWhereThePageIs)
{
    const QString page = m_tmp.filePath(QStringLiteral("bin/help/main.html"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(page).path()));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const TFakeLauncher launcher(3);
    RavoPlatform::TDesktopUrlOpener opener;
    m_openerOverride = &opener;
    m_realDialogs = true;
    StartShown();
    QString text;
    TActiveModal<QMessageBox> box([&](QMessageBox &shown) {
        text = shown.text();
        ClickAway(shown, *qobject_cast<QPushButton *>(shown.button(QMessageBox::Ok)));
    });
    ASSERT_TRUE(XInput::Keys({QStringLiteral("F1")}));
    ASSERT_TRUE(Eventually([&] { return box.Finished(); }));
    EXPECT_EQ(launcher.Handed(), page);
    EXPECT_TRUE(text.contains(page)) << text.toStdString();
}
