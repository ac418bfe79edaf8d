#pragma once

// The championship over several classic game files: the games in the order added, and the table
// of every team that played, matched across games by name and town without regard to case,
// ranked by questions (in each team's best games) or by points for places. No widgets: the
// window and the outputs read the plain rows.

#include "TeamResType.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class TWWWGameData;

struct TChampRules
{
    bool CountByScore = false;
    // By score: the number of each team's best games that count.
    int ChampGames = 2;
    // Points for places 1 to 10.
    std::array<int, 10> PlacePoints{10, 6, 4, 3, 2, 1, 0, 0, 0, 0};
};

class TChampionship
{
public:
    enum class TAddResult { Added, AlreadyIn, Unreadable };

    TChampionship();
    ~TChampionship();
    TChampionship(const TChampionship &) = delete;
    TChampionship &operator=(const TChampionship &) = delete;

    // Reads a classic game file and counts it over the whole game and all its teams. A file
    // already in (by its canonical path, so another spelling or a link is the same game) and an
    // unreadable file are not added.
    TAddResult AddGameFile(const QString &fileName, quint8 ratingType);
    // Removes the game at index (later games move up); false when there is none.
    bool RemoveGame(int index);

    int GamesCount() const;
    const TWWWGameData &Game(int index) const;

    // The table from all games, in ranking order with places.
    std::vector<TeamResType> CountChamp(const TChampRules &rules) const;

private:
    struct TChampGame;
    struct TGameEntry;
    // For each record of the table in first-met order, its team's result in every game.
    struct TRecordGames;

    // Also gives, per game and view team, the record it belongs to.
    std::vector<TRecordGames> MatchRecords(std::vector<std::vector<int>> &recordOf) const;
    static std::vector<bool> CountedGames(const TRecordGames &record, int games, int champGames);

    std::vector<std::unique_ptr<TChampGame>> m_games;
};

// The games column: by score, a team that played more games than count shows "2(3)".
QString ChampGamesText(const TeamResType &row, const TChampRules &rules);
// The last column: questions "/" rating by score, points by points.
QString ChampResultText(const TeamResType &row, const TChampRules &rules);
