#pragma once

// The undo and redo history of a main window: whole-game snapshots with their captions, and the
// steps last saved to a file and on the game server.

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TGameData;

// What the history drives in its window. The window layer adapts it to its undo, redo, save and
// save-on-server actions and the undo button's drop-down menu; a window that lacks one of them
// ignores the call.
class TUndoRedoControls
{
public:
    enum class Action { Undo, Redo, Save, Save2 };
    struct MenuItem
    {
        QString caption;
        quint16 step; // handed back to TUndoRedo::UndoMenuClick when the item is chosen
    };

    virtual ~TUndoRedoControls() = default;
    virtual void SetActionEnabled(Action action, bool enabled) = 0;
    // Replaces every item of the undo menu. Called from within RunUndo when an item was chosen,
    // so the adapter must not destroy the chosen item at once.
    virtual void SetUndoMenu(const QList<MenuItem> &items) = 0;
    // Triggers the window's undo action, whose handler steps back through GetUndoCopy.
    virtual void RunUndo() = 0;
};

struct TUndoStep
{
    std::unique_ptr<TGameData> data;
    QString comment;
};

class TUndoRedo
{
public:
    static constexpr quint16 kNoSavedStep = 1000;
    static constexpr quint16 kDefaultDepth = 50;
    static constexpr quint16 kMinDepth = 10;
    static constexpr quint16 kMaxDepth = 200;

    // controls may be null (a history without a window); it is not owned.
    explicit TUndoRedo(TUndoRedoControls *controls);
    ~TUndoRedo();
    TUndoRedo(const TUndoRedo &) = delete;
    TUndoRedo &operator=(const TUndoRedo &) = delete;

    // The window's controls follow the history from now on (none: no window); not owned.
    void SetControls(TUndoRedoControls *controls);

    // Records a copy of data as the new current state; the redo steps are dropped.
    void AddChangeData(const TGameData &data, const QString &Comment);
    // A copy of the state before (after) the current one, which becomes current; null at the end.
    std::unique_ptr<TGameData> GetUndoCopy();
    std::unique_ptr<TGameData> GetRedoCopy();
    void ClearData();

    void StepSaved();
    void StepSaved2();
    bool IsLastStepSaved() const;
    bool IsLastStepSaved2() const;
    void Unsaved();
    void Unsaved2();

    quint16 GetMaxBufferSize() const { return m_max_size; }
    // Clamped to kMinDepth ... kMaxDepth; the oldest and the redo steps that no longer fit go.
    void SetMaxBufferSize(quint16 size);

    // The undo menu's item for step was chosen: the history steps back to that state.
    void UndoMenuClick(quint16 step);

    quint16 GetStep() const { return m_step; }
    int GetStepCount() const { return static_cast<int>(m_data_array.size()); }
    // The caption of an entry, counted from the oldest (0).
    QString GetStepComment(int entry) const { return m_data_array.at(static_cast<size_t>(entry)).comment; }

private:
    // Keeps the entries first ... first + count - 1; the step and the saved markers follow their
    // entries, a marker whose entry went is no longer a saved step.
    void KeepEntries(int first, int count);
    void Changed();
    void UpdateActions();
    void RebuildUndoMenu();

    std::vector<TUndoStep> m_data_array; // oldest first
    quint16 m_step = 0;
    quint16 m_saved_step = kNoSavedStep;
    quint16 m_saved2_step = kNoSavedStep;
    bool m_saved2 = false;
    quint16 m_max_size = kDefaultDepth;
    TUndoRedoControls *m_controls = nullptr;
};
