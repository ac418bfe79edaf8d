#pragma once

// The print preview of one result table, printing on the desktop's default printer or, where
// there is none, into a PDF file the user names.

#include "ravo/output/text/TResultTableType.h"

class QWidget;

namespace Ravo {

class IChampionshipResults;
struct TRavoServices;

void ShowResultPreview(QWidget *owner, const TRavoServices &services, TResultTableType type,
                       const IChampionshipResults *champ);

// Prints every page of the table on the default printer without showing the preview; without
// one, into a new PDF file in the user's documents folder. Failures are told through the
// services' messages.
void PrintResultTable(QWidget *owner, const TRavoServices &services, TResultTableType type, bool landscape);

} // namespace Ravo
