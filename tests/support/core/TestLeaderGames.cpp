/*
 * Builds leader test games: themes are added first, then each team with its name, a town of name
 * and " town", its leader's name and answer strings for its team themes and its leader themes.
 * SetLeaderAnswers turns one string into a theme's answers, and LeaderTeamAt finds a team by list
 * position.
 */
#include "tests/support/core/TestLeaderGames.h"

void SetLeaderAnswers(TFLThemeQuest &set, const QString &answers)
{
    // Stops at the shorter of the string and kQuestCount, so later questions keep their values;
    // any character but "+" or "-", such as "0", gives no answer.
    for (int q = 0; q < TFLThemeQuest::kQuestCount && q < answers.size(); ++q) {
        const QChar c = answers.at(q);
        set.Quest[q] = c == u'+' ? kAnswerRight : c == u'-' ? kAnswerWrong : kAnswerNone;
    }
}

TFLTeamData &LeaderTeamAt(const TFLGameData &game, quint16 index)
{
    return *game.FLTeamAll(index);
}

std::unique_ptr<TFLGameData> MakeLeaderGame(const std::vector<TLeaderThemeSpec> &themes,
                                            const std::vector<TLeaderTeamSpec> &teams)
{
    auto game = std::make_unique<TFLGameData>();
    for (const TLeaderThemeSpec &theme : themes)
        game->AddTheme(std::make_unique<TFLThemeData>(theme.name, theme.coeff, theme.minus));
    for (const TLeaderTeamSpec &spec : teams) {
        auto team = game->CreateTeamData();
        team->Team = spec.name;
        team->Town = spec.name + QStringLiteral(" town");
        // The number AddTeam returns is used as the list position for finding the moved team
        // again.
        const quint16 index = quint16(game->AddTeam(std::move(team)));
        TFLTeamData &added = LeaderTeamAt(*game, index);
        added.Leader = spec.leaderName;
        // String t fills the team's theme t; the leader strings below do the same for the leader's
        // themes.
        for (int t = 0; t < spec.team.size(); ++t)
            SetLeaderAnswers(*added.GetTeamTheme(quint16(t)), spec.team[t]);
        for (int t = 0; t < spec.leader.size(); ++t)
            SetLeaderAnswers(*added.GetLeaderTheme(quint16(t)), spec.leader[t]);
    }
    return game;
}
