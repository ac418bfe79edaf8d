#pragma once

// The main routine of the leader programs: the application with the program's name and title,
// its main window with the About splash at start, and the message loop.

#include "leader/shell/TFormLeaderMain.h"

#include <functional>
#include <memory>

namespace Leader {

struct TLeaderProfile;

using TMakeMainWindow = std::function<std::unique_ptr<TFormLeaderMain>(TFormMainEnv env)>;

int RunLeaderProgram(int argc, char *argv[], const QString &programName, const TLeaderProfile &profile,
                     const TMakeMainWindow &makeWindow);

} // namespace Leader
