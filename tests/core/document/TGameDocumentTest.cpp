/*
 * Tests TKindDocument through a small subclass. It covers how opening and resetting a game set the
 * undo history, the file name and the save marks. It also covers how edits become steps that Undo
 * and Redo walk, which signals an undo emits when the shown group loses its teams, and how the
 * requested last question is limited to the game's question count.
 */
#include "core/document/TKindDocument.h"

#include "core/document/TUndoRedo.h"
#include "tests/support/core/TestGames.h"

#include <gtest/gtest.h>

namespace {

// The questions of a classic game bound the last question, as in the programs that count them.
class QuestionDocument : public TKindDocument<TWWWGameData>
{
public:
    using TKindDocument::TKindDocument;

protected:
    // The document limits LastQuestion by this count, as the last test checks.
    quint16 QuestionCount() const override { return Game().GetQQ(); }
};

QString NameOf(const TGameDocument &document)
{
    return document.Game().GetGameName();
}

std::unique_ptr<TWWWGameData> Named(std::unique_ptr<TWWWGameData> game, const QString &name)
{
    game->SetGameName(name);
    return game;
}

} // namespace

TEST(TGameDocumentTest, OpenGameStartsAHistoryWithItsFileAndMarks)
{
    QuestionDocument document(MakeGame({3}, {}));
    int changed = 0;
    QObject::connect(&document, &TGameDocument::Changed, [&] { ++changed; });
    document.CommitEdit(*MakeGame({3}, {"111"}), QStringLiteral("правка"));
    document.OpenGame(Named(MakeGame({2, 4}, {"11|0000", "00|1111"}), QStringLiteral("Файл")),
                      {.comment = QStringLiteral("Открытие"),
                       .savedToFile = true,
                       .fileName = QStringLiteral("/игры/a.rv"),
                       .fileFormat = 1});
    // One Changed comes from CommitEdit and one from OpenGame. The single step shows that opening
    // replaced the history, dropping the earlier edit, so Undo has nothing to return to.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(NameOf(document), QStringLiteral("Файл"));
    EXPECT_EQ(document.History().GetStepCount(), 1);
    EXPECT_EQ(document.FileName(), QStringLiteral("/игры/a.rv"));
    EXPECT_EQ(document.FileFormat(), 1);
    EXPECT_TRUE(document.IsSaved(TGameDocument::TSaveTarget::File));
    EXPECT_FALSE(document.SaveQuestionDue(TGameDocument::TSaveTarget::File));
    EXPECT_FALSE(document.Undo());

    // A reset leaves no steps at all and clears the file name and format.
    document.ResetGame(MakeGame({}, {}));
    EXPECT_EQ(document.History().GetStepCount(), 0);
    EXPECT_TRUE(document.FileName().isEmpty());
    EXPECT_EQ(document.FileFormat(), 0);
}

TEST(TGameDocumentTest, EditsAreStepsThatUndoAndRedoWalk)
{
    QuestionDocument document(MakeGame({2}, {}));
    document.OpenGame(Named(MakeGame({2}, {"10"}), QStringLiteral("A")), {.comment = QStringLiteral("Открытие")});
    auto edited = Named(MakeGame({2}, {"10", "01"}), QStringLiteral("B"));
    document.CommitEdit(*edited, QStringLiteral("правка"));
    // The document keeps a copy: the caller's game stays the caller's.
    edited->SetGameName(QStringLiteral("C"));
    EXPECT_EQ(NameOf(document), QStringLiteral("B"));
    // The edit came after the last file mark, so a file save is due.
    EXPECT_TRUE(document.SaveQuestionDue(TGameDocument::TSaveTarget::File));
    // Nothing was ever saved on the server, so nothing asks for it.
    EXPECT_FALSE(document.SaveQuestionDue(TGameDocument::TSaveTarget::Server));

    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(NameOf(document), QStringLiteral("A"));
    EXPECT_FALSE(document.Undo());
    EXPECT_TRUE(document.Redo());
    EXPECT_EQ(NameOf(document), QStringLiteral("B"));
    EXPECT_FALSE(document.Redo());

    document.MarkSaved(TGameDocument::TSaveTarget::File);
    EXPECT_FALSE(document.SaveQuestionDue(TGameDocument::TSaveTarget::File));
    document.Undo();
    // The saved mark belongs to the step: stepping back from the saved step makes a save due
    // again.
    EXPECT_TRUE(document.SaveQuestionDue(TGameDocument::TSaveTarget::File));
}

TEST(TGameDocumentTest, UndoKeepsTheGroupShownUnlessTheStepHasNoTeamInIt)
{
    auto grouped = MakeGame({2}, {"10", "01"});
    PutInGroup(*grouped, 1, QStringLiteral("Юниоры"));
    auto ungrouped = MakeGame({2}, {"10", "01", "11"});
    ungrouped->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Юниоры")));

    QuestionDocument document(MakeGame({2}, {}));
    document.OpenGame(ungrouped->GetCopy(), {});
    document.CommitEdit(*grouped, QStringLiteral("группа"));
    auto shown = document.GameCopy();
    shown->SetCurGroup(1);
    document.CommitEdit(*shown, QStringLiteral("выбор"));

    QStringList events;
    QObject::connect(&document, &TGameDocument::Changed, [&] { events << QStringLiteral("changed"); });
    QObject::connect(&document, &TGameDocument::GroupGone, [&](const QString &name) { events << name; });
    // The first undo returns to the step where team 1 is in the group, so the shown group stays
    // and only Changed fires. The second returns to the opened game, whose group holds no team, so
    // the current group falls to 0 and GroupGone follows Changed with the group's name.
    document.Undo();
    EXPECT_EQ(document.Game().GetCurGroup(), 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("changed")});
    events.clear();
    document.Undo();
    EXPECT_EQ(document.Game().GetCurGroup(), 0);
    EXPECT_EQ(events, (QStringList{QStringLiteral("changed"), QStringLiteral("Юниоры")}));
}

TEST(TGameDocumentTest, LastQuestionStaysWithinTheGame)
{
    QuestionDocument document(MakeGame({}, {}));
    // A game with no questions gives 0.
    EXPECT_EQ(document.LastQuestion(), 0);
    document.OpenGame(MakeGame({6}, {"110011"}), {});
    EXPECT_EQ(document.LastQuestion(), 6);
    struct Case
    {
        quint16 asked;
        quint16 counted;
    } const cases[] = {{0, 6}, {1, 1}, {4, 4}, {6, 6}, {7, 6}, {65535, 6}};
    for (const Case &c : cases) {
        document.SetLastQuestion(c.asked);
        EXPECT_EQ(document.LastQuestion(), c.counted) << c.asked;
    }
    // A wish beyond a shorter step comes back with the longer one.
    document.SetLastQuestion(5);
    document.CommitEdit(*MakeGame({4}, {"1100"}), QStringLiteral("короче"));
    EXPECT_EQ(document.LastQuestion(), 4);
    document.Undo();
    // The document keeps the requested 5 rather than the limited 4, so it comes back once the
    // six-question step is restored.
    EXPECT_EQ(document.LastQuestion(), 5);
}
