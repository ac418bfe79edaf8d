#pragma once

// What the result tables are made from: the main window's game counted as the window shows it,
// as a copy of the output's own, with the settings it was counted with.

#include "ravo/output/text/TextExport.h"

#include <memory>

class TWWWGameData;

namespace Ravo {

class IChampionshipResults;
struct TRavoServices;

struct TCountedSource
{
    std::unique_ptr<TWWWGameData> game;
    // Reads game, which it does not own.
    TTextExportSource source;
};

// Counts a copy of the main window's game: an output never writes figures of an older count,
// and never changes the figures the window shows (a dialog may be working on a copy of them).
TCountedSource CountedSource(const TRavoServices &services, const IChampionshipResults *champ);

} // namespace Ravo
