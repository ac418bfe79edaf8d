#pragma once

// Progress of the question countdown on the program's launcher entry in the desktop's task
// switcher, through the launcher-entry signal of the session bus. Without a session bus every
// call does nothing and answers false.

#include <QVariantMap>

namespace RavoPlatform {

// States of TaskbarSetState.
enum : quint8 {
    TaskbarNoProgress = 0,
    TaskbarIndeterminate = 1,
    TaskbarNormal = 2,
    TaskbarError = 3,
    TaskbarPaused = 4,
};

// Connects to the session bus once; true when the launcher entry can be reached.
bool TaskbarInit();
bool TaskbarAvailable();
// The desktop shows a progress bar or none; the colours of the error and paused states are
// beyond it and an indeterminate bar is dropped. True when the signal went out.
bool TaskbarSetState(quint8 state);
bool TaskbarSetProgress(quint64 Completed, quint64 Total);

// The launcher-entry properties that stand for a state; empty for a state the desktop cannot show.
QVariantMap LauncherStateProperties(quint8 state);
QVariantMap LauncherProgressProperties(quint64 Completed, quint64 Total);

} // namespace RavoPlatform
