#pragma once

// A settings switch shown as the checked state of a window action.

#include "TCheckableAction.h"

class QAction;

class TQActionCheck : public TCheckableAction
{
public:
    explicit TQActionCheck(QAction *action);
    bool GetChecked() const override;
    void SetChecked(bool checked) override;

private:
    QAction *m_action;
};
