#pragma once

// Binds the main window's output commands to their windows, as the entry commands are bound.

namespace Ravo {

class IRavoWindow;

void BindOutputCommands(IRavoWindow &main);

} // namespace Ravo
