#pragma once

// The captions of every entry of a history, oldest first: what the stand-in main windows report
// as the commits a dialog made.

#include "TUndoRedo.h"

#include <QStringList>

inline QStringList HistoryCaptions(const TUndoRedo &history)
{
    QStringList captions;
    for (int entry = 0; entry < history.GetStepCount(); ++entry)
        captions.append(history.GetStepComment(entry));
    return captions;
}
