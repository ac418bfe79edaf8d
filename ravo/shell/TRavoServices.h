#pragma once

// What Ravo32's main window lends its dialogs, each part on its own: the dialog services, the
// game document (which edits commit to as one undo step, and new games open in), the file
// dialogs and the desktop's opener of pages and files. Registration takes the team suggestions
// beside them.

#include "gui/frame/IDialogServices.h"

namespace RavoPlatform {
class IFileChooser;
class IUrlOpener;
} // namespace RavoPlatform

namespace Ravo {

class TRavoDocument;

struct TRavoServices
{
    IDialogServices &dialogs;
    TRavoDocument &document;
    RavoPlatform::IFileChooser &files;
    RavoPlatform::IUrlOpener &urls;
};

} // namespace Ravo
