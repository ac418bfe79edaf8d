#pragma once

// Every message and question of a program goes through one prompter: the real one shows message
// boxes, tests give a scripted one.

#include <QString>

class QWidget;

namespace RavoPlatform {

// Button sets and answers of OutDialog, in the numbering the callers use.
enum : int {
    ButtonsYesNoCancel = 3,
    ButtonsYesNo = 4,
    AnswerCancel = 2,
    AnswerYes = 6,
    AnswerNo = 7,
};

// The answer a box gives when it is closed or Esc is pressed: Cancel where there is one, else No.
int EscapeAnswer(int buttons);

class IMessagePrompter
{
public:
    virtual ~IMessagePrompter() = default;
    virtual void Message(QWidget *parent, const QString &text, const QString &caption) = 0;
    // buttons: ButtonsYesNoCancel or ButtonsYesNo; returns AnswerYes, AnswerNo or AnswerCancel.
    virtual int Dialog(QWidget *parent, const QString &text, const QString &caption, int buttons) = 0;
};

// Message boxes without an icon. Windows kept above all others (the full-screen board) are let
// down while a box is shown, so the box is never hidden behind them.
class TMessageBoxPrompter : public IMessagePrompter
{
public:
    void Message(QWidget *parent, const QString &text, const QString &caption) override;
    int Dialog(QWidget *parent, const QString &text, const QString &caption, int buttons) override;
};

} // namespace RavoPlatform
