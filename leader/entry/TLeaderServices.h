#pragma once

// What the leader programs' main window lends its dialogs, each part on its own: the dialog
// services and the game document, which edits commit to as one undo step. Registration takes the
// team suggestions beside them, which only the full program keeps.

#include "gui/frame/IDialogServices.h"

namespace Leader {

class TLeaderDocument;

struct TLeaderServices
{
    IDialogServices &dialogs;
    TLeaderDocument &document;
};

} // namespace Leader
