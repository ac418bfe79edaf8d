/*
 * Computes each team's score, rating sum and place range for a game by brute force. Run asks the
 * game for every question's rating and totals each team's taken questions. It then orders the team
 * indices with an exchange sort driven by Compare and assigns PlaceMin and PlaceMax over runs of
 * equal teams. Count holds the game by reference and writes its results straight into the team
 * records; CountResult builds one Count and runs it once.
 */
#pragma once

// The classic ranking written out step by step, the way it was first defined: ratings asked of
// the game question by question, an exchange sort over the whole view, and the harder-questions
// lists rebuilt at every comparison. Slow on purpose: it is the reference the differential test
// and the benchmark measure TWWWGameData::CountResult against. Header-only so that the benchmarks
// can use it without the test libraries.

#include "core/model/DebugUnit.h"
#include "core/model/RavoWWWUnit.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace LiteralRanking {

// Outcome of a comparison: which of the two teams ranks higher, or neither.
enum class Better { First, Second, Equal };

struct Count {
    TWWWGameData &game;
    int qres;
    quint8 rating_mode;
    bool hi_rating;
    bool sort_rating;
    // Rating of each of the first qres questions, sized and filled by Run before any team is
    // scored or compared.
    SafeArrayInteger rating{QStringLiteral("Рейтинги вопросов")};

    TWWWTeamData *ViewTeam(int index) const { return game.WWWTeam(quint16(index)); }

    // Ratings of the questions the team took, highest first; questions at or past qres are not
    // looked at.
    std::vector<qint32> TakenRatings(const TWWWTeamData *team) const
    {
        std::vector<qint32> list;
        for (int q = 0; q < qres; ++q) {
            if (team->GetQuest(quint16(q)))
                list.push_back(rating.GetValue(q));
        }
        std::sort(list.begin(), list.end(), std::greater<qint32>());
        return list;
    }

    // Walks both descending lists side by side, and the first differing rating decides, so one
    // harder question outweighs any number of easier ones. It is reached only after equal Score,
    // so both lists have the same length and running out of them means Equal.
    Better CompareHiRating(const TWWWTeamData *a, const TWWWTeamData *b) const
    {
        const std::vector<qint32> list_a = TakenRatings(a);
        const std::vector<qint32> list_b = TakenRatings(b);
        for (size_t i = 0; i < list_a.size() && i < list_b.size(); ++i) {
            if (list_a[i] != list_b[i])
                return list_a[i] > list_b[i] ? Better::First : Better::Second;
        }
        return Better::Equal;
    }

    static Better ByValue(qint64 a, qint64 b)
    {
        if (a == b)
            return Better::Equal;
        return a > b ? Better::First : Better::Second;
    }

    // With sort_rating, the rating sum and then TakenQuest decide, and with rating_mode 2 nothing
    // does. Otherwise Score decides, then the rating sum, then the harder-questions lists if
    // hi_rating is set and rating_mode is not 2. The larger value wins.
    Better Compare(const TWWWTeamData *a, const TWWWTeamData *b) const
    {
        if (sort_rating) {
            if (rating_mode == 2)
                return Better::Equal;
            if (a->SumRating != b->SumRating)
                return ByValue(a->SumRating, b->SumRating);
            return ByValue(a->TakenQuest, b->TakenQuest);
        }
        if (a->Score != b->Score)
            return ByValue(a->Score, b->Score);
        if (a->SumRating != b->SumRating)
            return ByValue(a->SumRating, b->SumRating);
        if (!hi_rating || rating_mode == 2)
            return Better::Equal;
        return CompareHiRating(a, b);
    }

    void Run()
    {
        const int team_count = game.GetQT();
        if (team_count == 0)
            return;
        // A qres of zero, or one above the game's question count, means all of the game's
        // questions.
        if (qres == 0 || qres > game.GetQQ())
            qres = game.GetQQ();
        rating.SetSize(qres);
        for (int q = 0; q < qres; ++q)
            rating.SetValue(q, game.QuestRating(q, rating_mode));
        for (int i = 0; i < team_count; ++i) {
            TWWWTeamData *team = ViewTeam(i);
            team->Score = 0;
            team->SumRating = 0;
            for (int q = 0; q < qres; ++q) {
                if (team->GetQuest(quint16(q))) {
                    ++team->Score;
                    team->SumRating += rating.GetValue(q);
                }
            }
            team->TakenQuest = game.TeamQuest(i);
        }

        SafeArrayInteger order(QStringLiteral("Порядок команд"));
        order.SetSize(team_count);
        for (int i = 0; i < team_count; ++i)
            order.SetValue(i, i);
        // Each pass moves the index at i - 1 rightward through the already ordered tail while its
        // neighbour is strictly better. Ties never exchange, so equal teams keep their view order.
        for (int i = team_count - 1; i >= 1; --i) {
            for (int j = i; j <= team_count - 1; ++j) {
                const int first = order.GetValue(j - 1);
                const int second = order.GetValue(j);
                if (Compare(ViewTeam(first), ViewTeam(second)) == Better::Second) {
                    order.SetValue(j - 1, second);
                    order.SetValue(j, first);
                }
            }
        }

        for (int i = 0; i < team_count; ++i) {
            TWWWTeamData *team = ViewTeam(order.GetValue(i));
            const TWWWTeamData *previous = i > 0 ? ViewTeam(order.GetValue(i - 1)) : nullptr;
            // A team equal to the one before it inherits that team's PlaceMin, so three teams
            // scoring 5, 3, 3 get 1, 2, 2.
            if (i == 0 || Compare(previous, team) != Better::Equal)
                team->PlaceMin = i + 1;
            else
                team->PlaceMin = previous->PlaceMin;
            team->SIndex = i;
        }
        // Each run of equal PlaceMin takes the run's last position as PlaceMax: for 5, 3, 3 that
        // is 1, 3, 3.
        for (int i = 0; i < team_count;) {
            int last = i;
            while (last + 1 < team_count
                   && ViewTeam(order.GetValue(last + 1))->PlaceMin == ViewTeam(order.GetValue(i))->PlaceMin)
                ++last;
            for (int k = i; k <= last; ++k)
                ViewTeam(order.GetValue(k))->PlaceMax = last + 1;
            i = last + 1;
        }
    }
};

// qres arrives as quint16 and is widened to the int that Run clamps and loops over.
inline void CountResult(TWWWGameData &game, quint16 qres, quint8 rating_mode, bool hi_rating, bool sort_rating)
{
    Count{game, qres, rating_mode, hi_rating, sort_rating}.Run();
}

} // namespace LiteralRanking
