#pragma once

// What the leader programs' dialogs may ask of their main window beyond the game-edit services: a
// deep copy of the current leader game. Tests give dialogs a fake implementation.

#include "IGameEditServices.h"

#include <memory>

class TFLGameData;

namespace Leader {

class ILeaderMainServices : public virtual IGameEditServices
{
public:
    // A dialog works on a deep copy of the current game and hands it back, changed, through
    // ChangeData as one undo step.
    virtual std::unique_ptr<TFLGameData> GetDataCopy() const = 0;
};

} // namespace Leader
