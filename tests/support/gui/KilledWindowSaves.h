#pragma once

// A main window's save (Ctrl+S, as a person gives it) killed at random moments, each time in a
// child of the test's process with the window as it stands (see KilledSaves.h).

#include "tests/support/core/KilledSaves.h"

#include <QTest>
#include <QWidget>

// save names the file, its two contents and where the copies are kept.
inline TKillTally KillWindowSavesAtRandom(QWidget &window, TKilledSave save, int kills)
{
    const auto ctrlS = [&window] { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); };
    save.start = [&ctrlS] { return StartSaveInChild(ctrlS); };
    save.awaitSaved = ChildEndedWell;
    return KillSavesAtRandom(save, kills);
}
