#pragma once

// What the leader programs' main window lends its dialogs, each part on its own: the dialog
// services, the game document (which edits commit to as one undo step) and the team suggestions.

#include "gui/registration/TGameEditServices.h"

class TSuggestRavoData;

namespace Leader {

class TLeaderDocument;

struct TLeaderServices
{
    IDialogServices &dialogs;
    TLeaderDocument &document;
    TSuggestRavoData &suggestions;

    TGameEditServices Edit() const;
};

} // namespace Leader
