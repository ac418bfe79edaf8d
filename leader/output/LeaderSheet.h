#pragma once

// RavoLeader32's results as the sheet of the spreadsheet export.

#include "gui/print/SheetLayout.h"

class TFLGameData;

namespace Leader {

// The game counted as the printed outputs rank it; rows in place order.
TSheetTable LeaderSheetTable(const TFLGameData &game, quint8 placeMode);

} // namespace Leader
