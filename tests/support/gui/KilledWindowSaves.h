#pragma once

// A main window's save (Ctrl+S, as a person gives it) killed at random moments, each time in a
// child of the test's process with the window as it stands (see KilledSaves.h). Qt's pool threads
// are ended first: a child forked while one of them holds a lock (the allocator's, say) would
// wait for it for ever.

#include "tests/support/core/KilledSaves.h"

#include <QTest>
#include <QThreadPool>
#include <QWidget>

// save names the file, its two contents and where the copies are kept.
inline TKillTally KillWindowSavesAtRandom(QWidget &window, TKilledSave save, int kills)
{
    const auto ctrlS = [&window] { QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); };
    save.start = [&ctrlS] { return StartSaveInChild(ctrlS); };
    save.awaitSaved = ChildEndedWell;
    QThreadPool::globalInstance()->waitForDone();
    return KillSavesAtRandom(save, kills);
}
