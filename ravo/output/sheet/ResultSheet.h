#pragma once

// The five result tables of Ravo32 as the sheet of the spreadsheet export.

#include "SheetLayout.h"
#include "TResultTableType.h"
#include "TextExport.h"

// Tables 0 to 3 read the counted game of the source, table 4 its championship; qres is not used.
// A sign table wider than a sheet comes without rows: it is refused before anything is written.
TSheetTable ResultSheetTable(TResultTableType type, const TTextExportSource &source);
