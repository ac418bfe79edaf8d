#pragma once

// The five result tables of Ravo32 as the sheet of the spreadsheet export.

#include "gui/print/SheetLayout.h"
#include "ravo/output/text/TResultTableType.h"
#include "ravo/output/text/TextExport.h"

namespace Ravo {

// Tables 0 to 3 read the counted game of the source, table 4 its championship; qres is not used.
// A sign table wider than a sheet comes without rows: it is refused before anything is written.
TSheetTable ResultSheetTable(TResultTableType type, const TTextExportSource &source);

} // namespace Ravo
