#pragma once

// RavoLeaderFill32's main window: RavoLeader32's window with the lite program's profile. It opens
// a leader game file, takes team and leader answers through the result entry and saves the file
// for RavoLeader32 to merge.

#include "leader/shell/TFormLeaderMain.h"
#include "leader/shell/TLeaderProfile.h"

namespace LeaderFill {

// The lite program: its own title, files and settings, the commands of result entry only, and
// counting with no settings.
const Leader::TLeaderProfile &Profile();

class TFormLeaderFill : public Leader::TFormLeaderMain
{
    Q_OBJECT

public:
    explicit TFormLeaderFill(Leader::TFormMainEnv env);
};

} // namespace LeaderFill
