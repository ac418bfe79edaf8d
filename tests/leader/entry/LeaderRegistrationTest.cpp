// A leader game made from nothing in RavoLeader32's own window: New opens the registration, the
// teams with their leaders and the themes are typed in, answers are entered, the game is saved and
// read back.

#include "tests/leader/support/LeaderWindowFixture.h"

#include "core/formats/TByteStream.h"
#include "gui/registration/RegEditing.h"
#include "gui/registration/TRegGrid.h"
#include "leader/entry/TFormData.h"
#include "leader/entry/TFormLeaderRegTeams.h"
#include "leader/entry/TFormThemes.h"
#include "leader/shell/TLeaderActions.h"
#include "platform/StyleTable.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/TypeText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace Leader;

namespace {

// Clicks a cell of an entry grid whose first row is row 0.
void ClickCell(QTableWidget *table, int column, int row)
{
    // The click goes to the viewport, where a QTableWidget takes mouse input, at the centre of the
    // cell's rectangle, so the grid selects that cell as a mouse click would.
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// Types texts into the cells from the one clicked on, each committed with Tab.
void TypeRow(QWidget *editor, const QStringList &texts)
{
    // Each Tab commits the typed text and moves on one column, so the texts fill neighbouring
    // cells left to right: {"Альфа", "Тверь", "Иванов"} typed from column 1 lands in the team,
    // town and leader columns 1, 2 and 3.
    for (const QString &text : texts) {
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    }
}

// Ctrl+A selects the old game name so the typed one replaces it. Two teams go into rows 0 and 1
// from the team column. LeadersButton turns leaders on, AdvGlowButton1 opens the themes editor,
// and OK ends the registration.
void RegisterTeamsAndThemes(TFormLeaderRegTeams &reg)
{
    QTest::keyClick(reg.EnterGameName, Qt::Key_A, Qt::ControlModifier);
    TypeText(reg.EnterGameName, "Гонка");
    QTableWidget *teams = reg.Grid->Table;
    const QStringList rows[] = {{"Альфа", "Тверь", "Иванов"}, {"Бета", "Псков", "Петров"}};
    for (int row = 0; row < 2; ++row) {
        ClickCell(teams, 1, row);
        TypeRow(reg.Grid->EnterValue, rows[row]);
    }
    QTest::mouseClick(reg.LeadersButton, Qt::LeftButton);

    // The script has to be set before AdvGlowButton1 is clicked: the themes editor runs modally,
    // and the click returns only after the script has pressed OK.
    WhenModal<TFormThemes>([](TFormThemes &editor) {
        // Each theme row holds a name and then a coefficient; Спорт with 3 is checked after
        // registration.
        const QStringList themes[] = {{"Кино", "2"}, {"Спорт", "3"}};
        for (int row = 0; row < 2; ++row) {
            ClickCell(editor.Table, 1, row);
            TypeRow(editor.EnterValue, themes[row]);
        }
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(reg.AdvGlowButton1, Qt::LeftButton);
    QTest::mouseClick(reg.OKButton, Qt::LeftButton);
}

// The first team takes the first question of the first theme; its leader misses the whole second.
void EnterAnswers(TFormData &entry)
{
    // Third 0 sets a right answer in column 1, row 1, the team's first question of the first theme
    // (read back as "+0000"). After ChooseLeader, third 1 (a wrong answer) at column 2, row 6 sets
    // all five of the leader's answers in the second theme, which the check of "-----" below bears
    // out.
    ClickThird(*entry.Table, QPoint(1, 1), 0);
    QTest::mouseClick(entry.ChooseLeader, Qt::LeftButton);
    ClickThird(*entry.Table, QPoint(2, 6), 1);
    QTest::mouseClick(entry.OKButton, Qt::LeftButton);
}

} // namespace

using LeaderRegistrationTest = LeaderWindowFixture;

// New opens the registration modally. The script fills it and records ResultIsOK. The window must
// then show three tabs and allow result entry.
TEST_F(LeaderRegistrationTest, NewGameRegisteredWithLeadersShowsThreeTabsAndReadsBackEqual)
{
    TFormLeaderMain &window = Start();
    window.show();
    bool registered = false;
    WhenModal<TFormLeaderRegTeams>([&registered](TFormLeaderRegTeams &reg) {
        RegisterTeamsAndThemes(reg);
        registered = reg.ResultIsOK;
    });
    // trigger returns only after the modal registration closes, so registered is already set by
    // the next check.
    window.Actions().ActNew->trigger();
    ASSERT_TRUE(registered);
    EXPECT_EQ(window.TabMode().count(), 3);
    EXPECT_TRUE(window.Actions().ActFillData->isEnabled());

    // Index 1 is the second row, Бета, whose leader is Петров; theme index 1 is Спорт with
    // coefficient 3.
    const TFLGameData &game = window.Game();
    EXPECT_EQ(game.GetGameName(), "Гонка");
    ASSERT_EQ(game.GetQTAll(), 2);
    EXPECT_EQ(LeaderTeamAt(game, 1).Leader, "Петров");
    ASSERT_EQ(game.GetThemeCount(), 2);
    EXPECT_EQ(game.GetThemeByIndex(1)->Name, "Спорт");
    EXPECT_EQ(game.GetThemeByIndex(1)->Coeff, 3);

    WhenModal<TFormData>(EnterAnswers);
    window.Actions().ActFillData->trigger();
    EXPECT_EQ(LeaderTeamAt(window.Game(), 0).GetTeamTheme(0)->GetString(), "+0000");
    EXPECT_EQ(LeaderTeamAt(window.Game(), 0).GetLeaderTheme(1)->GetString(), "-----");

    // m_chooser answers the next file dialog with path, once for Save As and once for Open. The
    // game's byte stream taken right after saving is compared with the one read back, so any field
    // the file loses shows up as a difference.
    const QString path = TmpFile("race.cgkl");
    m_chooser.Choose(path);
    window.Actions().ActSaveAsFile->trigger();
    const QString saved = window.Game().GetByteStream()->GetString();
    m_chooser.Choose(path);
    window.Actions().ActOpenFile->trigger();
    // The prompter records every question the window asks; opening a game that was just saved must
    // ask none.
    EXPECT_TRUE(m_prompter.questions.isEmpty()) << "the saved game asks nothing";
    EXPECT_EQ(window.Game().GetByteStream()->GetString(), saved);
    EXPECT_TRUE(window.Game().IsLeaderOn());
    EXPECT_EQ(window.TabMode().count(), 3);
}

// The style from ApplyStyle(13) is set on the main window. The two dialogs are then built
// directly, without running them, with the styled window as owner. Every label and group box must
// keep a contrast ratio of at least 4.5 between its text colour and the dialog's window colour.
TEST_F(LeaderRegistrationTest, CaptionsAndLabelsReadOnTheDarkestStyle)
{
    TFormLeaderMain &window = Start();
    window.ApplyStyle(13);
    TFormLeaderRegTeams registration(&window, window.Services(), window.Suggestions());
    TFormThemes themes(&registration, window.Dialogs());
    for (QWidget *dialog : {static_cast<QWidget *>(&registration), static_cast<QWidget *>(&themes)}) {
        dialog->show();
        const QColor back = dialog->palette().color(QPalette::Window);
        QList<QWidget *> texts;
        for (QWidget *text : dialog->findChildren<QLabel *>())
            texts.append(text);
        for (QWidget *text : dialog->findChildren<QGroupBox *>())
            texts.append(text);
        // Without this the loop below would pass with nothing checked if a dialog had neither
        // labels nor group boxes.
        ASSERT_FALSE(texts.isEmpty());
        for (QWidget *text : texts)
            EXPECT_GE(RavoPlatform::ContrastRatio(text->palette().color(text->foregroundRole()), back), 4.5)
                << dialog->objectName().toStdString() << " " << text->property("text").toString().toStdString()
                << text->property("title").toString().toStdString();
    }
}
