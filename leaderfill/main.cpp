#include "FormLeaderFill.h"
#include "LeaderMain.h"

int main(int argc, char *argv[])
{
    return Leader::RunLeaderProgram(argc, argv, QStringLiteral("RavoLeaderFill32"), LeaderFill::Profile(),
                                    [](Leader::TFormMainEnv env) -> std::unique_ptr<Leader::TFormMain> {
                                        return std::make_unique<LeaderFill::TFormMain>(std::move(env));
                                    });
}
