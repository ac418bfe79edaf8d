#pragma once

// What a dialog that edits the game asks of its main window, whatever kind of game the program
// keeps: the changed copy handed back as one undo step, and the team suggestions that typing
// completes and that a committed registration feeds.

#include "IDialogServices.h"
#include "ITeamSuggestions.h"

#include <QString>

class TGameData;

// Virtual bases: the main window frame implements the dialog services and the suggestions once
// for every program.
class IGameEditServices : public virtual IDialogServices, public virtual ITeamSuggestions
{
public:
    // The game handed back stays the caller's; the main window keeps a copy of its own.
    virtual void ChangeData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2) = 0;
};
