#pragma once

// Every message and question of a program goes through one prompter: the real one shows message
// boxes, tests give a scripted one.

#include <QString>

class QWidget;

namespace RavoPlatform {

// The buttons of a question and the answer it gives.
enum class TButtons { YesNoCancel, YesNo };
enum class TAnswer { Yes, No, Cancel };

// The answer a box gives when it is closed or Esc is pressed: Cancel where there is one, else No.
TAnswer EscapeAnswer(TButtons buttons);

class IMessagePrompter
{
public:
    virtual ~IMessagePrompter() = default;
    virtual void Message(QWidget *parent, const QString &text, const QString &caption) = 0;
    virtual TAnswer Dialog(QWidget *parent, const QString &text, const QString &caption, TButtons buttons) = 0;
};

// Message boxes without an icon. Windows kept above all others (the full-screen board) are let
// down while a box is shown, so the box is never hidden behind them.
class TMessageBoxPrompter : public IMessagePrompter
{
public:
    void Message(QWidget *parent, const QString &text, const QString &caption) override;
    TAnswer Dialog(QWidget *parent, const QString &text, const QString &caption, TButtons buttons) override;
};

} // namespace RavoPlatform
