#pragma once

// A classic game for the benchmarks: one tour, teams with numbered names and 40 towns, every
// answer taken with probability 0.4 from a fixed seed, so that runs compare like with like.
#include "RavoWWWUnit.h"

#include <memory>
#include <random>

inline std::unique_ptr<TWWWGameData> MakeRandomGame(int teams, int questions)
{
    std::mt19937 random(2026);
    std::bernoulli_distribution taken(0.4);
    auto game = std::make_unique<TWWWGameData>();
    game->AddTour(quint16(questions), QStringLiteral("Тур 1"));
    for (int t = 0; t < teams; ++t) {
        auto team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда %1").arg(t + 1);
        team->Town = QStringLiteral("Город %1").arg(t % 40);
        game->AddTeam(std::move(team));
        auto *added = AsWWWTeamData(game->GetTeamDataAll(quint16(t)));
        for (int q = 0; q < questions; ++q)
            added->SetQuestAll(quint16(q), taken(random));
    }
    return game;
}
