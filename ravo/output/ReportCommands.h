#pragma once

// Binds the main window's report command to the report list.

namespace Ravo {

class IRavoWindow;

void BindReportCommands(IRavoWindow &main);

} // namespace Ravo
