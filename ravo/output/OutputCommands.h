#pragma once

// Binds the main window's output commands to their windows, as the entry commands are bound.

class IRavoWindow;

void BindOutputCommands(IRavoWindow &main);
