#include "tests/leader/support/LeaderWindowFixture.h"

#include "core/document/TUndoRedo.h"
#include "core/model/RavoFLUnit.h"
#include "leader/document/TLeaderDocument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace Leader;

namespace {

// The first game of a document, with Гамма unofficial.
void OpenSmallGame(TLeaderDocument &document)
{
    auto game = SmallGame();
    game->GetTeamDataAll(2)->Official = false;
    document.OpenGame(std::move(game), {QStringLiteral("Открытие игры"), true, false, QStringLiteral("cup.cgkl"), 0});
}

} // namespace

// "Только в зачет" is the document's rule for every game that arrives, whatever filter the game
// had in its own time; no window is needed for it.
TEST(TLeaderDocumentTest, OfficialOnlyHoldsForEveryGameThatArrives)
{
    TLeaderDocument document;
    OpenSmallGame(document);
    ASSERT_EQ(document.Game().GetQT(), 3);
    auto edited = document.GameCopy();
    edited->SetGameName(QStringLiteral("Правка"));
    document.SetOfficialOnly(true);
    ASSERT_EQ(document.Game().GetQT(), 2);

    const std::pair<const char *, std::function<void()>> arrivals[] = {
        {"edit", [&] { document.CommitEdit(*edited, QStringLiteral("Правка")); }},
        {"undo", [&] { EXPECT_TRUE(document.Undo()); }},
        {"redo", [&] { EXPECT_TRUE(document.Redo()); }},
        {"open", [&] { OpenSmallGame(document); }},
    };
    for (const auto &[name, arrive] : arrivals) {
        arrive();
        EXPECT_EQ(document.Game().GetQT(), 2) << name;
        EXPECT_TRUE(document.OfficialOnly()) << name;
    }
}

// An edit is counted when every change is or when it asks to be, and tells its views once; the
// count follows the tab, which falls back to the teams' for a game without leaders.
TEST(TLeaderDocumentTest, EditsAreCountedAsTheSettingsSayAndTellTheirViewsOnce)
{
    TLeaderDocument document;
    OpenSmallGame(document);
    const int opened = LeaderTeamAt(document.Game(), 2).Score;
    ASSERT_GT(opened, 0) << "an opened game is counted";

    auto more = document.GameCopy();
    SetLeaderAnswers(*LeaderTeamAt(*more, 2).GetTeamTheme(1), "+++++");
    QSignalSpy changed(&document, &TGameDocument::Changed);
    document.CommitEdit(*more, QStringLiteral("Правка"));
    EXPECT_EQ(LeaderTeamAt(document.Game(), 2).Score, opened) << "no count after a change while it is off";
    document.CommitEdit(*more, QStringLiteral("Добавление результатов"), TGameDocument::TEditCount::Always);
    const int counted = LeaderTeamAt(document.Game(), 2).Score;
    EXPECT_GT(counted, opened);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(document.History().GetStepCount(), 3);

    document.SetCountAfterChange(true);
    document.CommitEdit(*document.GameCopy(), QStringLiteral("Правка"));
    EXPECT_EQ(LeaderTeamAt(document.Game(), 2).Score, counted);

    document.SetTab(kCountLeaders);
    EXPECT_EQ(document.CountKind(), kCountLeaders);
    auto plain = document.GameCopy();
    plain->SetLeaderOn(false);
    document.CommitEdit(*plain, QStringLiteral("Без лидеров"));
    EXPECT_EQ(document.Tab(), kCountTeams);
    EXPECT_EQ(document.CountKind(), kCountTeams);
}
