#pragma once

// The base of the program's dialogs: it carries the main window's game-timer actions into the
// dialog, so that their keys start, pause and stop the question timer from any open window.

#include "gui/frame/ITimerActionSource.h"

#include <QDialog>

#include <vector>

class QAction;
class QKeyEvent;

class TFormTransmitter : public QDialog
{
    Q_OBJECT

public:
    // The dialog takes the colours of its owner's window. Without a timer source (the leader
    // programs) the dialog is a plain one.
    TFormTransmitter(QWidget *owner, const ITimerActionSource *timer);

protected:
    // Shows the dialog's own help page; F1 calls it. A dialog without a page keeps this one.
    virtual void FormHelp() {}
    void keyPressEvent(QKeyEvent *event) override;

    // Copies of the timer actions, owned by the dialog; triggering one triggers the original.
    std::vector<QAction *> m_actions;

private:
    void AddCopyOf(QAction *original);
};
