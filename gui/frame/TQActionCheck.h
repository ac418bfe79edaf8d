#pragma once

// A settings switch shown as the checked state of a window action. An action that a click must
// not toggle (the board's city options, which its options dialog sets) is not checkable, so the
// switch keeps the value itself.

#include "core/settings/TCheckableAction.h"

class QAction;

class TQActionCheck : public TCheckableAction
{
public:
    explicit TQActionCheck(QAction *action);
    bool GetChecked() const override;
    void SetChecked(bool checked) override;

private:
    QAction *m_action;
    bool m_checked = false;
};
