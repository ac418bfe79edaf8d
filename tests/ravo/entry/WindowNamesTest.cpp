/*
 * Checks that windows keep their geometry under names that are non-empty and distinct. The first
 * test drives the fixture's main window: it opens the team registration dialog through its action,
 * cancels it with a scripted modal handler, closes the window, and reads the name attribute of
 * each element in the stored geometry file. The second test builds each dialog directly against
 * fake services and checks the object names without showing anything.
 */
#include "tests/ravo/support/FakeRavoServices.h"
#include "core/xml/K_XMLParser.h"
#include "gui/dialogs/TFormGroups.h"
#include "gui/dialogs/TFormTours.h"
#include "gui/dialogs/TFormWait.h"
#include "gui/dialogs/TKelEnterValueDialog.h"
#include "gui/frame/TAboutForm.h"
#include "gui/frame/WindowGeometry.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/entry/TFormRegTeams.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TTimerForm.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/gui/ModalScript.h"

#include <QPushButton>

#include <set>

using namespace Ravo;

using WindowNamesTest = MainWindowFixture;

// Each window keeps its geometry under its own name: a window without one would share it with
// every other nameless window.
TEST_F(WindowNamesTest, EveryStoredGeometryHasItsOwnName)
{
    TFormMain &window = Start();
    BindEntryCommands(window);
    // The handler is registered before the action that opens the dialog fires. The later checks
    // still expect a FormRegTeams entry, even though the dialog was cancelled.
    WhenModal<TFormRegTeams>([](TFormRegTeams &form) { form.CancelButton->click(); });
    window.Actions().ActRegister->trigger();
    ASSERT_TRUE(Close());

    K_XMLParser stored;
    ASSERT_TRUE(stored.load_from_file(ConfigFolder() + WindowGeometry::FileName));
    QStringList names;
    for (const K_XMLNode *element : stored.get_child_nodes())
        names.append(element->get_attribute_value(WindowGeometry::NameAttribute));
    EXPECT_TRUE(names.contains(QStringLiteral("FormMain")));
    EXPECT_TRUE(names.contains(QStringLiteral("FormRegTeams")));
    EXPECT_FALSE(names.contains(QString()));
    // A set drops repeated names, so equal sizes mean no name occurs twice. On failure, the
    // message lists every name that was read.
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), size_t(names.size())) << names.join(u',').toStdString();
}

TEST(WindowNames, EveryWindowHasADistinctName)
{
    FakeRavoServices services;
    TTimerFormEnv timerEnv;
    timerEnv.services = &services;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TFormRegTeams>(nullptr, services, services.Suggest));
    windows.push_back(std::make_unique<TFormGroups>(nullptr, services));
    windows.push_back(std::make_unique<TFormTours>(nullptr, services));
    windows.push_back(std::make_unique<TTimerForm>(nullptr, timerEnv));
    windows.push_back(std::make_unique<TFormWait>(nullptr, services.TimerActions()));
    windows.push_back(std::make_unique<TAboutForm>(QStringLiteral("1.0"), nullptr));
    windows.push_back(std::make_unique<TDForm>(nullptr));
    // FormMain is seeded because the main window is not built here, yet no dialog may take its
    // name.
    std::set<QString> names{QStringLiteral("FormMain")};
    for (const std::unique_ptr<QWidget> &window : windows) {
        EXPECT_FALSE(window->objectName().isEmpty()) << window->metaObject()->className();
        // insert reports false in .second when the name is already in the set, which catches two
        // windows sharing a name.
        EXPECT_TRUE(names.insert(window->objectName()).second) << window->objectName().toStdString();
    }
}
