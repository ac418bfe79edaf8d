/*
 * Gives each dialog built on it the owner's window colours, action copies that trigger the owner's
 * timer start and stop actions, and F1 mapped to FormHelp.
 */
#include "gui/dialogs/TFormTransmitter.h"

#include "gui/frame/StyleColours.h"

#include <QAction>
#include <QKeyEvent>

TFormTransmitter::TFormTransmitter(QWidget *owner, const ITimerActionSource *timer) : QDialog(owner)
{
    TakeWindowColour(*this, owner);
    if (!timer)
        return;
    AddCopyOf(timer->TimerStartAction());
    AddCopyOf(timer->TimerStopAction());
}

void TFormTransmitter::AddCopyOf(QAction *original)
{
    if (!original)
        return;
    auto *copy = new QAction(original->icon(), original->text(), this);
    copy->setShortcuts(original->shortcuts());
    copy->setToolTip(original->toolTip());
    // The copy's keys work while this dialog is the active window.
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, original, &QAction::trigger);
    addAction(copy);
    m_actions.push_back(copy);
}

void TFormTransmitter::keyPressEvent(QKeyEvent *event)
{
    // F1 is used up here. Every other key, Esc and Enter included, goes on to QDialog.
    if (event->key() == Qt::Key_F1) {
        FormHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}
