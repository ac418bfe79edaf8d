#pragma once

// Binds RavoLeader32's output commands to their windows: the full-screen board (F10), the output
// chooser (Ctrl+P) and the output settings. The outputs take the document's game counted as of
// the moment they open.

#include "leader/entry/TLeaderServices.h"

class TMainWindowFrame;

namespace RavoPlatform {
class IFileChooser;
class IUrlOpener;
} // namespace RavoPlatform

namespace Leader {

class TLeaderActions;

struct TLeaderOutputParts
{
    // Binds the commands, owns the output windows and rebuilds after the output settings.
    TMainWindowFrame &frame;
    TLeaderServices services;
    const TLeaderActions &actions;
    RavoPlatform::IFileChooser &chooser;
    // Lives no longer than the frame, whose messages tell of a workbook no program took.
    RavoPlatform::IUrlOpener &opener;
};

void BindLeaderOutputCommands(const TLeaderOutputParts &parts);

} // namespace Leader
