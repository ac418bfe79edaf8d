#pragma once

// What the core needs of a checkable action: the window layer adapts its QAction to this, so the
// settings store can mirror a boolean option in a check on screen without seeing a widget.
class TCheckableAction
{
public:
    virtual ~TCheckableAction() = default;
    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};
