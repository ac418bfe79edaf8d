#pragma once

// What the leader programs' dialogs may ask of their main window beyond the dialog services: the
// edit road of the leader game. Tests give dialogs a fake implementation.

#include "IDialogServices.h"

#include <QString>

#include <memory>

class TFLGameData;
class TGameData;

namespace Leader {

// A virtual base: the main window frame implements the dialog services once for every program.
class ILeaderMainServices : public virtual IDialogServices
{
public:
    // A dialog works on a deep copy of the current game and hands it back, changed, as one undo
    // step. The game handed back stays the caller's.
    virtual std::unique_ptr<TFLGameData> GetDataCopy() const = 0;
    virtual void ChangeData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2) = 0;
};

} // namespace Leader
