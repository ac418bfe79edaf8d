#pragma once

// The championship over several classic game files: the games in the order added, and the table
// of every team that played, matched across games by name and town compared in upper case,
// ranked by questions (in each team's best games) or by points for places. No widgets: the
// window and the outputs read the plain rows.

#include "ravo/output/text/TeamResType.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class TWWWGameData;

namespace Ravo {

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
    // A team of a game as the table reads it.
    struct TTeamFigures
    {
        int record = 0;
        int quest = 0;
        int rat = 0;
        int placeMin = 0;
    };

    // Gives each team of the game its record, appending the teams met for the first time.
    void MatchGame(TChampGame &game);
    // Per team of every game, in game and view order: whether the game is among the best
    // champGames of the team's record.
    std::vector<char> CountedTeams(int champGames) const;

    std::vector<std::unique_ptr<TChampGame>> m_games;
    // The table's teams in first-met order, with their texts and no figures; matched when a game
    // comes in, so that a rebuild only sums.
    std::vector<TeamResType> m_records;
    QHash<QString, int> m_recordOfKey;
};

// The games column: by score, a team that played more games than count shows "2(3)".
QString ChampGamesText(const TeamResType &row, const TChampRules &rules);
// The last column: questions "/" rating by score, points by points.
QString ChampResultText(const TeamResType &row, const TChampRules &rules);

} // namespace Ravo
