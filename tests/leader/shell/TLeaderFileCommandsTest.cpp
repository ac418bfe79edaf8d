#include "tests/leader/support/LeaderWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/model/RavoFLUnit.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/shell/TLeaderFileCommands.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Leader;

// The file commands need a document and a few parts of a window, not the main window: with no
// window at all they open a game, add the results of a filled copy as one counted step that tells
// the views once, save the game back and start a new one with the registration.
TEST(TLeaderFileCommandsTest, WorkOnADocumentWithoutAWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto empty = SmallGame();
    for (quint16 t = 0; t < empty->GetQTAll(); ++t)
        LeaderTeamAt(*empty, t).GetTeamTheme(1)->SetQuestAll(kAnswerNone);
    const QString base = folder.filePath(QStringLiteral("base.cgkl"));
    const QString filled = folder.filePath(QStringLiteral("filled.cgkl"));
    ASSERT_TRUE(empty->SaveFile(base));
    ASSERT_TRUE(SmallGame()->SaveFile(filled));

    TLeaderDocument document;
    TScriptedFileChooser chooser;
    QStringList messages;
    int emptied = 0;
    int opened = 0;
    QAction registration;
    int registrations = 0;
    QObject::connect(&registration, &QAction::triggered, [&registrations] { ++registrations; });
    TLeaderFileCommands::TWindow window;
    window.message = [&messages](const QString &text, const QString &) { messages.append(text); };
    window.askSave = [] { return true; };
    window.emptied = [&emptied] { ++emptied; };
    window.opened = [&opened] { ++opened; };
    window.registration = &registration;
    TLeaderFileCommands commands(std::move(window), document, chooser);

    chooser.Choose(base);
    commands.ActOpenFileExecute();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(document.FileName(), base);
    EXPECT_TRUE(document.IsSaved(TGameDocument::TSaveTarget::File));
    const int scoreBefore = LeaderTeamAt(document.Game(), 0).Score;

    chooser.Choose(filled);
    QSignalSpy changed(&document, &TGameDocument::Changed);
    commands.ActMixExecute();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(LeaderTeamAt(document.Game(), 0).Score, scoreBefore);
    EXPECT_EQ(document.History().GetStepCount(), 2);
    EXPECT_EQ(messages.size(), 1);

    commands.ActSaveFileExecute();
    EXPECT_TRUE(document.IsSaved(TGameDocument::TSaveTarget::File));
    TFLGameData reread;
    ASSERT_TRUE(reread.OpenFile(base));
    EXPECT_EQ(LeaderTeamAt(reread, 1).GetTeamTheme(1)->GetString(), "0000+");

    commands.ActNewExecute();
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(document.Game().GetQTAll(), 0);
    EXPECT_TRUE(document.FileName().isEmpty());
}
