#include "gui/dialogs/TFormGroups.h"
#include "gui/dialogs/TFormTours.h"
#include "ravo/entry/TFormRegTeams.h"

#include "gui/registration/RegEditing.h"
#include "gui/registration/TRegGrid.h"
#include "tests/ravo/support/FakeRavoServices.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/TypeText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ravo;

namespace {

// One entry window with its text editor opened on a name cell.
struct TOpenedGrid
{
    std::unique_ptr<QDialog> form;
    QLineEdit *editor = nullptr;
    QWidget *elsewhere = nullptr; // another widget of the window
    std::function<QString()> name; // the text of the cell that was opened, from the window's game
};

using TOpen = std::function<TOpenedGrid(FakeRavoServices &)>;

struct TGridCase
{
    const char *window;
    TOpen open;
};

const TGridCase GridCases[] = {
    {"registration",
     [](FakeRavoServices &services) {
         auto form = std::make_unique<TFormRegTeams>(nullptr, services, services.Suggest);
         form->show();
         form->Grid->OpenCell(QPoint(ClassicRegColumns().name, 1));
         TFormRegTeams *shown = form.get();
         return TOpenedGrid{std::move(form), shown->Grid->EnterValue, shown->OKButton,
                            [shown] { return shown->Data()->GetTeamDataAll(0)->Team; }};
     }},
    {"groups",
     [](FakeRavoServices &services) {
         services.EditGame([&](auto &game) { game.AddGroup(std::make_unique<TGroupData>(QStringLiteral("А"))); });
         auto form = std::make_unique<TFormGroups>(nullptr, services);
         form->SetData(services.Game());
         form->show();
         form->OpenCell(1, 0);
         TFormGroups *shown = form.get();
         return TOpenedGrid{std::move(form), shown->EnterValue, shown->OKButton,
                            [shown] { return shown->DataTemp->GetGroup(0)->GetName(); }};
     }},
    {"tours",
     [](FakeRavoServices &services) {
         services.EditGame([&](auto &game) { game.SetTourName(0, QStringLiteral("А")); });
         auto form = std::make_unique<TFormTours>(nullptr, services);
         form->SetData(services.Game());
         form->show();
         form->OpenCell(2, 0);
         TFormTours *shown = form.get();
         return TOpenedGrid{std::move(form), shown->EnterValue, shown->OKButton,
                            [shown] { return shown->DataTemp->GetTourName(0); }};
     }},
};

// Opens the window's cell in an active window and types into it over the cell's old text.
TOpenedGrid OpenAndType(const TGridCase &c, FakeRavoServices &services)
{
    services.SetGame(MakeGame({3}, {QStringLiteral("000")}));
    TOpenedGrid grid = c.open(services);
    QApplication::setActiveWindow(grid.form.get());
    EXPECT_TRUE(grid.editor->isVisible());
    grid.editor->clear();
    TypeText(grid.editor, QStringLiteral("Новое"));
    return grid;
}

} // namespace

// Another window coming to the front keeps the typed text; Enter afterwards commits it.
TEST(CellOverlayTest, EveryGridKeepsItsEditorWhenTheWindowIsDeactivated)
{
    for (const TGridCase &c : GridCases) {
        SCOPED_TRACE(c.window);
        FakeRavoServices services;
        TOpenedGrid grid = OpenAndType(c, services);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        EXPECT_TRUE(grid.editor->isVisible());
        EXPECT_EQ(grid.editor->text(), QStringLiteral("Новое"));

        QApplication::setActiveWindow(grid.form.get());
        QTest::keyClick(grid.editor, Qt::Key_Return);
        EXPECT_EQ(grid.name(), QStringLiteral("Новое"));
    }
}

// Leaving the editor for another widget of the window drops what was typed.
TEST(CellOverlayTest, EveryGridDropsItsEditorWhenTheFocusMovesOn)
{
    for (const TGridCase &c : GridCases) {
        SCOPED_TRACE(c.window);
        FakeRavoServices services;
        TOpenedGrid grid = OpenAndType(c, services);
        const QString before = grid.name(); // typing alone commits nothing
        grid.elsewhere->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(grid.editor->isVisible());
        EXPECT_EQ(grid.name(), before);
    }
}
