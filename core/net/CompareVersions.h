#pragma once

#include <QString>

// Versions are four dotted whole numbers. 1 when own is older than other, 2 when it is the same
// or newer, 0 when a part that has to be read is no number or either text has too few parts.
// The parts are compared from the first, and a difference ends the comparison before the later
// parts are read.
int CompareVersions(const QString &own, const QString &other);
