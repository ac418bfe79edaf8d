// The ranking against its literal definition on thousands of random games.
#include "core/model/RavoWWWUnit.h"
#include "tests/support/core/LiteralRanking.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// Generates random WWW games from one seeded engine; every draw in Next comes from it, so the
// whole sequence follows from the seed.
class RandomGames
{
public:
    explicit RandomGames(unsigned seed)
        : m_random(seed)
    {
    }

    // Both bounds are included.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    // Few questions and a handful of answer patterns, so that scores, sums and whole rating
    // lists tie often.
    std::unique_ptr<TWWWGameData> Next()
    {
        auto game = std::make_unique<TWWWGameData>();
        const int tour_count = Between(1, 4);
        for (int t = 0; t < tour_count; ++t)
            game->AddTour(quint16(Between(1, 8)), QStringLiteral("Тур %1").arg(t + 1));
        const int group_count = Between(0, 3);
        for (int g = 0; g < group_count; ++g)
            game->AddGroup(std::make_unique<TGroupData>(QStringLiteral("Группа %1").arg(g % 2)));
        const int team_count = Between(0, 40);
        // At least one pattern even with no teams, and never more patterns than teams.
        const int pattern_count = Between(1, std::max(1, team_count));
        // Chance that a question is set in a pattern, from 0.1 to 0.9.
        const double taken = Between(1, 9) / 10.0;
        std::vector<std::vector<bool>> patterns(static_cast<size_t>(pattern_count));
        for (auto &pattern : patterns) {
            // Patterns are drawn after the tours exist, so each holds one entry per question of
            // the game.
            for (int q = 0; q < game->GetQQAll(); ++q)
                pattern.push_back(Chance(taken));
        }
        for (int i = 0; i < team_count; ++i) {
            auto team = game->CreateTeamData();
            team->Official = Chance(0.8);
            team->Author = Chance(0.2);
            team->Score = Between(-5, 5); // leftovers of an earlier count, kept outside the view
            team->PlaceMin = Between(0, 9);
            team->SetGroup(group_count > 0 && Chance(0.8) ? game->GetGroup(quint16(Between(0, group_count - 1))) : nullptr);
            game->AddTeam(std::move(team));
            auto *added = game->WWWTeamAll(quint16(i));
            const auto &pattern = patterns[size_t(Between(0, pattern_count - 1))];
            for (int q = 0; q < game->GetQQAll(); ++q)
                added->SetQuestAll(quint16(q), pattern[size_t(q)] != Chance(0.05));
        }
        game->SetOfficialOnly(Chance(0.3));
        game->SetNoAuthors(Chance(0.3));
        // Both setters may get a value equal to the group or tour count.
        game->SetCurGroup(quint16(Between(0, group_count)));
        game->SetCurTour(quint16(Between(0, tour_count)));
        return game;
    }

private:
    std::mt19937 m_random;
};

// The defaulted == compares all six fields.
struct Outcome {
    qint32 score, sum_rating, taken_quest, place_min, place_max, sindex;
    bool operator==(const Outcome &) const = default;
};

std::vector<Outcome> Outcomes(const TWWWGameData &game)
{
    std::vector<Outcome> outcomes;
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        const auto *team = game.WWWTeamAll(i);
        outcomes.push_back({team->Score, team->SumRating, team->TakenQuest, team->PlaceMin,
                            team->PlaceMax, team->SIndex});
    }
    return outcomes;
}

} // namespace

TEST(RavoWWWRankingTest, MatchesTheLiteralExchangeSort)
{
    // Error logs go to a temporary folder, which is cleared again after the loop.
    QTemporaryDir log;
    SetErrorLogFolder(log.path());
    RandomGames games(20240601);
    int ranked_teams = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::unique_ptr<TWWWGameData> game = games.Next();
        // qres may exceed the question count by up to two.
        const auto qres = quint16(games.Between(0, game->GetQQ() + 2));
        const auto rating_mode = quint8(games.Between(0, 3));
        const bool hi_rating = games.Chance(0.6);
        const bool sort_rating = games.Chance(0.3);

        // The copy is taken before either count, so both rankings start from the same state,
        // leftover scores included.
        auto literal = game->GetWWWCopy();
        LiteralRanking::CountResult(*literal, qres, rating_mode, hi_rating, sort_rating);
        game->CountResult(qres, rating_mode, hi_rating, sort_rating);
        // ASSERT stops at the first differing round, and the message prints that round's settings.
        ASSERT_TRUE(Outcomes(*game) == Outcomes(*literal))
            << "round " << round << " qres " << qres << " mode " << int(rating_mode) << " hi " << hi_rating << " sort "
            << sort_rating;
        ranked_teams += game->GetQT();
    }
    // Ensures enough teams were actually ranked across all rounds for the comparison to mean
    // something.
    EXPECT_GT(ranked_teams, 20000);
    SetErrorLogFolder({});
}
