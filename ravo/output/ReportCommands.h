#pragma once

// Binds the main window's report command to the report list.

class TFormMain;

void BindReportCommands(TFormMain &main);
