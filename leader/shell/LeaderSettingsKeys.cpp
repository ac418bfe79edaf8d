/*
 * Both tables are built on the first call as function-local statics and then returned by
 * reference. A bound key pairs a settings key and its start state with a pointer to the
 * TLeaderActions member holding its action. A default key carries either a number with its range
 * or a text.
 */
#include "leader/shell/LeaderSettingsKeys.h"

#include "platform/StyleTable.h"

namespace Leader {

const std::vector<TBoundKey> &BoundKeys()
{
    using namespace RavoKeys;
    using A = TLeaderActions;
    // The second field is the switch's start state; captain, coach and several full-screen
    // switches start off.
    static const std::vector<TBoundKey> keys{
        {HiRating, true, &A::ActHiRating},
        {SortByPlaces, true, &A::ActSorting},
        {ShowTeamName, true, &A::ActOutTeam},
        {ShowTeamNumber, true, &A::ActOutNTeam},
        {ShowTown, true, &A::ActOutTown},
        {ShowCaptain, false, &A::ActOutCapt},
        {ShowCoach, false, &A::ActOutCoach},
        {ShowPlace, true, &A::ActOutPlace},
        {ShowScore, true, &A::ActOutScore},
        {AutoCount, true, &A::ActAutoCount},
        {WideHilight, true, &A::ActWideHilight},
        {FSMoveByPage, false, &A::ActFSMoveByPage},
        {FSUseCursor, false, &A::ActFSUseCursor},
        {FSOutputCity, true, &A::ActFSOutputCity},
        {FSSeparateCity, false, &A::ActFSSeparateCity},
    };
    return keys;
}

const std::vector<RavoKeys::TDefaultKey> &DefaultKeys()
{
    using namespace RavoKeys;
    // Numeric entries carry their allowed range: ResultsPerPage, for example, starts at 15 within
    // ResultsPerPageRange. The team-id entries are texts with no range.
    static const std::vector<TDefaultKey> keys{
        {ResultsPerPage, 15, ResultsPerPageRange},
        {StyleIndex, RavoPlatform::DefaultStyleIndex, StyleIndexRange},
        {PlaceMode, 0, PlaceModeRange},
        {TeamIdLookupUrl, DefaultTeamIdLookupUrl},
        {TeamIdUploadField, DefaultTeamIdUploadField},
        {TeamIdFormValue, DefaultTeamIdFormValue},
    };
    return keys;
}

} // namespace Leader
