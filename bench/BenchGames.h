#pragma once

// A classic game for the benchmarks: one tour, teams with numbered names and 40 towns, answers
// drawn from a fixed seed, so that runs compare like with like.
#include "RavoWWWUnit.h"

#include <functional>
#include <memory>
#include <random>

// Team t takes each answer with probability chance(t); without chance, 0.4 for every team.
inline std::unique_ptr<TWWWGameData> MakeRandomGame(int teams, int questions,
                                                    const std::function<double(int)> &chance = {})
{
    std::mt19937 random(2026);
    auto game = std::make_unique<TWWWGameData>();
    game->AddTour(quint16(questions), QStringLiteral("Тур 1"));
    for (int t = 0; t < teams; ++t) {
        auto team = game->CreateTeamData();
        team->Team = QStringLiteral("Команда %1").arg(t + 1);
        team->Town = QStringLiteral("Город %1").arg(t % 40);
        game->AddTeam(std::move(team));
        auto *added = AsWWWTeamData(game->GetTeamDataAll(quint16(t)));
        std::bernoulli_distribution taken(chance ? chance(t) : 0.4);
        for (int q = 0; q < questions; ++q)
            added->SetQuestAll(quint16(q), taken(random));
    }
    return game;
}
