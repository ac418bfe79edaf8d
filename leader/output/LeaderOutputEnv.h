#pragma once

// What RavoLeader32's output windows take from the main window beyond the dialog services.

#include <functional>

namespace RavoPlatform {
class IFileChooser;
class IUrlOpener;
} // namespace RavoPlatform

namespace Leader {

struct TLeaderOutputEnv
{
    RavoPlatform::IFileChooser *chooser = nullptr;
    RavoPlatform::IUrlOpener *opener = nullptr;
    // The count command: recounts the main window's game by the tab shown and redraws the grid.
    std::function<void()> runCount;
};

} // namespace Leader
