#pragma once

// Binds the main window's data-entry commands to their windows. The main window does not know
// these windows; the program (and a test that needs them) binds them once the window is made.

#include "gui/dialogs/TFormResultOptions.h"

namespace Ravo {

class IRavoWindow;

void BindEntryCommands(IRavoWindow &main);

// Ravo32's switches of the board options beyond those every program has, and their help page.
TResultOptionsKeys RavoResultOptionsKeys();

} // namespace Ravo
