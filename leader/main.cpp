/*
 * Starts the leader program under its name and profile; the factory builds its main window from
 * the environment it is given.
 */
#include "leader/shell/LeaderMain.h"

int main(int argc, char *argv[])
{
    return Leader::RunLeaderProgram(argc, argv, QStringLiteral("RavoLeader32"), Leader::RavoLeaderProfile(),
                                    [](Leader::TFormMainEnv env) {
                                        return std::make_unique<Leader::TFormLeaderMain>(std::move(env));
                                    });
}
