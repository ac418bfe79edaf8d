// The automation object needs no window: it drives the document alone, and what a window would
// show follows from the document's state.
#include "core/document/TUndoRedo.h"
#include "ravo/automation/IAutomationOutputs.h"
#include "ravo/automation/IAutomationWindow.h"
#include "ravo/automation/TApp.h"
#include "ravo/automation/TAutomationPrompter.h"
#include "ravo/document/TRavoDocument.h"
#include "tests/support/core/TestGames.h"
#include "tests/support/gui/ScriptedServices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Ravo;

namespace {

// Reports success for every output and does nothing, so the tests run without files, printers or
// workbooks.
class TNoOutputs : public IAutomationOutputs
{
public:
    TAppStatus OutResultExcel(TResultTableType) override { return TAppStatus::Success(); }
    TAppStatus OutResultPrinter(TResultTableType, bool) override { return TAppStatus::Success(); }
    TAppStatus OutResultFile(TResultTableType, const QString &) override { return TAppStatus::Success(); }
};

// Records only whether the window is hidden, and agrees to every close.
class TFakeWindow : public IAutomationWindow
{
public:
    void ShowWindow() override { hidden = false; }
    void HideWindow() override { hidden = true; }
    bool IsWindowHidden() const override { return hidden; }
    bool CloseWindow() override { return true; }

    // Starts hidden, as the window of an automation start would be.
    bool hidden = true;
};

class TAppOverDocumentTest : public ::testing::Test
{
protected:
    // Members are built in the order declared: prompter needs shown, and app needs the four
    // members before it, so app must stay below them.
    TRavoDocument document;
    TFakeWindow window;
    TScriptedPrompter shown;
    TAutomationPrompter prompter{shown};
    TNoOutputs outputs;
    TApp app{document, window, prompter, outputs};
    QTemporaryDir tmp;
};

// The place is counted from 1; a failed call is reported and the name then comes back empty.
QString PlaceName(TApp &app, qint32 place)
{
    TeamRec rec;
    EXPECT_TRUE(app.GetTeamAtPlace(place, rec).Ok());
    return rec.Name;
}

} // namespace

TEST_F(TAppOverDocumentTest, BuildsCountsSavesAndOpensAGame)
{
    int opened = 0;
    QObject::connect(&document, &TGameDocument::Opened, [&opened] { ++opened; });
    ASSERT_TRUE(app.NewGame(QStringLiteral("Кубок"), 4, QStringLiteral("2024-03-09"), QStringLiteral("Ведущий")).Ok());
    for (const char *name : {"Альфа", "Бета", "Гамма"})
        ASSERT_TRUE(app.AddTeam(QString::fromUtf8(name), QStringLiteral("Город"), {}, {}, {}).Ok());
    for (const qint32 question : {1, 2, 3})
        ASSERT_TRUE(app.SetQuestSign(2, question, true).Ok());
    ASSERT_TRUE(app.SetQuestSign(3, 4, true).Ok());
    // One step for the new game, three for the teams and four for the answers.
    EXPECT_EQ(document.History().GetStepCount(), 1 + 3 + 4);
    // Бета answered three questions and leads.
    EXPECT_EQ(PlaceName(app, 1), QStringLiteral("Бета"));

    // The last question and the count settings are the document's: a count follows them.
    ASSERT_TRUE(app.SetLastQuestion(1).Ok());
    EXPECT_EQ(document.LastQuestion(), 1);
    // Mode 2 lands in the document's count settings.
    ASSERT_TRUE(app.SetCountParam(true, 2, true).Ok());
    EXPECT_EQ(document.CountSettings().ratingKind, 2);
    ASSERT_TRUE(app.CountResult().Ok());
    // Гамма answered only question 4, so a count up to question 1 leaves it with 0.
    EXPECT_EQ(document.Game().GetTeamDataAll(2)->Score, 0);

    // A copy saved for the client is not the game's own file.
    const QString file = tmp.filePath(QStringLiteral("cup.cgk"));
    ASSERT_TRUE(app.SaveFile(file, false).Ok());
    // The copy leaves the game's own save still due, and the game still has no file name.
    EXPECT_TRUE(document.SaveQuestionDue(TGameDocument::TSaveTarget::File));
    EXPECT_TRUE(document.FileName().isEmpty());

    // Opening is one more step, which the scorer may undo; it counts the whole game.
    ASSERT_TRUE(app.DeleteTeam(1).Ok());
    // The file was saved before the delete, so opening it brings back all three teams.
    ASSERT_TRUE(app.OpenFile(file).Ok());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(document.FileName(), file);
    EXPECT_EQ(document.Game().GetQTAll(), 3);
    // Opening sets the last question to the full four, so Бета counts 3 again.
    EXPECT_EQ(document.LastQuestion(), 4);
    EXPECT_EQ(document.Game().GetTeamDataAll(1)->Score, 3);
    // The undo returns to the state just after the delete, with two teams.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Game().GetQTAll(), 2);

    EXPECT_TRUE(window.IsWindowHidden());
    ASSERT_TRUE(app.ShowWindow().Ok());
    EXPECT_FALSE(window.IsWindowHidden());
    EXPECT_TRUE(app.WindowShown());
    // Nothing in the run reached the prompter.
    EXPECT_TRUE(shown.messages.isEmpty());
}
