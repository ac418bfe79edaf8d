#pragma once

// The undo history's view in the main window: the undo, redo and both save actions and the undo
// button's drop-down menu.

#include "core/document/TUndoRedo.h"

#include <functional>

class QAction;
class QMenu;

class TUndoMenuControls : public TUndoRedoControls
{
public:
    struct TActions
    {
        QAction *undo;
        QAction *redo;
        QAction *save;
        QAction *save2;
    };
    // setEnabled enables or disables an action as the window allows.
    TUndoMenuControls(TActions actions, QMenu *menu, std::function<void(QAction *, bool)> setEnabled);

    // The history whose steps the menu items choose.
    void SetHistory(TUndoRedo *history) { m_history = history; }

    void SetActionEnabled(Action action, bool enabled) override;
    void SetUndoMenu(const QList<MenuItem> &items) override;
    void RunUndo() override;

private:
    TActions m_actions;
    QMenu *m_menu;
    std::function<void(QAction *, bool)> m_set_enabled;
    TUndoRedo *m_history = nullptr;
};
