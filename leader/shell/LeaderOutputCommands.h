#pragma once

// Binds RavoLeader32's output commands to their windows: the full-screen board (F10), the output
// chooser (Ctrl+P) and the output settings.

namespace Leader {

class TFormMain;

void BindLeaderOutputCommands(TFormMain &main);

} // namespace Leader
