/*
 * Builds a championship table from several game files. AddGameFile opens and counts each file
 * once, keyed by canonical path, and stores a case-folded name-and-town key for each view team.
 * CountChamp asks MatchRecords to join those keys into one record per team in first-met order. By
 * score, CountedGames picks each team's best games. It then sums questions, rating and place
 * points per record, and SortChamp ranks the rows, giving tied rows one place.
 */
#include "ChampCounting.h"

#include "RavoWWWUnit.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// Name and town folded by Unicode case rules, the length of the name in front so that no two
// pairs run together into one key.
QString TeamKey(const TTeamData &team)
{
    // For example, team "ab" of town "c" gives "2:abc", and team "a" of town "bc" gives "1:abc",
    // so the two stay apart.
    const QString name = team.Team.toCaseFolded();
    return QString::number(name.size()) + QLatin1Char(':') + name + team.Town.toCaseFolded();
}

// 0 equal; below 0 a is better; above 0 b is better.
int CompareChampTeams(const TeamResType &a, const TeamResType &b, bool byScore)
{
    // By points a higher Points total ranks first; by score more questions rank first, and a
    // higher Rat breaks their tie.
    if (!byScore)
        return b.Points - a.Points;
    return a.Quest != b.Quest ? b.Quest - a.Quest : b.Rat - a.Rat;
}

void SortChamp(std::vector<TeamResType> &res, bool byScore)
{
    // stable_sort keeps equal rows in first-met order. Each row then takes the place of the row
    // above when the two compare equal, or else its position plus one: points 10, 6, 6, 4 give
    // places 1, 2, 2, 4.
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
};

// A team's result in one game; an absent team has nothing in it.
struct TChampionship::TGameEntry
{
    int game = 0;
    int quest = 0;
    int rat = 0;
    bool present = false;
};

struct TChampionship::TRecordGames
{
    TeamResType row;
    // The first team of each game it is met in, in game order.
    std::vector<TGameEntry> entries;
};

TChampionship::TChampionship() = default;
TChampionship::~TChampionship() = default;

TChampionship::TAddResult TChampionship::AddGameFile(const QString &fileName, quint8 ratingType)
{
    // canonicalFilePath resolves links and other spellings, and is empty for a file that does not
    // exist, which is reported as unreadable before any opening.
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
    // Keys are built after counting, in GetTeamData's index order, so keys[t] and team t are the
    // same team when MatchRecords and CountChamp read them.
    const quint16 teams = game->GetQT();
    added->keys.reserve(teams);
    for (quint16 t = 0; t < teams; ++t)
        added->keys.push_back(TeamKey(*game->GetTeamData(t)));
    added->game = std::move(game);
    m_games.push_back(std::move(added));
    return TAddResult::Added;
}

bool TChampionship::RemoveGame(int index)
{
    if (index < 0 || index >= GamesCount())
        return false;
    m_games.erase(m_games.begin() + index);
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

// byKey maps a team key to its record index; a new key appends a record copying Team, Town, Capt
// and Trainer from that first sighting. recordOf[g][t] receives the record of team t in game g. A
// record gets at most one entry per game, holding the Score and SumRating of the first team with
// its key there.
std::vector<TChampionship::TRecordGames> TChampionship::MatchRecords(std::vector<std::vector<int>> &recordOf) const
{
    std::vector<TRecordGames> records;
    recordOf.assign(size_t(GamesCount()), {});
    QHash<QString, int> byKey;
    for (int g = 0; g < GamesCount(); ++g) {
        const TChampGame &champGame = *m_games[size_t(g)];
        recordOf[size_t(g)].reserve(champGame.keys.size());
        for (size_t t = 0; t < champGame.keys.size(); ++t) {
            const auto *team = AsWWWTeamData(champGame.game->GetTeamData(quint16(t)));
            auto found = byKey.constFind(champGame.keys[t]);
            if (found == byKey.constEnd()) {
                found = byKey.insert(champGame.keys[t], int(records.size()));
                records.push_back({{team->Team, team->Town, team->Capt, team->Trainer}, {}});
            }
            recordOf[size_t(g)].push_back(*found);
            std::vector<TGameEntry> &entries = records[size_t(*found)].entries;
            if (entries.empty() || entries.back().game != g)
                entries.push_back({g, team->Score, team->SumRating, true});
        }
    }
    return records;
}

std::vector<bool> TChampionship::CountedGames(const TRecordGames &record, int games, int champGames)
{
    // Every game takes part, an absent one with nothing, so that an absent game among the best
    // takes its slot as it does in the game order.
    std::vector<TGameEntry> all(static_cast<size_t>(games));
    for (int g = 0; g < games; ++g)
        all[size_t(g)].game = g;
    for (const TGameEntry &entry : record.entries)
        all[size_t(entry.game)] = entry;
    // Best first: more questions, then more rating, with game order kept among ties. With 3 games
    // and 2 counted, a team with 5 questions in game 0 and 0 in game 2, absent from game 1, sorts
    // as games 0, 1, 2, so only game 0 counts.
    std::stable_sort(all.begin(), all.end(), [](const TGameEntry &a, const TGameEntry &b) {
        return a.quest != b.quest ? a.quest > b.quest : a.rat > b.rat;
    });
    std::vector<bool> counted(static_cast<size_t>(games), false);
    // An absent game in the first min(champGames, games) slots counts nothing; champGames of 0 or
    // less counts no game.
    for (int slot = 0; slot < std::min(champGames, games); ++slot)
        if (all[size_t(slot)].present)
            counted[size_t(all[size_t(slot)].game)] = true;
    return counted;
}

std::vector<TeamResType> TChampionship::CountChamp(const TChampRules &rules) const
{
    std::vector<std::vector<int>> recordOf;
    std::vector<TRecordGames> records = MatchRecords(recordOf);
    std::vector<std::vector<bool>> counted;
    if (rules.CountByScore) {
        counted.reserve(records.size());
        for (const TRecordGames &record : records)
            counted.push_back(CountedGames(record, GamesCount(), rules.ChampGames));
    }
    for (int g = 0; g < GamesCount(); ++g) {
        const TWWWGameData &game = *m_games[size_t(g)]->game;
        for (size_t t = 0; t < recordOf[size_t(g)].size(); ++t) {
            const int r = recordOf[size_t(g)][t];
            TeamResType &row = records[size_t(r)].row;
            // QGames counts every game the team appears in, even one left out of its best games,
            // so the games column can show both numbers.
            ++row.QGames;
            if (rules.CountByScore && !counted[size_t(r)][size_t(g)])
                continue;
            // With the default points, a team sharing places 2 to 3 gets PlacePoints[1], which is
            // 6; a place below 1 or above 10 adds nothing.
            const auto *team = AsWWWTeamData(game.GetTeamData(quint16(t)));
            row.Quest += team->Score;
            row.Rat += team->SumRating;
            // A shared place range scores as its lowest place.
            if (team->PlaceMin >= 1 && team->PlaceMin <= int(rules.PlacePoints.size()))
                row.Points += rules.PlacePoints[size_t(team->PlaceMin - 1)];
        }
    }
    std::vector<TeamResType> res;
    res.reserve(records.size());
    for (TRecordGames &record : records)
        res.push_back(std::move(record.row));
    SortChamp(res, rules.CountByScore);
    return res;
}

QString ChampGamesText(const TeamResType &row, const TChampRules &rules)
{
    // By score, ChampGames 2 with QGames 3 gives "2(3)"; otherwise the plain count is shown.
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
