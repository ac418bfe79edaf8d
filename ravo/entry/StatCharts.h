#pragma once

// The two statistics pictures: the rating histogram of the game window and the place graph of
// the team window, drawn from their figures with the geometry of StatRules.

#include "ravo/entry/rules/StatRules.h"

#include <QRect>
#include <QSize>

class QPainter;
class QPalette;

namespace Ravo {

namespace StatCharts {

void PaintHistogram(QPainter &painter, QSize size, const StatRules::THistogram &histogram, const QPalette &palette);
void PaintPlaceGraph(QPainter &painter, QRect area, const StatRules::TPlaceHistory &history, int team,
                     const QPalette &palette);

} // namespace StatCharts

} // namespace Ravo
