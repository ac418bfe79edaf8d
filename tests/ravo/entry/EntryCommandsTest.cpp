#include "ravo/entry/EntryCommands.h"

#include "core/model/RavoWWWUnit.h"
#include "gui/frame/TKeypadNamesMenu.h"
#include "gui/registration/TRegGrid.h"
#include "platform/StyleTable.h"
#include "ravo/entry/TDigForm.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/entry/TPaintBox.h"
#include "ravo/entry/TStatAllForm.h"
#include "ravo/entry/TStatTeamForm.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TResultsGrid.h"
#include "ravo/shell/TRibbon.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/CaptionRoom.h"
#include "tests/support/gui/ModalScript.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace Ravo;

using EntryCommandsTest = MainWindowFixture;

TEST_F(EntryCommandsTest, RegisterCommitsTheTeamsTypedIntoTheMainWindowsGame)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    ASSERT_TRUE(main.Actions().ActRegister->isEnabled());
    WhenModal<TFormRegTeams>([](TFormRegTeams &form) {
        for (const char *text : {"Знатоки", "Москва"}) {
            form.Grid->EnterValue->setText(QString::fromUtf8(text));
            QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
        }
        form.EnterQQ->setText(QStringLiteral("12"));
        form.OKButtonClick();
    });
    main.Actions().ActRegister->trigger();
    ASSERT_EQ(main.Game().GetQTAll(), 1);
    EXPECT_EQ(main.Game().GetTeamDataAll(0)->Town, QString::fromUtf8("Москва"));
    EXPECT_EQ(main.Game().GetQQAll(), 12);
    EXPECT_TRUE(main.Actions().ActOfficialOnly->isEnabled());
}

// A new game counts every question it was registered with: the grid rebuild of the commit must
// not turn the new game's empty last-question box into question 1.
TEST_F(EntryCommandsTest, NewGameCountsEveryRegisteredQuestion)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    bool registered = false;
    WhenModal<TFormRegTeams>([&registered](TFormRegTeams &form) {
        QTableWidget &table = *form.Grid->Table;
        const char *teams[][2] = {{"Знатоки", "Москва"}, {"Эрудиты", "Тверь"}};
        for (int row = 0; row < 2; ++row) {
            const QRect nameCell = table.visualRect(table.model()->index(row, 1));
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, nameCell.center());
            form.Grid->EnterValue->setText(QString::fromUtf8(teams[row][0]));
            QTest::keyClick(form.Grid->EnterValue, Qt::Key_Tab);
            form.Grid->EnterValue->setText(QString::fromUtf8(teams[row][1]));
            QTest::keyClick(form.Grid->EnterValue, Qt::Key_Return);
        }
        form.EnterQQ->setText(QStringLiteral("10"));
        form.OKButton->click();
        registered = true;
    });
    QTest::keyClick(&main, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(registered);
    ASSERT_EQ(main.Game().GetQTAll(), 2);
    ASSERT_EQ(main.Game().GetQQAll(), 10);
    EXPECT_EQ(main.Ribbon().EnterQ->value(), 10);
    EXPECT_EQ(main.Document().LastQuestion(), 10);
    main.Actions().ActCount->trigger();
    EXPECT_EQ(main.Document().LastQuestion(), 10);
}

namespace {

void ExpectReadable(const QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole under, const std::string &where)
{
    const QPalette colours = widget->palette();
    EXPECT_GE(RavoPlatform::ContrastRatio(colours.color(text), colours.color(under)), 4.5)
        << where << ", " << widget->metaObject()->className();
}

} // namespace

// The registration window takes the main window's colours: its overlay editors and the question
// count lie on the window colour, the grid's header on the fixed cells' colour, which are dark in
// some styles, and their texts must read on them in every style.
// RAVO_SCREENSHOTS names a folder for pictures of the window, to look at them.
TEST_F(EntryCommandsTest, RegistrationTextsReadInEveryStyle)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    main.Document().OpenGame(MakeGame({3}, {"100", "010"}), {.comment = QStringLiteral("Тест")});
    const QString shots = qEnvironmentVariable("RAVO_SCREENSHOTS");
    for (int style = 0; style < RavoPlatform::StyleCount; ++style) {
        main.Ribbon().StyleItems().at(style)->trigger();
        WhenModal<TFormRegTeams>([&](TFormRegTeams &form) {
            const std::string name = RavoPlatform::GetStyle(style).caption.toStdString();
            ExpectReadable(form.Grid->EnterValue, QPalette::Text, QPalette::Base, name);
            ExpectReadable(form.EnterQQ, QPalette::Text, QPalette::Base, name);
            ExpectReadable(form.Grid->ChooseValue, QPalette::ButtonText, QPalette::Button, name);
            ExpectReadable(form.Grid->ChooseYesNo, QPalette::ButtonText, QPalette::Button, name);
            ExpectReadable(form.Grid->Table->horizontalHeader(), QPalette::ButtonText, QPalette::Button, name);
            // The dark styles' own measures leave every caption room ("Удалить команду" in its
            // button).
            EXPECT_EQ(CrowdedCaptions(form, CaptionGap).join(QStringLiteral("; ")), QString()) << name;
            if (!shots.isEmpty())
                form.grab().save(QDir(shots).filePath(QStringLiteral("registration-style%1.png").arg(style)));
            form.CancelButton->click();
        });
        main.Actions().ActRegister->trigger();
    }
}

namespace {

// How much the ink of a picture painted on `under` stands out: the pixel that stands out most.
double StrongestInk(const QImage &picture, const QColor &under)
{
    double ink = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink = std::max(ink, RavoPlatform::ContrastRatio(picture.pixelColor(x, y), under));
    return ink;
}

} // namespace

// Digit entry paints its numbers on the window colour, dark in some styles: the missed (red) and
// the taken (green) numbers read in every style.
TEST_F(EntryCommandsTest, DigitEntryNumbersReadInEveryStyle)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    main.Document().OpenGame(MakeGame({3}, {"000", "000"}), {.comment = QStringLiteral("Тест")});
    for (int style = 0; style < RavoPlatform::StyleCount; ++style) {
        main.Ribbon().StyleItems().at(style)->trigger();
        WhenModal<TDigForm>([&](TDigForm &form) {
            const std::string name = RavoPlatform::GetStyle(style).caption.toStdString();
            const QColor under = form.palette().color(QPalette::Window);
            EXPECT_GE(StrongestInk(form.Im1->grab().toImage(), under), 4.5) << name << ", missed";
            form.AllButton->click();
            EXPECT_GE(StrongestInk(form.Im1->grab().toImage(), under), 4.5) << name << ", taken";
            form.reject();
        });
        main.Actions().ActDigEnter->trigger();
    }
}

namespace {

struct TOpened
{
    DigitRules::TPage page = DigitRules::TPage::Questions;
    int question = 0;
    int team = 0;
    int opened = 0;
};

// The next digit entry records where it opened and closes.
void RecordDigitEntry(TOpened &seen)
{
    WhenModal<TDigForm>([&seen](TDigForm &form) {
        seen = {form.CurrentPage(), form.EnterQ->text().toInt(), form.CT, seen.opened + 1};
        form.reject();
    });
}

} // namespace

TEST_F(EntryCommandsTest, GridHeadersAndContextMenuOpenDigitEntryAtTheirCell)
{
    TFormMain &main = Start();
    BindEntryCommands(main);
    main.Document().OpenGame(MakeGame({12}, {"110000000000", "100000000000", "000000000000"}),
                             {.comment = QStringLiteral("Тест")});
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto *grid = main.findChild<TResultsGrid *>();
    const int fixedCols = grid->Cells().FixedCols();
    const auto click = [grid](QPoint cell, Qt::MouseButton button) {
        const QPoint centre = grid->CellRect(cell).center();
        QTest::mouseMove(grid->viewport(), centre);
        QTest::mouseClick(grid->viewport(), button, {}, centre);
    };

    TOpened seen;
    RecordDigitEntry(seen);
    click(QPoint(fixedCols + 2, 0), Qt::LeftButton); // question 3's header
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.page, DigitRules::TPage::Questions);
    EXPECT_EQ(seen.question, 3);

    const int row = grid->Cells().RowOfTeam(1);
    RecordDigitEntry(seen);
    click(QPoint(0, row), Qt::LeftButton); // the second team's number
    EXPECT_EQ(seen.opened, 2);
    EXPECT_EQ(seen.page, DigitRules::TPage::Teams);
    EXPECT_EQ(seen.team, 2);

    click(QPoint(fixedCols + 4, row), Qt::RightButton); // question 5 of the second team
    main.Ribbon().GridPopupMenu->hide();
    RecordDigitEntry(seen);
    main.Actions().ActDigEnterCurQuest->trigger();
    EXPECT_EQ(seen.opened, 3);
    EXPECT_EQ(seen.question, 5);
    int statTeam = -1;
    WhenModal<TStatTeamForm>([&statTeam](TStatTeamForm &form) {
        statTeam = form.CurTeam;
        form.reject();
    });
    main.Actions().ActStatTeam->trigger();
    EXPECT_EQ(statTeam, 1);

    // Plain digit entry opens where the scoring stopped; OK commits one undo step.
    WhenModal<TDigForm>([](TDigForm &form) {
        EXPECT_EQ(form.EnterQ->text(), QStringLiteral("3"));
        form.EnterT->setFocus();
        QTest::keyClicks(form.EnterT, QStringLiteral("3"));
        QTest::keyClick(form.EnterT, Qt::Key_Return);
        QTest::mouseClick(form.OKButton, Qt::LeftButton);
    });
    main.Actions().ActDigEnter->trigger();
    EXPECT_TRUE(main.Game().WWWTeam(2)->GetQuest(2));
    bool statAll = false;
    WhenModal<TStatAllForm>([&statAll](TStatAllForm &form) {
        statAll = form.OutQT->text() == QStringLiteral("3");
        form.reject();
    });
    main.Actions().ActStatAll->trigger();
    EXPECT_TRUE(statAll);
}
