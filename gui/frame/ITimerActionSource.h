#pragma once

// The main window's game-timer actions (start/pause and stop/reset), which a dialog copies so
// that their keys work while it is open. A program without a game timer lends none.

class QAction;

class ITimerActionSource
{
public:
    virtual ~ITimerActionSource() = default;
    virtual QAction *TimerStartAction() const = 0;
    virtual QAction *TimerStopAction() const = 0;
};
