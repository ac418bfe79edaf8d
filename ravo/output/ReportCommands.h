#pragma once

// Binds the main window's report command to the report list.

class IRavoWindow;

void BindReportCommands(IRavoWindow &main);
