#pragma once

// What a dialog that edits the game needs, whatever kind of game the program keeps: the dialog
// services, the game document the edited copy is committed to as one undo step, and the team
// suggestions that typing completes and that a committed registration feeds.

#include "gui/frame/IDialogServices.h"

class TGameDocument;
class TSuggestRavoData;

struct TGameEditServices
{
    IDialogServices &dialogs;
    TGameDocument &document;
    TSuggestRavoData &suggestions;
};
