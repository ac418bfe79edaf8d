#pragma once

// Binds the main window's data-entry commands to their windows. The main window does not know
// these windows; the program (and a test that needs them) binds them once the window is made.

class TFormMain;

void BindEntryCommands(TFormMain &main);
