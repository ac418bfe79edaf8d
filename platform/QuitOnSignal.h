#pragma once

// SIGTERM, SIGINT and SIGHUP close the program's windows through the event loop, so that a session
// logout or a stop from a terminal runs the same close handler as the window's close button. A
// stop that comes again (the dialog or the save question of the first is still up, or the question
// was answered Cancel) is told apart: nobody is there to answer.

#include <functional>

namespace RavoPlatform {

// Call once, after the application object exists; onSignal runs in the event loop for the first
// stop, onSignalAgain for every later one.
void QuitOnSignal(std::function<void()> onSignal, std::function<void()> onSignalAgain);

} // namespace RavoPlatform
