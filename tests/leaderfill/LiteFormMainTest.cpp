/*
 * Drives the lite leader-fill window through a fixture that starts it under its own program name,
 * then checks what it offers, how it opens games, how it ranks teams and what it stores. m_chooser
 * gives the path that the next open command receives, and m_prompter collects the messages the
 * window shows. WhenModal scripts a dialog before the action that opens it. Places reads the
 * results grid back as text, so a test can compare the whole standing at once after opening,
 * entering a result, undoing and redoing. The settings test reads the config folder only after
 * Close returns true, so it sees what closing left there.
 */
#include "leaderfill/TFormLeaderFill.h"
#include "core/document/TUndoRedo.h"
#include "core/xml/K_XMLNode.h"
#include "core/xml/K_XMLParser.h"
#include "leader/entry/TFormData.h"
#include "leader/shell/TLeaderActions.h"
#include "leader/shell/TLeaderRibbon.h"
#include "tests/leader/support/FillDataClicks.h"
#include "tests/leader/support/LeaderWindowFixture.h"
#include "tests/support/gui/ModalScript.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

using Leader::TFillDataGrid;

namespace {

class TLiteFormMainTest : public LeaderWindowFixture
{
protected:
    // The program name RavoLeaderFill32 also names the folder that ConfigFolder resolves in the
    // first test.
    LeaderFill::TFormLeaderFill &StartLite() { return StartAs<LeaderFill::TFormLeaderFill>(QStringLiteral("RavoLeaderFill32")); }

    // The place and score texts of the grid's rows, top to bottom, as "name place".
    QStringList Places() const
    {
        const Leader::TLeaderResultsCells &layout = m_window->Table().Cells();
        QStringList rows;
        // Rows start at 1, so the grid's first row is left out; for six teams the list holds six
        // entries such as "Альфа 6".
        for (int row = 1; row < layout.RowCount(); ++row)
            rows << layout.CellText(QPoint(1, row)) + u' ' + layout.CellText(QPoint(layout.FixedCols() - 2, row));
        return rows;
    }
};

// Keeps the list order, so comparing the result also checks the order of the actions.
QStringList Names(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions)
        names << action->objectName();
    return names;
}

} // namespace

TEST_F(TLiteFormMainTest, OffersOnlyItsOwnCommandsAndKeepsItsNineSettingsInItsOwnFolder)
{
    LeaderFill::TFormLeaderFill &window = StartLite();
    window.FormShow();
    // m_splashes counts splash screens shown by the fixture; FormShow must show exactly one.
    EXPECT_EQ(m_splashes, 1);
    EXPECT_EQ(window.windowTitle(), "Ravo Лидер LITE");
    EXPECT_FALSE(window.PanelText(3).isEmpty());
    EXPECT_TRUE(window.PanelText(4).isEmpty()); // no clock
    const QStringList own{"ActOpenFile", "ActSaveFile", "ActSaveAsFile", "ActFillData",    "ActUndo",
                          "ActRedo",     "ActOfficialOnly", "ActOutNTeam", "ActOutTeam",  "ActOutTown",
                          "ActOutCapt",  "ActOutCoach", "ActOutPlace",   "ActOutScore",    "ActWideHilight",
                          "ActAbout",    "ActHelp",     "ActExit"};
    // These are the actions added to the window itself, and they must match own exactly and in
    // this order.
    EXPECT_EQ(Names(window.actions()), own);
    // The other commands are on no bar or menu, so their keys reach nothing.
    for (QAction *action : window.Actions().All()) {
        if (!own.contains(action->objectName())) {
            EXPECT_TRUE(action->associatedObjects().isEmpty()) << action->objectName().toStdString();
        }
    }
    QStringList pages;
    for (int i = 0; i < window.Ribbon().Tabs()->count(); ++i)
        pages << window.Ribbon().Tabs()->tabText(i);
    EXPECT_EQ(pages, (QStringList{"Игра", "Вид", "Справка"}));
    EXPECT_TRUE(window.Actions().ActOpenFile->isEnabled());
    // Filling data needs an open game; the next test finds it on once a game has loaded.
    EXPECT_FALSE(window.Actions().ActFillData->isEnabled());
    EXPECT_TRUE(Close());

    K_XMLParser settings;
    ASSERT_TRUE(settings.load_from_file(ConfigFolder("RavoLeaderFill32") + "leaderfill-settings.xml"));
    QStringList names;
    // get_child_node returns null past the last child, and that ends the loop.
    for (int i = 0; K_XMLNode *node = settings.get_child_node(i); ++i)
        names << node->get_attribute_value(QStringLiteral("name"));
    // Sorting makes the check independent of the order in which the store writes its keys.
    names.sort();
    // The store keeps its names upper-cased.
    EXPECT_EQ(names, QString("ShowCaptain,ShowCoach,ShowPlace,ShowScore,ShowTeamName,ShowTeamNumber,ShowTown,"
                             "StyleIndex,WideHilight")
                         .toUpper()
                         .split(','));
    EXPECT_TRUE(QFileInfo::exists(ConfigFolder("RavoLeaderFill32") + "leaderfill-windows.xml"));
    // No team suggestion file is written for the lite program.
    EXPECT_FALSE(QFileInfo::exists(ConfigFolder("RavoLeaderFill32") + "teams.xml"));
}

TEST_F(TLiteFormMainTest, OpensOnlyLeaderGamesAndAFailedOpeningKeepsTheGame)
{
    LeaderFill::TFormLeaderFill &window = StartLite();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString classic = TmpFile("teams.cgk");
    const QString broken = TmpFile("broken.cgkl");
    // Both files hold the same text, which is no game: one has the classic extension and one the
    // leader extension.
    for (const QString &path : {classic, broken}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a game");
    }
    const QString good = WriteGame(*SmallGame(), "cup.cgkl");
    // The cases run in order on one window, so each expects the state the earlier ones left. The
    // classic file is refused by its extension, the good game loads 3 teams, and then the broken
    // and the classic files both fail and keep those 3 teams.
    const struct
    {
        QString path;
        QString message;
        int teams;
    } cases[] = {
        {classic, "Открыть можно только игру \"Ravo Лидер\" (*.cgkl):\n" + classic, 0},
        {good, QString(), 3},
        {broken, "Не удалось прочитать игру из файла:\n" + broken + "\nПричина: это файл другого вида.", 3},
        {classic, "Открыть можно только игру \"Ravo Лидер\" (*.cgkl):\n" + classic, 3},
    };
    for (const auto &c : cases) {
        m_prompter.messages.clear();
        // The chooser hands this path to the next open request, and Ctrl+O makes that request.
        m_chooser.Choose(c.path);
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(m_prompter.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(window.Game().GetQTAll(), c.teams);
        // A failed open keeps the name of the last game that loaded; before any load the name
        // stays empty.
        EXPECT_EQ(window.Document().FileName(), c.teams ? good : QString());
    }
    Leader::TLeaderActions &a = window.Actions();
    for (QAction *action : {a.ActFillData, a.ActOfficialOnly, a.ActSaveAsFile})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // Save stays off because the loaded game has no change yet, which IsLastStepSaved confirms.
    EXPECT_FALSE(a.ActSaveFile->isEnabled());
    EXPECT_TRUE(window.History().IsLastStepSaved());
}

TEST_F(TLiteFormMainTest, EveryChangeIsCountedAtOnceWithTheTieBreakInRowsByNumberWithTheLowestPlace)
{
    // Эпсилон and Зета score 30 each, Эпсилон with the harder question; Бета, Гамма and Дельта
    // share places 3 to 5.
    auto game = MakeLeaderGame({{QStringLiteral("Кино"), 1, false}},
                               {{QStringLiteral("Альфа"), {QStringLiteral("+0000")}},
                                {QStringLiteral("Бета"), {QStringLiteral("0+000")}},
                                {QStringLiteral("Гамма"), {QStringLiteral("0+000")}},
                                {QStringLiteral("Дельта"), {QStringLiteral("0+000")}},
                                {QStringLiteral("Эпсилон"), {QStringLiteral("00+00")}},
                                {QStringLiteral("Зета"), {QStringLiteral("++000")}}});
    LeaderFill::TFormLeaderFill &window = StartLite();
    m_chooser.Choose(WriteGame(*game, "cup.cgkl"));
    window.Actions().ActOpenFile->trigger();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList opened{"Альфа 6", "Бета 3", "Гамма 3", "Дельта 3", "Эпсилон 1", "Зета 2"};
    // Rows keep team order and only the place column changes: Эпсилон is 1 and Зета is 2 on the
    // tie break, and the three tied teams all show 3.
    EXPECT_EQ(Places(), opened);
    const Leader::TLeaderResultsCells &layout = window.Table().Cells();
    EXPECT_EQ(layout.ColumnWidth(layout.FixedCols() - 2), 40);

    // Альфа takes the last question: 60 points, first place, and its row stays first.
    WhenModal<Leader::TFormData>([](Leader::TFormData &d) {
        EXPECT_EQ(d.SelectTeam->currentText(), "1. Альфа");
        ClickThird(*d.Table, QPoint(1, 5), 0);
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
    });
    // The first cell right of the fixed columns in row 1, which is Альфа's row, opens the data
    // dialog for that team.
    DoubleClickCell(QPoint(layout.FixedCols(), 1));
    // Every other team drops one place: the shared 3 becomes 4, Эпсилон goes to 2 and Зета to 3.
    const QStringList entered{"Альфа 1", "Бета 4", "Гамма 4", "Дельта 4", "Эпсилон 2", "Зета 3"};
    EXPECT_EQ(Places(), entered);
    EXPECT_TRUE(window.Actions().ActSaveFile->isEnabled());

    // Focus returns to the window after the dialog, so the key presses below reach it.
    Activate();
    // One undo takes back the whole entry and one redo restores it, and places are recounted each
    // time.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Places(), opened);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Places(), entered);
}

// The lite program's help box carries RavoLeader32's title: a box without one shows the program
// file's name in its title bar.
TEST_F(TLiteFormMainTest, TheHelpBoxIsTitledAsRavoLeader32s)
{
    // Real message boxes are used so the box's own title can be read.
    m_realDialogs = true;
    for (const bool lite : {false, true}) {
        // Start gives the full program, so both programs are checked in turn against the same
        // title.
        Leader::TFormLeaderMain &window = lite ? StartLite() : Start();
        QString title;
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox &box) {
            title = box.windowTitle();
            text = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        window.Actions().ActHelp->trigger();
        EXPECT_EQ(title, "Справка") << (lite ? "RavoLeaderFill32" : "RavoLeader32");
        EXPECT_TRUE(text.contains("«Гонка за Лидером»"));
    }
}
