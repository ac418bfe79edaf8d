#include "leader/output/text/LeaderRanking.h"

#include "core/model/RavoFLUnit.h"

namespace Leader {

// Chooses the counting kind and formats the points and the person shown by the printed outputs.
int ShownCountKind(const TFLGameData &game, int tab)
{
    // Any tab outside 0 to 2, or any tab in a game without leaders, falls back to counting by
    // teams; for example, tab 1 in a game without leaders counts the teams.
    return game.IsLeaderOn() && tab >= kCountTeams && tab <= kCountBoth ? tab : kCountTeams;
}

int PrintedCountKind(const TFLGameData &game)
{
    return game.IsLeaderOn() ? kCountBoth : kCountTeams;
}

void CountForPrinting(TFLGameData &game, bool hiRating)
{
    game.CountResult(PrintedCountKind(game), hiRating);
}

QString PrintedPoints(const TFLTeamData &team, bool withLeaders)
{
    if (!withLeaders)
        return QString::number(team.GetSum(kCountTeams));
    // For example, sums of 12, 8 and 20 print as "12/8/20".
    return QString::number(team.GetSum(kCountTeams)) + QLatin1Char('/') + QString::number(team.GetSum(kCountLeaders))
           + QLatin1Char('/') + QString::number(team.GetSum(kCountBoth));
}

const QString &PrintedPerson(const TFLTeamData &team, bool withLeaders)
{
    // The returned reference points into the team, so it is valid only while the team exists.
    return withLeaders ? team.Leader : team.Capt;
}

} // namespace Leader
