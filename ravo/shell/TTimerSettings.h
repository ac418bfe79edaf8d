#pragma once

// The timer's keys in the settings store: the countdown values of the three modes and the three
// signals with their switches and files.

#include "ravo/shell/TGameTimer.h"

#include <QString>
#include <QStringList>

class TKelSettings;

namespace Ravo {

struct TSoundKeys
{
    QString on;
    QString file;
};

const TSoundKeys &SoundKeys(TTimerSound sound);

TTimerValues ReadTimerValues(const TKelSettings &settings);

// What the user is told of signal files that cannot be loaded: the files follow, one a line.
QString SoundUnreadableMessage(const QStringList &files);
void StoreTimerValues(TKelSettings &settings, const TTimerValues &values);

} // namespace Ravo
