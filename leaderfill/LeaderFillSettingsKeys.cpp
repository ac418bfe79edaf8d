/*
 * Holds the lite program's bound keys and default keys as function-local statics, built on the
 * first call. Each bound entry pairs a settings key with its first-start value and the action
 * member it drives. DefaultKeys gives the style index its default and its range.
 */
#include "leaderfill/LeaderFillSettingsKeys.h"

#include "platform/StyleTable.h"

namespace LeaderFill {

const std::vector<Leader::TBoundKey> &BoundKeys()
{
    using namespace RavoKeys;
    using A = Leader::TLeaderActions;
    static const std::vector<Leader::TBoundKey> keys{
        {ShowTeamName, true, &A::ActOutTeam},   {ShowTeamNumber, true, &A::ActOutNTeam},
        {ShowTown, true, &A::ActOutTown},       {ShowCaptain, false, &A::ActOutCapt},
        {ShowCoach, false, &A::ActOutCoach},    {ShowPlace, true, &A::ActOutPlace},
        {ShowScore, true, &A::ActOutScore},     {WideHilight, true, &A::ActWideHilight},
    };
    return keys;
}

const std::vector<RavoKeys::TDefaultKey> &DefaultKeys()
{
    static const std::vector<RavoKeys::TDefaultKey> keys{
        {RavoKeys::StyleIndex, RavoPlatform::DefaultStyleIndex, RavoKeys::StyleIndexRange}};
    return keys;
}

} // namespace LeaderFill
