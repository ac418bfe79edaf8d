/*
 * Drives the themes editor through its table cells, editor line, yes/no list and buttons, and
 * after each step checks the themes of the editor's working copy, which Themes renders one line
 * per theme. The fixture builds a two-theme, two-team game in SetUp. Show must run before Type or
 * Current, because both use the form it creates, and each call replaces the previous form. Message
 * boxes and modal prompts are answered by scripts registered before the click that opens them. The
 * caller's game is compared as well, to show that edits reach it only through OK.
 */
#include "leader/entry/TFormThemes.h"

#include "gui/dialogs/TKelEnterValueDialog.h"
#include "tests/leader/support/FakeLeaderServices.h"
#include "tests/support/core/TestLeaderGames.h"
#include "tests/support/gui/ModalScript.h"
#include "tests/support/gui/RealDialogs.h"
#include "tests/support/gui/TypeText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Leader;

namespace {

// One line per theme: name, coefficient, "-" for the minus flag, then every team's own and its
// leader's answers to it.
QStringList Themes(const TFLGameData &game)
{
    QStringList lines;
    // Themes in index order. Each line gets one "team/leader" pair per team, so Кино from SetUp
    // reads "Кино 1 ++000/+0000 00000/-0000".
    for (quint16 t = 0; t < game.GetThemeCount(); ++t) {
        const TFLThemeData &theme = *game.GetThemeByIndex(t);
        QString line = theme.Name + u' ' + QString::number(theme.Coeff) + (theme.WithMinus ? "-" : "");
        // GetQTAll counts every team. LeaderTeamAt gives each team in turn, and both answer
        // strings of the theme are appended for it.
        for (quint16 i = 0; i < game.GetQTAll(); ++i) {
            const TFLTeamData &team = LeaderTeamAt(game, i);
            line += u' ' + team.GetTeamTheme(t)->GetString() + u'/' + team.GetLeaderTheme(t)->GetString();
        }
        lines.append(line);
    }
    return lines;
}

// The editor shown (not modally) on a copy of two themes answered by two teams and their leaders.
class ThemesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // RealBoxes goes on before any form exists, so confirmations and refusals appear as boxes
        // that PressInMessageBox can answer.
        m_services.RealBoxes = true;
        // Кино has coefficient 1 and no minus; Спорт has 2 with the minus. Альфа and Бета each
        // give one team string and one leader string per theme.
        m_game = MakeLeaderGame({{"Кино", 1, false}, {"Спорт", 2, true}},
                                {{"Альфа", {"++000", "0-000"}, {"+0000", "00+00"}},
                                 {"Бета", {"00000", "0000+"}, {"-0000", "00000"}}});
    }

    TFormThemes &Show()
    {
        // A new form on every call. The coefficient test calls Show once per case, so each case
        // starts again from the unchanged m_game.
        m_form = std::make_unique<TFormThemes>(nullptr, m_services);
        // SetData fills DataTemp, the copy that the tests read. m_game stays as it was, as the end
        // of the first test confirms.
        m_form->SetData(*m_game);
        m_form->show();
        // Made the active window so the form behaves as the focused window while keys are sent to
        // it.
        QApplication::setActiveWindow(m_form.get());
        return *m_form;
    }

    // Opens a cell and types a text into its editor, then Enter.
    void Type(int column, int row, const QString &text)
    {
        // Column 1 is the name, 2 the coefficient and 3 the minus list. A row equal to the theme
        // count is the empty row, and a value typed there adds a theme.
        m_form->OpenCell(column, row);
        TypeText(m_form->EnterValue, text);
        QTest::keyClick(m_form->EnterValue, Qt::Key_Return);
    }

    // Column before row, the same order that OpenCell and Type take.
    QPoint Current() const { return QPoint(m_form->Table->currentColumn(), m_form->Table->currentRow()); }

    FakeLeaderServices m_services;
    std::unique_ptr<TFLGameData> m_game;
    std::unique_ptr<TFormThemes> m_form;
};

} // namespace

TEST_F(ThemesFixture, EachStepChangesTheListAndMovesBothAnswerGridsWithTheThemes)
{
    TFormThemes &form = Show();
    QStringList promptTexts;
    // All steps act on one form in turn, so each expected list builds on the result of the step
    // before it.
    const struct
    {
        const char *step;
        std::function<void()> act;
        QStringList themes;
    } steps[] = {
        {"a name typed into the empty row adds a theme of coefficient 1 with the minus",
         [&] { Type(1, 2, "Музыка"); },
         {"Кино 1 ++000/+0000 00000/-0000", "Спорт 2- 0-000/00+00 0000+/00000", "Музыка 1- 00000/00000 00000/00000"}},
        {"a coefficient typed there adds a theme of the default name",
         [&] { Type(2, 3, "3"); },
         {"Кино 1 ++000/+0000 00000/-0000", "Спорт 2- 0-000/00+00 0000+/00000", "Музыка 1- 00000/00000 00000/00000",
          "Новая тема 3- 00000/00000 00000/00000"}},
        {"renaming and a new coefficient change only that theme",
         [&] {
             // Row 0 is Кино. The name and then the coefficient change, while both answer grids
             // stay with that theme.
             Type(1, 0, "Кинохроника");
             Type(2, 0, "4");
         },
         {"Кинохроника 4 ++000/+0000 00000/-0000", "Спорт 2- 0-000/00+00 0000+/00000",
          "Музыка 1- 00000/00000 00000/00000", "Новая тема 3- 00000/00000 00000/00000"}},
        {"the minus list sets the flag",
         [&] {
             // Row 1 is Спорт, whose flag starts on. Down then Enter picks the other entry, and
             // the "-" disappears from its line.
             form.OpenCell(3, 1);
             QTest::keyClick(form.ChooseYesNo, Qt::Key_Down);
             QTest::keyClick(form.ChooseYesNo, Qt::Key_Return);
         },
         {"Кинохроника 4 ++000/+0000 00000/-0000", "Спорт 2 0-000/00+00 0000+/00000",
          "Музыка 1- 00000/00000 00000/00000", "Новая тема 3- 00000/00000 00000/00000"}},
        {"a new number swaps two themes with every answer to them",
         [&] {
             form.OpenCell(1, 0);
             // The prompt is modal, so its script must be registered before the click that opens
             // it. Otherwise click() would block.
             WhenModal<TDForm>([&promptTexts](TDForm &prompt) {
                 promptTexts = {prompt.windowTitle(), prompt.OkButton->text(), prompt.CancelButton->text()};
                 // Number 2 moves Кинохроника from the first place to the second, swapping it with
                 // Спорт together with every answer to both.
                 prompt.EnterValue->setText("2");
                 prompt.OkButton->click();
             });
             form.ChangeThemeButton->click();
         },
         {"Спорт 2 0-000/00+00 0000+/00000", "Кинохроника 4 ++000/+0000 00000/-0000",
          "Музыка 1- 00000/00000 00000/00000", "Новая тема 3- 00000/00000 00000/00000"}},
        {"deleting asks, then the theme goes with its answers",
         [&] {
             // Row 2 is Музыка. The Yes for the confirmation is queued before the button raises
             // the box.
             form.OpenCell(1, 2);
             PressInMessageBox(QMessageBox::Yes);
             form.DelThemeButton->click();
         },
         {"Спорт 2 0-000/00+00 0000+/00000", "Кинохроника 4 ++000/+0000 00000/-0000",
          "Новая тема 3- 00000/00000 00000/00000"}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(Themes(*form.DataTemp), step.themes);
        // After adds and deletes alike, the table keeps exactly one extra row below the themes.
        EXPECT_EQ(form.Table->rowCount(), step.themes.size() + 1) << "one empty row for a new theme";
    }
    // Collected inside the modal script while the prompt was still open.
    EXPECT_EQ(promptTexts, (QStringList{"Новый номер темы", "ОК", "Отмена"}));
    EXPECT_EQ(m_services.Questions, QStringList{"Удалить тему Музыка ?"});
    EXPECT_FALSE(form.DelThemeButton->isEnabled());
    // DataTemp now has three themes, but the caller's game still has its original two.
    EXPECT_EQ(Themes(*m_game).size(), 2) << "the caller's game waits for OK";
}

TEST_F(ThemesFixture, TypingMovesFromTheNameToTheCoefficientToTheMinusList)
{
    TFormThemes &form = Show();
    // Typing a name on the empty row turns it into a theme and opens its coefficient, with the
    // default 1 already in the editor.
    Type(1, 2, "Музыка");
    EXPECT_EQ(Current(), QPoint(2, 2));
    EXPECT_TRUE(form.EnterValue->isVisible());
    EXPECT_EQ(form.EnterValue->text(), "1");
    // After the coefficient, focus moves on to the minus list, which shows Да for a new theme.
    Type(2, 2, "5");
    EXPECT_EQ(Current(), QPoint(3, 2));
    EXPECT_TRUE(form.ChooseYesNo->isVisible());
    EXPECT_EQ(form.ChooseYesNo->currentText(), "Да");
    QTest::keyClick(form.ChooseYesNo, Qt::Key_Return);
    EXPECT_EQ(Current(), QPoint(1, 3)) << "Enter in the list goes to the name of the next row";
    // Row 3 is now the empty row, and opening its minus cell shows no list.
    form.OpenCell(3, 3);
    EXPECT_FALSE(form.ChooseYesNo->isVisible()) << "the empty row has no minus flag";
}

TEST_F(ThemesFixture, ACoefficientOutside0To65535IsRefusedAndChangesNothing)
{
    const struct
    {
        const char *typed;
        bool refused;
    } cases[] = {{"65536", true}, {"-1", true}, {"1.5", true}, {"два", true}, {"0", false}, {"65535", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh form per case, so a refused value is checked against untouched themes.
        TFormThemes &form = Show();
        QStringList texts;
        // Row 1 is Спорт, an existing theme. Row 2 is the empty row, where an accepted value adds
        // a theme.
        for (const int row : {1, 2}) {
            // The OK press is queued before Type, because the box opens on Enter and its text is
            // gathered into texts.
            if (c.refused)
                PressInMessageBox(QMessageBox::Ok, &texts);
            Type(2, row, c.typed);
        }
        if (c.refused) {
            EXPECT_EQ(texts, QStringList(2, "Коэффициент темы должен быть целым числом от 0 до 65535."));
            EXPECT_EQ(Themes(*form.DataTemp), Themes(*m_game)) << "no theme added on the empty row";
            // After the second refusal the editor is still on the empty row's coefficient, at
            // column 2 and row 2.
            EXPECT_EQ(Current(), QPoint(2, 2)) << "the editor stays on its cell";
            EXPECT_TRUE(form.EnterValue->isVisible());
        } else {
            // Index 1 is Спорт changed in place. Index 2 is the theme that the empty row added.
            EXPECT_EQ(form.DataTemp->GetThemeByIndex(1)->Coeff, QString(c.typed).toInt());
            EXPECT_EQ(form.DataTemp->GetThemeByIndex(2)->Coeff, QString(c.typed).toInt());
        }
    }
}

TEST_F(ThemesFixture, OkRefusesNamesThatDifferOnlyInTheCaseOfLatinLetters)
{
    const struct
    {
        const char *first;
        const char *second;
        bool refused;
    } cases[] = {{"Cinema", "CINEMA", true}, {"Кино", "КИНО", false}, {"Кино 1", "Кино 2", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.second);
        // The names are set on m_game before Show, so SetData copies them into the form.
        m_game->GetThemeByIndex(0)->Name = c.first;
        m_game->GetThemeByIndex(1)->Name = c.second;
        TFormThemes &form = Show();
        QStringList texts;
        if (c.refused)
            PressInMessageBox(QMessageBox::Ok, &texts);
        form.OKButton->click();
        EXPECT_EQ(form.OKButtonClicked, !c.refused);
        if (c.refused) {
            EXPECT_EQ(texts, QStringList{QString("В игре несколько тем с названием \"%1\".").arg(c.first)});
            // After the refusal the name editor opens on row 0, the first theme.
            EXPECT_EQ(Current(), QPoint(1, 0));
            EXPECT_TRUE(form.EnterValue->isVisible());
        }
    }
}

TEST_F(ThemesFixture, CancelDropsEveryChangeAndOkHandsThemBack)
{
    // Cancel runs first and OK second, both on the same m_game. The OK pass therefore starts from
    // the game that Cancel left untouched.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        const QStringList before = Themes(*m_game);
        // The script runs when RunThemesEditor shows its form modally. It renames theme 0 and adds
        // Музыка on the empty row 2.
        WhenModal<TFormThemes>([this, ok](TFormThemes &editor) {
            editor.OpenCell(1, 0);
            TypeText(editor.EnterValue, "Театр");
            QTest::keyClick(editor.EnterValue, Qt::Key_Return);
            editor.OpenCell(1, 2);
            TypeText(editor.EnterValue, "Музыка");
            QTest::keyClick(editor.EnterValue, Qt::Key_Return);
            (ok ? editor.OKButton : editor.CancelButton)->click();
        });
        // The result is true only when OK closed the editor. Only then are the edits copied into
        // m_game.
        EXPECT_EQ(RunThemesEditor(nullptr, m_services, *m_game), ok);
        if (ok)
            EXPECT_EQ(Themes(*m_game), (QStringList{"Театр 1 ++000/+0000 00000/-0000", "Спорт 2- 0-000/00+00 0000+/00000",
                                                    "Музыка 1- 00000/00000 00000/00000"}));
        else
            EXPECT_EQ(Themes(*m_game), before);
    }
}
