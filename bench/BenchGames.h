#pragma once

// A classic game for the benchmarks: one tour, teams with numbered names and 40 towns, answers
// drawn from a fixed seed, so that runs compare like with like.
#include "core/model/RavoFLUnit.h"
#include "core/model/RavoWWWUnit.h"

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
        auto *added = game->WWWTeamAll(quint16(t));
        std::bernoulli_distribution taken(chance ? chance(t) : 0.4);
        for (int q = 0; q < questions; ++q)
            added->SetQuestAll(quint16(q), taken(random));
    }
    return game;
}

// A leader game with leaders: numbered teams, themes of coefficients 1 to 3 (every other one with
// a minus), and few answer patterns, so that equal scores (and the tie-break) are common.
inline std::unique_ptr<TFLGameData> MakeLeaderBenchGame(int teams, int themes)
{
    auto game = std::make_unique<TFLGameData>();
    game->SetLeaderOn(true);
    for (int t = 0; t < themes; ++t)
        game->AddTheme(std::make_unique<TFLThemeData>(QStringLiteral("Тема %1").arg(t + 1),
                                                      1 + t % 3, t % 2 == 0));
    for (int i = 0; i < teams; ++i) {
        auto team = std::make_unique<TFLTeamData>(game.get());
        team->Team = QStringLiteral("Команда номер %1").arg(i + 1);
        team->Town = QStringLiteral("Город %1").arg(i % 40);
        team->Leader = QStringLiteral("Лидер %1").arg(i);
        team->m_id = QString::number(20000 + i);
        game->AddTeam(std::move(team));
    }
    for (int i = 0; i < teams; ++i) {
        TFLTeamData &team = *game->FLTeamAll(quint16(i));
        for (int t = 0; t < themes; ++t) {
            for (int q = 0; q < TFLThemeQuest::kQuestCount; ++q) {
                team.GetTeamTheme(quint16(t))->Quest[q] = qint8((i % 17 + t * 5 + q * 3) % 7 % 3);
                team.GetLeaderTheme(quint16(t))->Quest[q] = qint8((i % 13 + t + q) % 5 % 3);
            }
        }
    }
    return game;
}
