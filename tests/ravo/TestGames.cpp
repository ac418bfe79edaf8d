/*
 * Builds small games for tests. MakeGame adds one tour for each length and one team for each row,
 * where a '1' at position q marks question q as taken by that team and spaces are dropped first.
 * MakeLargeGame fills one tour from a fixed arithmetic pattern and counts it once. PutInGroup
 * creates a group on first use, moves a team into it and rebuilds the group lists.
 */
#include "TestGames.h"

std::unique_ptr<TWWWGameData> MakeGame(const std::vector<int> &tour_lengths, const QStringList &rows)
{
    auto game = std::make_unique<TWWWGameData>();
    for (size_t t = 0; t < tour_lengths.size(); ++t)
        game->AddTour(quint16(tour_lengths[t]), QStringLiteral("Тур %1").arg(t + 1));
    for (const QString &row : rows) {
        auto team = game->CreateTeamData();
        // The team count before AddTeam plus one gives names numbered from 1: the first row
        // becomes T1 of C1, the second T2 of C2.
        team->Team = QStringLiteral("T%1").arg(game->GetQTAll() + 1);
        team->Town = QStringLiteral("C%1").arg(game->GetQTAll() + 1);
        game->AddTeam(std::move(team));
        // The team just added is the last one, at index count minus one.
        auto *added = AsWWWTeamData(game->GetTeamDataAll(game->GetQTAll() - 1));
        const QString answers = QString(row).remove(QLatin1Char(' '));
        // Positions run over the whole game, not per tour, so a row of length 5 fills questions 0
        // to 4 across all tours.
        for (int q = 0; q < answers.size(); ++q)
            added->SetQuestAll(quint16(q), answers[q] == QLatin1Char('1'));
    }
    return game;
}

std::unique_ptr<TWWWGameData> MakeLargeGame(int teams, int questions)
{
    auto game = std::make_unique<TWWWGameData>();
    game->AddTour(quint16(questions), QStringLiteral("Тур 1"));
    for (int t = 0; t < teams; ++t) {
        auto team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда %1").arg(t + 1);
        game->AddTeam(std::move(team));
        auto *added = AsWWWTeamData(game->GetTeamDataAll(quint16(t)));
        for (int q = 0; q < questions; ++q)
            added->SetQuestAll(quint16(q), (t * 7 + q * 13) % 5 < 2);
    }
    game->CountResult(0, 0, true, false);
    return game;
}

void PutInGroup(TWWWGameData &game, quint16 team, const QString &name)
{
    // The group is found again after it is added, so a name given twice reuses one group rather
    // than making a second.
    if (!game.FindGroup(name))
        game.AddGroup(std::make_unique<TGroupData>(name));
    game.GetTeamDataAll(team)->SetGroup(game.FindGroup(name));
    // The rebuild runs after every move, so the group lists match the teams' groups when the
    // function returns.
    game.RebuildGroupTeams();
}
