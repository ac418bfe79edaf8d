#include "ravo/entry/rules/ChampCounting.h"

#include "core/model/RavoWWWUnit.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace Ravo {

namespace {

// Name and town upper-cased by Unicode's rules, which no locale changes ("ı" and "i" both become
// "I", "ß" becomes "SS"; the Kelvin sign stays apart from "k"), the length of the name in front
// so that no two pairs run together into one key.
QString TeamKey(const TTeamData &team)
{
    const QString name = team.Team.toUpper();
    return QString::number(name.size()) + QLatin1Char(':') + name + team.Town.toUpper();
}

// 0 equal; below 0 a is better; above 0 b is better.
int CompareChampTeams(const TeamResType &a, const TeamResType &b, bool byScore)
{
    if (!byScore)
        return b.Points - a.Points;
    return a.Quest != b.Quest ? b.Quest - a.Quest : b.Rat - a.Rat;
}

void SortChamp(std::vector<TeamResType> &res, bool byScore)
{
    std::stable_sort(res.begin(), res.end(), [byScore](const TeamResType &a, const TeamResType &b) {
        return CompareChampTeams(a, b, byScore) < 0;
    });
    for (size_t i = 0; i < res.size(); ++i)
        res[i].Place = i > 0 && CompareChampTeams(res[i - 1], res[i], byScore) == 0 ? res[i - 1].Place : int(i) + 1;
}

} // namespace

struct TChampionship::TChampGame
{
    std::unique_ptr<TWWWGameData> game;
    QString path;
    // The key of each team of the view, in view order.
    std::vector<QString> keys;
    // Each view team's record and figures, side by side so that a rebuild reads no team object.
    std::vector<TTeamFigures> teams;
};

namespace {

// A record's result in one game: its first team there; an absent record has nothing in it.
struct TGameEntry
{
    int game = 0;
    int quest = 0;
    int rat = 0;
    int index = -1; // among all entries; -1 when absent
};

// Better first; equal results in game order.
bool BetterGame(const TGameEntry &a, const TGameEntry &b)
{
    if (a.quest != b.quest)
        return a.quest > b.quest;
    return a.rat != b.rat ? a.rat > b.rat : a.game < b.game;
}

// Marks the entries of one record's games that count: its best champGames games, an absent game
// taking its slot with nothing in it, equal games in game order. all has room for every game.
void MarkBestGames(const TGameEntry *entries, const TGameEntry *end, int champGames, std::vector<TGameEntry> &all,
                   std::vector<char> &counted)
{
    for (size_t g = 0; g < all.size(); ++g)
        all[g] = TGameEntry{int(g), 0, 0, -1};
    for (; entries != end; ++entries)
        all[size_t(entries->game)] = *entries;
    const auto best = std::min(all.size(), size_t(std::max(0, champGames)));
    std::partial_sort(all.begin(), all.begin() + qsizetype(best), all.end(), BetterGame);
    for (size_t slot = 0; slot < best; ++slot)
        if (all[slot].index >= 0)
            counted[size_t(all[slot].index)] = 1;
}

} // namespace

TChampionship::TChampionship() = default;
TChampionship::~TChampionship() = default;

TChampionship::TAddResult TChampionship::AddGameFile(const QString &fileName, quint8 ratingType)
{
    const QString path = QFileInfo(fileName).canonicalFilePath();
    if (path.isEmpty())
        return TAddResult::Unreadable;
    for (const auto &loaded : m_games)
        if (loaded->path == path)
            return TAddResult::AlreadyIn;
    auto game = std::make_unique<TWWWGameData>();
    if (!game->OpenFile(fileName))
        return TAddResult::Unreadable;
    // The whole game and every team count; the file's own filters stay as they are.
    game->SetCurTour(0);
    game->SetCurGroup(0);
    game->CountResult(0, ratingType, false, false);
    auto added = std::make_unique<TChampGame>();
    added->path = path;
    const quint16 teams = game->GetQT();
    added->keys.reserve(teams);
    added->teams.reserve(teams);
    for (quint16 t = 0; t < teams; ++t) {
        const auto *team = game->WWWTeam(t);
        added->keys.push_back(TeamKey(*team));
        added->teams.push_back({0, team->Score, team->SumRating, team->PlaceMin});
    }
    added->game = std::move(game);
    MatchGame(*added);
    m_games.push_back(std::move(added));
    return TAddResult::Added;
}

void TChampionship::MatchGame(TChampGame &game)
{
    for (size_t t = 0; t < game.keys.size(); ++t) {
        auto found = m_recordOfKey.constFind(game.keys[t]);
        if (found == m_recordOfKey.constEnd()) {
            const TTeamData &team = *game.game->GetTeamData(quint16(t));
            found = m_recordOfKey.insert(game.keys[t], int(m_records.size()));
            m_records.push_back({team.Team, team.Town, team.Capt, team.Trainer});
        }
        game.teams[t].record = *found;
    }
}

bool TChampionship::RemoveGame(int index)
{
    if (index < 0 || index >= GamesCount())
        return false;
    m_games.erase(m_games.begin() + index);
    // A team may now be met first in another game, or not at all.
    m_records.clear();
    m_recordOfKey.clear();
    for (const auto &game : m_games)
        MatchGame(*game);
    return true;
}

int TChampionship::GamesCount() const
{
    return int(m_games.size());
}

const TWWWGameData &TChampionship::Game(int index) const
{
    return *m_games.at(size_t(index))->game;
}

std::vector<char> TChampionship::CountedTeams(int champGames) const
{
    // Each record's entries together, in game order: a counting sort by record. A record met
    // twice in one game has one entry there, its first team's; the other shares it.
    const size_t records = m_records.size();
    std::vector<int> start(records + 1, 0);
    std::vector<int> lastGame(records, -1);
    size_t allTeams = 0;
    for (int g = 0; g < GamesCount(); ++g) {
        allTeams += m_games[size_t(g)]->teams.size();
        for (const TTeamFigures &team : m_games[size_t(g)]->teams)
            if (lastGame[size_t(team.record)] != g) {
                lastGame[size_t(team.record)] = g;
                ++start[size_t(team.record) + 1];
            }
    }
    for (size_t r = 0; r < records; ++r)
        start[r + 1] += start[r];
    std::vector<TGameEntry> entries(static_cast<size_t>(start[records]));
    std::vector<int> next(start.begin(), start.end() - 1);
    std::vector<int> entryOfTeam;
    entryOfTeam.reserve(allTeams);
    lastGame.assign(records, -1);
    for (int g = 0; g < GamesCount(); ++g)
        for (const TTeamFigures &team : m_games[size_t(g)]->teams) {
            const auto r = size_t(team.record);
            if (lastGame[r] != g) {
                lastGame[r] = g;
                entries[size_t(next[r])] = {g, team.quest, team.rat, next[r]};
                ++next[r];
            }
            entryOfTeam.push_back(next[r] - 1);
        }
    std::vector<char> countedEntries(entries.size(), 0);
    std::vector<TGameEntry> all(static_cast<size_t>(GamesCount()));
    for (size_t r = 0; r < records; ++r)
        MarkBestGames(entries.data() + start[r], entries.data() + start[r + 1], champGames, all, countedEntries);
    std::vector<char> counted(entryOfTeam.size());
    for (size_t i = 0; i < entryOfTeam.size(); ++i)
        counted[i] = countedEntries[size_t(entryOfTeam[i])];
    return counted;
}

std::vector<TeamResType> TChampionship::CountChamp(const TChampRules &rules) const
{
    const std::vector<char> counted = rules.CountByScore ? CountedTeams(rules.ChampGames) : std::vector<char>();
    std::vector<TeamResType> res = m_records;
    size_t i = 0; // the team's position among all teams of all games
    for (const auto &champGame : m_games)
        for (const TTeamFigures &team : champGame->teams) {
            TeamResType &row = res[size_t(team.record)];
            ++row.QGames;
            const bool gameCounts = !rules.CountByScore || counted[i];
            ++i;
            if (!gameCounts)
                continue;
            row.Quest += team.quest;
            row.Rat += team.rat;
            // A shared place range scores as its lowest place.
            if (team.placeMin >= 1 && team.placeMin <= int(rules.PlacePoints.size()))
                row.Points += rules.PlacePoints[size_t(team.placeMin - 1)];
        }
    SortChamp(res, rules.CountByScore);
    return res;
}

QString ChampGamesText(const TeamResType &row, const TChampRules &rules)
{
    if (rules.CountByScore && row.QGames > rules.ChampGames)
        return QString::number(rules.ChampGames) + QLatin1Char('(') + QString::number(row.QGames) + QLatin1Char(')');
    return QString::number(row.QGames);
}

QString ChampResultText(const TeamResType &row, const TChampRules &rules)
{
    if (rules.CountByScore)
        return QString::number(row.Quest) + QLatin1Char('/') + QString::number(row.Rat);
    return QString::number(row.Points);
}

} // namespace Ravo
