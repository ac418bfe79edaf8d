/*
 * Drives the undo/redo history through a fake window that records which actions are enabled, what
 * the undo menu shows and which game is current. Each scripted row applies one operation and then
 * checks the step, the entry count, the four enable flags, the two saved markers, the menu
 * captions and the window's game. Games differ only by name, so every copy the history hands back
 * is identified by GetGameName. The window is passed to the history's constructor, and the history
 * pointer is set on the window afterwards, because undo and menu picks call back into the history.
 */
#include "core/document/TUndoRedo.h"

#include "core/model/RavoWWWUnit.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Only the name is set, which is enough to tell each snapshot apart after an undo or redo.
std::unique_ptr<TWWWGameData> GameNamed(const QString &name)
{
    auto game = std::make_unique<TWWWGameData>();
    game->SetGameName(name);
    return game;
}

// Stands in for a main window: its actions, its undo menu and its current game. The undo
// action's handler steps back through the history as the window's does.
class FakeWindow : public TUndoRedoControls
{
public:
    // Enabled() reads these entries with at(), which throws for an action never reported, so the
    // history must report all four actions.
    void SetActionEnabled(Action action, bool enabled) override { enabled_[action] = enabled; }
    void SetUndoMenu(const QList<MenuItem> &items) override { menu_ = items; }
    // The Pick rows change the window's game, so a menu click moves the window through this
    // handler; a null copy leaves the game as it was.
    void RunUndo() override { TakeIfAny(history->GetUndoCopy()); }

    // Null means there was no step to move to: a Redo at the newest entry keeps "B" as the current
    // game.
    void TakeIfAny(std::unique_ptr<TGameData> game)
    {
        if (game)
            current = game->GetGameName();
    }
    void Change(const QString &caption)
    {
        // The history gets a reference to a temporary that dies at the end of this statement, so
        // it must keep its own copy; the caption becomes the entry's menu caption.
        history->AddChangeData(*GameNamed(caption), caption);
        current = caption;
    }
    // The step stored in the item is passed, not the menu position; at() throws if the position is
    // beyond the menu.
    void PickMenuItem(int position) { history->UndoMenuClick(menu_.at(position).step); }

    // "1"/"0" for undo, redo, save, save on the server.
    std::string Enabled() const
    {
        std::string flags;
        // Same order as the rows' enabled strings: "1011" means undo on, redo off, save on, save
        // on the server on.
        for (Action action : {Action::Undo, Action::Redo, Action::Save, Action::Save2})
            flags += enabled_.at(action) ? '1' : '0';
        return flags;
    }
    QString Menu() const
    {
        QStringList captions;
        for (const MenuItem &item : menu_)
            captions.append(item.caption);
        // Captions come out top first, so "B,A" means B is the first undo target.
        return captions.join(QLatin1Char(','));
    }

    // Set only after the history is built, since the history takes the window in its constructor.
    TUndoRedo *history = nullptr;
    QString current;

private:
    std::map<Action, bool> enabled_;
    QList<MenuItem> menu_;
};

enum class Op { Add, AddMany, Undo, Redo, Save, Save2, Unsaved, Unsaved2, Clear, Pick, Depth };

// One scripted operation followed by the full state expected after it; fields that an operation
// does not use are 0 or "".
struct Row
{
    Op op;
    int arg; // AddMany: changes named "1", "2"...; Pick: menu position; Depth: the size asked
    const char *caption; // Add
    // The state after the operation:
    int step;
    int count;
    const char *enabled; // undo, redo, save, save on the server
    const char *saved; // IsLastStepSaved, IsLastStepSaved2
    const char *menu; // captions, top first; "9..1" stands for the numbers 9 down to 1
    const char *current; // the window's game after the operation
};

// Undo and Redo go through TakeIfAny so that the window's game follows the history; Save, Unsaved
// and Clear only touch the history and leave the window's game alone.
void Apply(FakeWindow &window, TUndoRedo &history, const Row &row)
{
    switch (row.op) {
    case Op::Add: window.Change(QString::fromUtf8(row.caption)); break;
    case Op::AddMany:
        for (int i = 1; i <= row.arg; ++i)
            window.Change(QString::number(i));
        break;
    case Op::Undo: window.TakeIfAny(history.GetUndoCopy()); break;
    case Op::Redo: window.TakeIfAny(history.GetRedoCopy()); break;
    case Op::Save: history.StepSaved(); break;
    case Op::Save2: history.StepSaved2(); break;
    case Op::Unsaved: history.Unsaved(); break;
    case Op::Unsaved2: history.Unsaved2(); break;
    case Op::Clear: history.ClearData(); break;
    case Op::Pick: window.PickMenuItem(row.arg); break;
    // The history bounds the depth itself: the rows expect 5 to become 10 and 300 to become 200.
    case Op::Depth: history.SetMaxBufferSize(static_cast<quint16>(row.arg)); break;
    }
}

// "9..1" splits into "9" and "1", and the loop yields "9,8,...,1"; text without exactly one "..",
// such as "" or "B,A", is returned unchanged.
QString ExpandMenu(const char *menu)
{
    const QStringList range = QString::fromUtf8(menu).split(QStringLiteral(".."));
    if (range.size() != 2)
        return QString::fromUtf8(menu);
    QStringList captions;
    for (int i = range[0].toInt(); i >= range[1].toInt(); --i)
        captions.append(QString::number(i));
    return captions.join(QLatin1Char(','));
}

void RunScript(const std::vector<Row> &script)
{
    FakeWindow window;
    TUndoRedo history(&window);
    window.history = &history;
    // A new history must disable all four actions before any change.
    EXPECT_EQ(window.Enabled(), "0000");
    for (size_t i = 0; i < script.size(); ++i) {
        const Row &row = script[i];
        Apply(window, history, row);
        // The trace is set before the checks so that any failure names the row that caused it.
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(history.GetStep(), row.step);
        EXPECT_EQ(history.GetStepCount(), row.count);
        EXPECT_EQ(window.Enabled(), row.enabled);
        // The first character is IsLastStepSaved, the second IsLastStepSaved2, matching the rows'
        // saved column.
        const std::string saved{history.IsLastStepSaved() ? '1' : '0',
                                history.IsLastStepSaved2() ? '1' : '0'};
        EXPECT_EQ(saved, row.saved);
        EXPECT_EQ(window.Menu(), ExpandMenu(row.menu));
        EXPECT_EQ(window.current, QString::fromUtf8(row.current));
    }
}

} // namespace

TEST(TUndoRedoTest, StepsSavedMarkersAndMenu)
{
    // A fresh entry is marked saved on the server only ("01"); Undo back to a saved entry brings
    // its marker back, a new change after an undo drops the redo entry C while the count stays 3,
    // and Clear empties the history but leaves the window's game "B".
    RunScript({
        //                       step count enabled saved  menu   current
        {Op::Add, 0, "A",           0, 1, "0011", "01", "",      "A"},
        {Op::Save, 0, "",           0, 1, "0001", "11", "",      "A"},
        {Op::Add, 0, "B",           1, 2, "1011", "01", "A",     "B"},
        {Op::Undo, 0, "",           0, 2, "0101", "11", "",      "A"}, // saved again
        {Op::Redo, 0, "",           1, 2, "1011", "01", "A",     "B"},
        {Op::Redo, 0, "",           1, 2, "1011", "01", "A",     "B"}, // at the newest: none
        {Op::Add, 0, "C",           2, 3, "1011", "01", "B,A",   "C"},
        {Op::Pick, 0, "",           1, 3, "1111", "01", "A",     "B"}, // the item B
        {Op::Save2, 0, "",          1, 3, "1110", "01", "A",     "B"},
        {Op::Undo, 0, "",           0, 3, "0101", "10", "",      "A"},
        {Op::Undo, 0, "",           0, 3, "0101", "10", "",      "A"}, // at the oldest: none
        {Op::Redo, 0, "",           1, 3, "1110", "01", "A",     "B"},
        {Op::Add, 0, "D",           2, 3, "1011", "00", "B,A",   "D"}, // C dropped
        {Op::Pick, 1, "",           0, 3, "0101", "10", "",      "A"}, // the item A
        {Op::Unsaved, 0, "",        0, 3, "0111", "00", "",      "A"},
        {Op::Redo, 0, "",           1, 3, "1110", "01", "A",     "B"},
        {Op::Unsaved2, 0, "",       1, 3, "1111", "00", "A",     "B"},
        {Op::Clear, 0, "",          0, 0, "0000", "01", "",      "B"},
        {Op::Save, 0, "",           0, 0, "0000", "01", "",      "B"}, // nothing to mark
        {Op::Add, 0, "E",           0, 1, "0011", "01", "",      "E"},
    });
}

TEST(TUndoRedoTest, ANewChangeDropsTheSavedRedoStepsForGood)
{
    // The save is on entry "4" at step 3; two undos and a new change E drop "3" and "4", so when F
    // later lands on step 3 again it is still unsaved ("01").
    RunScript({
        {Op::AddMany, 4, "",        3, 4, "1011", "01", "3,2,1", "4"},
        {Op::Save, 0, "",           3, 4, "1001", "11", "3,2,1", "4"},
        {Op::Undo, 0, "",           2, 4, "1111", "01", "2,1",   "3"},
        {Op::Undo, 0, "",           1, 4, "1111", "01", "1",     "2"},
        {Op::Add, 0, "E",           2, 3, "1011", "01", "2,1",   "E"},
        {Op::Undo, 0, "",           1, 3, "1111", "01", "1",     "2"},
        {Op::Redo, 0, "",           2, 3, "1011", "01", "2,1",   "E"},
        {Op::Add, 0, "F",           3, 4, "1011", "01", "E,2,1", "F"}, // where the save was
    });
}

TEST(TUndoRedoTest, TheDepthBoundsTheEntriesAndTheirMarkers)
{
    // With the depth at 10, ten changes after S make eleven entries, so S and both of its markers
    // are dropped ("00"); position 8 of the menu "9..1" is caption "1", the oldest entry at step
    // 0.
    RunScript({
        {Op::Depth, 5, "",          0, 0, "0000", "01", "",      ""}, // clamped to 10
        {Op::Save2, 0, "",          0, 0, "0000", "01", "",      ""}, // nothing to mark
        {Op::Add, 0, "S",           0, 1, "0011", "01", "",      "S"},
        {Op::Save, 0, "",           0, 1, "0001", "11", "",      "S"},
        {Op::Save2, 0, "",          0, 1, "0000", "11", "",      "S"},
        {Op::AddMany, 10, "",       9, 10, "1011", "00", "9..1", "10"}, // S gone
        {Op::Pick, 8, "",           0, 10, "0111", "00", "",     "1"}, // never saved again
        {Op::Depth, 300, "",        0, 10, "0111", "00", "",     "1"}, // 200: all fit
        {Op::Depth, 10, "",         0, 10, "0111", "00", "",     "1"},
    });
}

TEST(TUndoRedoTest, ShrinkingTheDepthKeepsTheCurrentStateAndMovesTheMarkers)
{
    // Thirty changes and a pick at position 4 of "29..1" land on "25" at step 24; shrinking to 10
    // keeps entries 16 to 25, so the current entry becomes step 9 and the local saved marker moves
    // with it.
    RunScript({
        {Op::AddMany, 30, "",      29, 30, "1011", "01", "29..1", "30"},
        {Op::Pick, 4, "",          24, 30, "1111", "01", "24..1", "25"},
        {Op::Save, 0, "",          24, 30, "1101", "11", "24..1", "25"},
        {Op::Depth, 10, "",         9, 10, "1001", "11", "24..16", "25"},
        {Op::Undo, 0, "",           8, 10, "1111", "01", "23..16", "24"},
    });
    // Here the current entry "5" is near the start, so shrinking to 10 keeps entries 1 to 10 and
    // drops only redo steps; step 4 and its server marker stay in place.
    RunScript({
        {Op::AddMany, 15, "",      14, 15, "1011", "01", "14..1", "15"},
        {Op::Pick, 9, "",           4, 15, "1111", "01", "4,3,2,1", "5"},
        {Op::Save2, 0, "",          4, 15, "1110", "01", "4,3,2,1", "5"},
        {Op::Depth, 10, "",         4, 10, "1110", "01", "4,3,2,1", "5"}, // redo steps 11-15 gone
        {Op::Redo, 0, "",           5, 10, "1111", "00", "5,4,3,2,1", "6"},
        {Op::Undo, 0, "",           4, 10, "1110", "01", "4,3,2,1", "5"},
    });
}

// With the default depth of 50, the 51st change drops entry "1", so undoing until GetUndoCopy
// returns null stops at "2".
TEST(TUndoRedoTest, FiftyOneChangesKeepTheNewestFifty)
{
    FakeWindow window;
    TUndoRedo history(&window);
    window.history = &history;
    EXPECT_EQ(history.GetMaxBufferSize(), 50);
    for (int i = 1; i <= 51; ++i)
        window.Change(QString::number(i));
    EXPECT_EQ(history.GetStepCount(), 50);
    while (std::unique_ptr<TGameData> game = history.GetUndoCopy())
        window.current = game->GetGameName();
    EXPECT_EQ(window.current, QStringLiteral("2"));
    EXPECT_FALSE(history.IsLastStepSaved());
    EXPECT_TRUE(history.IsLastStepSaved2());
}

// The snapshots are the game's own deep copies: they keep the kind and its answers and do not
// change with the window's game.
TEST(TUndoRedoTest, SnapshotsAreIndependentCopiesOfTheirKind)
{
    // A null controls pointer is accepted here; this test only uses the copies.
    TUndoRedo history(nullptr);
    auto game = GameNamed(QStringLiteral("Кубок"));
    game->AddTour(3, QStringLiteral("Тур 1"));
    game->AddTeam(game->CreateTeamData());
    game->WWWTeamAll(0)->SetQuestAll(1, true);
    history.AddChangeData(*game, QStringLiteral("Регистрация"));

    // These edits happen after the first snapshot was taken and must not reach it.
    game->WWWTeamAll(0)->SetQuestAll(1, false);
    game->SetGameName(QStringLiteral("Изменена"));
    history.AddChangeData(*game, QStringLiteral("Ответ"));
    game->SetGameName(QStringLiteral("После"));

    // Undo from the second entry returns the first, which must still be the classic game type with
    // its tour and answer.
    const std::unique_ptr<TGameData> before = history.GetUndoCopy();
    auto *classic = dynamic_cast<TWWWGameData *>(before.get());
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic->GetGameName(), QStringLiteral("Кубок"));
    EXPECT_EQ(classic->GetQQAll(), 3);
    EXPECT_TRUE(classic->WWWTeamAll(0)->GetQuestAll(1));

    // Renaming the returned copy must not touch the stored entry: redo and undo still give the
    // stored names.
    classic->SetGameName(QStringLiteral("Копия"));
    EXPECT_EQ(history.GetRedoCopy()->GetGameName(), QStringLiteral("Изменена"));
    EXPECT_EQ(history.GetUndoCopy()->GetGameName(), QStringLiteral("Кубок"));
}
