#pragma once

// SIGTERM, SIGINT and SIGHUP close the program's windows through the event loop, so that a session
// logout or a stop from a terminal runs the same close handler as the window's close button.

#include <functional>

namespace RavoPlatform {

// Call once, after the application object exists; onSignal runs in the event loop.
void QuitOnSignal(std::function<void()> onSignal);

} // namespace RavoPlatform
