/*
 * Starts the lite program through the shared leader runner. It passes the program's level name,
 * its profile and a factory that makes its main window from the environment.
 */
#include "leaderfill/TFormLeaderFill.h"
#include "leader/shell/LeaderMain.h"

int main(int argc, char *argv[])
{
    return Leader::RunLeaderProgram(argc, argv, QStringLiteral("RavoLeaderFill32"), LeaderFill::Profile(),
                                    [](Leader::TFormMainEnv env) -> std::unique_ptr<Leader::TFormLeaderMain> {
                                        return std::make_unique<LeaderFill::TFormLeaderFill>(std::move(env));
                                    });
}
