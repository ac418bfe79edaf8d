/*
 * Implements the leader game kind, in which each team holds two answer grids (team and leader)
 * with one set of answers per theme. The game owns the themes, and every team's sets are kept
 * aligned with them by position: adding, removing or swapping a theme on the game does the same
 * for all teams, and `BindToThemes` re-points each set at the theme in the same position. Scores
 * come from theme coefficients and answer positions. `CountResult` ranks the current view,
 * `AddData` merges answers from a game of the same shape, and file and online forms are delegated
 * to the leader game file functions.
 */
#include "core/model/RavoFLUnit.h"

#include "core/formats/LeaderGameFile.h"
#include "core/formats/TByteStream.h"
#include "core/model/RangeError.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Themes and answer sets
// ---------------------------------------------------------------------------------------------

TFLThemeData::TFLThemeData(const QString &name, qint32 coeff, bool withMinus)
    : Name(name)
    , Coeff(coeff)
    , WithMinus(withMinus)
{
}

// A set built without a theme is worth nothing: `GetWorth` returns 0 for each of its questions.
TFLThemeQuest::TFLThemeQuest(const TFLThemeData *parent)
    : Theme(parent)
{
}

QString TFLThemeQuest::GetString() const
{
    QString text;
    // Writes one character per question: '+' for right, '-' for wrong and '0' for anything else.
    for (qint8 answer : Quest)
        text += answer == kAnswerRight ? u'+' : answer == kAnswerWrong ? u'-' : u'0';
    return text;
}

qint32 TFLThemeQuest::GetWorth(int index) const
{
    if (!Theme)
        return 0;
    // The worth grows with the 1-based question position. For example, with `Coeff` 2, question
    // index 2 is worth 10 * 3 * 2 = 60.
    return CheckedMul(10 * (index + 1), Theme->Coeff);
}

qint32 TFLThemeQuest::GetSum() const
{
    qint32 sum = 0;
    for (int q = 0; q < kQuestCount; ++q) {
        // A right answer adds its worth, and a wrong answer subtracts it only when the theme has
        // `WithMinus`. With `Coeff` 1 and `WithMinus`, right on question 0 and wrong on question 1
        // give 10 - 20 = -10.
        if (Quest[q] == kAnswerRight)
            sum = CheckedAdd(sum, GetWorth(q));
        else if (Quest[q] == kAnswerWrong && Theme && Theme->WithMinus)
            sum = CheckedAdd(sum, CheckedMul(GetWorth(q), -1));
    }
    return sum;
}

qint8 TFLThemeQuest::QuestAll() const
{
    // Gives the answer that every question shares, or -1 when the answers differ.
    const bool allEqual = std::all_of(Quest.begin(), Quest.end(),
                                      [this](qint8 answer) { return answer == Quest[0]; });
    return allEqual ? Quest[0] : qint8(-1);
}

void TFLThemeQuest::SetQuestAll(qint8 val)
{
    // Any other value leaves the set unchanged.
    if (val == kAnswerNone || val == kAnswerRight || val == kAnswerWrong)
        Quest.fill(val);
}

// ---------------------------------------------------------------------------------------------
// Casts
// ---------------------------------------------------------------------------------------------

const TFLTeamData *AsFLTeamData(const TTeamData *team)
{
    return CheckedCast<const TFLTeamData>(team);
}

TFLGameData *AsFLGameData(TGameData *game)
{
    return CheckedCast<TFLGameData>(game);
}

// ---------------------------------------------------------------------------------------------
// Team
// ---------------------------------------------------------------------------------------------

TFLTeamData::TFLTeamData(TFLGameData *parent)
    : TTeamData(parent)
{
}

void TFLTeamData::BindToThemes(const TFLGameData &game)
{
    // Both grids are cut or padded to the game's theme count. Then every set, including one copied
    // from another game, is pointed at this game's theme in the same position.
    const quint16 count = game.GetThemeCount();
    for (auto *grid : {&m_team_quest, &m_leader_quest}) {
        grid->resize(count, TFLThemeQuest(nullptr));
        for (quint16 t = 0; t < count; ++t)
            (*grid)[t].Theme = game.GetThemeByIndex(t);
    }
}

void TFLTeamData::InitDataBuffer()
{
    // The parent is a leader game by construction (see TWWWTeamData::Game).
    if (const auto *game = static_cast<const TFLGameData *>(GetParent()))
        BindToThemes(*game);
}

std::unique_ptr<TTeamData> TFLTeamData::GetCopy(TGameData *parent) const
{
    // The copy is created for the target game and then bound to that game's themes by `Copy`.
    auto copy = std::make_unique<TFLTeamData>(AsFLGameData(parent));
    copy->Copy(*this, parent);
    return copy;
}

void TFLTeamData::Copy(const TTeamData &org, TGameData *parent)
{
    TTeamData::Copy(org, parent);
    // Without a parent, only the base team data is copied; the leader and the answer sets stay as
    // they were.
    if (!parent)
        return;
    const TFLTeamData &leaderOrg = *AsFLTeamData(&org);
    const TFLGameData &game = *AsFLGameData(parent);
    Leader = leaderOrg.Leader;
    m_team_quest = leaderOrg.m_team_quest;
    m_leader_quest = leaderOrg.m_leader_quest;
    // Each set must refer to the theme of its own game, never to the one it was copied from.
    BindToThemes(game);
}

TFLThemeQuest *TFLTeamData::GetTeamTheme(quint16 index)
{
    // An index past the grid gives null rather than an error; the other three accessors behave the
    // same way.
    return index < m_team_quest.size() ? &m_team_quest[index] : nullptr;
}

const TFLThemeQuest *TFLTeamData::GetTeamTheme(quint16 index) const
{
    return index < m_team_quest.size() ? &m_team_quest[index] : nullptr;
}

TFLThemeQuest *TFLTeamData::GetLeaderTheme(quint16 index)
{
    return index < m_leader_quest.size() ? &m_leader_quest[index] : nullptr;
}

const TFLThemeQuest *TFLTeamData::GetLeaderTheme(quint16 index) const
{
    return index < m_leader_quest.size() ? &m_leader_quest[index] : nullptr;
}

int TFLTeamData::GetThemesCount() const
{
    return int(m_team_quest.size());
}

void TFLTeamData::AddTheme(const TFLThemeData *theme)
{
    // The new set goes at the end of both grids, so it sits at the same position as the theme the
    // game has just appended.
    m_team_quest.emplace_back(theme);
    m_leader_quest.emplace_back(theme);
}

bool TFLTeamData::RemoveTheme(quint16 index)
{
    // Both grids lose the set at the same index, which keeps them aligned with each other and with
    // the game's themes.
    if (index >= m_team_quest.size() || index >= m_leader_quest.size())
        return false;
    m_team_quest.erase(m_team_quest.begin() + index);
    m_leader_quest.erase(m_leader_quest.begin() + index);
    return true;
}

bool TFLTeamData::SwapThemes(quint16 index1, quint16 index2)
{
    // Uses the shorter of the two grids, so both swaps stay in range.
    const size_t sets = std::min(m_team_quest.size(), m_leader_quest.size());
    if (index1 >= sets || index2 >= sets)
        return false;
    std::swap(m_team_quest[index1], m_team_quest[index2]);
    std::swap(m_leader_quest[index1], m_leader_quest[index2]);
    return true;
}

std::vector<const TFLThemeQuest *> TFLTeamData::CountedSets(quint16 index, int mode) const
{
    const TFLThemeQuest *team = GetTeamTheme(index);
    const TFLThemeQuest *leader = GetLeaderTheme(index);
    if (!team || !leader)
        return {};
    // An unknown mode, or an index that is missing from either grid, counts nothing, which makes
    // the theme sum 0.
    switch (mode) {
    case kCountTeams:
        return {team};
    case kCountLeaders:
        return {leader};
    case kCountBoth:
        return {team, leader};
    default:
        return {};
    }
}

qint32 TFLTeamData::GetThemeSum(quint16 index, int mode) const
{
    qint32 sum = 0;
    for (const TFLThemeQuest *set : CountedSets(index, mode))
        sum = CheckedAdd(sum, set->GetSum());
    return sum;
}

qint32 TFLTeamData::GetSum(int mode) const
{
    qint32 sum = 0;
    // Runs over the team grid's size, which `BindToThemes` and the theme operations keep equal to
    // the leader grid's.
    for (int t = 0; t < GetThemesCount(); ++t)
        sum = CheckedAdd(sum, GetThemeSum(quint16(t), mode));
    return sum;
}

std::vector<qint32> TFLTeamData::GetRightWorths(int mode) const
{
    std::vector<qint32> worths;
    for (int t = 0; t < GetThemesCount(); ++t) {
        for (const TFLThemeQuest *set : CountedSets(quint16(t), mode)) {
            for (int q = 0; q < TFLThemeQuest::kQuestCount; ++q) {
                if (set->Quest[q] == kAnswerRight)
                    worths.push_back(set->GetWorth(q));
            }
        }
    }
    // Highest worth first, for example 20, 60, 10 becomes 60, 20, 10, so the tie-break compares
    // the best answers first.
    std::sort(worths.begin(), worths.end(), std::greater<>());
    return worths;
}

bool TFLTeamData::HasData() const
{
    const auto answered = [](const std::vector<TFLThemeQuest> &grid) {
        return std::any_of(grid.begin(), grid.end(), [](const TFLThemeQuest &set) {
            return std::any_of(set.Quest.begin(), set.Quest.end(),
                               [](qint8 answer) { return answer != kAnswerNone; });
        });
    };
    // True when any answer in either grid differs from `kAnswerNone`.
    return answered(m_team_quest) || answered(m_leader_quest);
}

// ---------------------------------------------------------------------------------------------
// Game
// ---------------------------------------------------------------------------------------------

TFLGameData::TFLGameData() = default;

std::unique_ptr<TTeamData> TFLGameData::CreateTeamData()
{
    return std::make_unique<TFLTeamData>(this);
}

std::unique_ptr<TGameData> TFLGameData::GetCopy() const
{
    return GetFLCopy();
}

std::unique_ptr<TFLGameData> TFLGameData::GetFLCopy() const
{
    auto copy = std::make_unique<TFLGameData>();
    copy->Copy(*this);
    return copy;
}

bool TFLGameData::IsOwnKind(const TTeamData &team) const
{
    return dynamic_cast<const TFLTeamData *>(&team) != nullptr;
}

void TFLGameData::Copy(const TGameData &org)
{
    // The themes come first: the base copy copies the teams, which bind their answer sets to
    // this game's themes by position.
    if (const auto *leaderOrg = dynamic_cast<const TFLGameData *>(&org)) {
        m_themes.clear();
        for (const auto &theme : leaderOrg->m_themes)
            m_themes.push_back(std::make_unique<TFLThemeData>(*theme));
        m_with_leader = leaderOrg->m_with_leader;
    }
    TGameData::Copy(org);
}

quint16 TFLGameData::GetThemeCount() const
{
    return quint16(m_themes.size());
}

TFLThemeData *TFLGameData::GetThemeByIndex(quint16 index) const
{
    return index < m_themes.size() ? m_themes[index].get() : nullptr;
}

bool TFLGameData::AddTheme(std::unique_ptr<TFLThemeData> theme)
{
    // Refuses a null theme, or a new theme once the game already holds `kMaxWord` themes.
    if (!theme || m_themes.size() >= size_t(kMaxWord))
        return false;
    m_themes.push_back(std::move(theme));
    // Each team in the list, whatever the current view, gets a matching set bound to the new
    // theme.
    for (quint16 i = 0; i < GetQTAll(); ++i)
        FLTeamAll(i)->AddTheme(m_themes.back().get());
    return true;
}

bool TFLGameData::RemoveTheme(quint16 index)
{
    if (index >= m_themes.size())
        return false;
    // The teams drop their sets before the theme object is destroyed, because those sets hold raw
    // pointers to it.
    for (quint16 i = 0; i < GetQTAll(); ++i)
        FLTeamAll(i)->RemoveTheme(index);
    m_themes.erase(m_themes.begin() + index);
    return true;
}

bool TFLGameData::SwapThemes(quint16 index1, quint16 index2)
{
    if (index1 >= m_themes.size() || index2 >= m_themes.size())
        return false;
    // Swapping the owning pointers keeps each theme at its address, so the sets that the teams
    // swap next still point at valid themes.
    std::swap(m_themes[index1], m_themes[index2]);
    for (quint16 i = 0; i < GetQTAll(); ++i)
        FLTeamAll(i)->SwapThemes(index1, index2);
    return true;
}

void TFLGameData::SetLeaderOn(bool value)
{
    m_with_leader = value;
}

bool TFLGameData::IsLeaderOn() const
{
    return m_with_leader;
}

namespace {

// A view team's ranking keys, computed once per count.
struct RankKey
{
    TFLTeamData *team = nullptr;
    qint32 score = 0;
    // Worths of the right answers from the highest; filled only for the tie-break.
    std::vector<qint32> worths;
};

// > 0: a is better, < 0: b is better, 0: equal. With the tie-break, a longer list of equal
// beginning is better, so a team with right answers beats one without any.
int CompareRankKeys(const RankKey &a, const RankKey &b, bool hi_rating)
{
    // The score decides first. With the tie-break, the worth lists are compared lexicographically:
    // {60,20} beats {60,10}, and {60,20} also beats {60}, because a list that is a prefix of
    // another counts as less.
    if (a.score != b.score)
        return a.score > b.score ? 1 : -1;
    if (!hi_rating || a.worths == b.worths)
        return 0;
    return std::lexicographical_compare(b.worths.begin(), b.worths.end(), a.worths.begin(),
                                        a.worths.end())
               ? 1
               : -1;
}

void AssignPlaces(const std::vector<RankKey> &ranked, bool hi_rating)
{
    // `SIndex` is the team's position in the ranking. A team equal to the one before it takes that
    // team's `PlaceMin`: scores 50, 30, 30, 10 give `PlaceMin` 1, 2, 2, 4.
    for (size_t i = 0; i < ranked.size(); ++i) {
        TFLTeamData &team = *ranked[i].team;
        team.Score = ranked[i].score;
        team.SIndex = int(i);
        const bool sharesPrevious = i > 0 && CompareRankKeys(ranked[i - 1], ranked[i], hi_rating) == 0;
        team.PlaceMin = sharesPrevious ? ranked[i - 1].team->PlaceMin : int(i) + 1;
    }
    // PlaceMax: the 1-based position of the last team of each run of equal PlaceMin.
    size_t runStart = 0;
    // Letting i reach the size closes the final run. For the example above, `PlaceMax` becomes 1,
    // 3, 3, 4.
    for (size_t i = 1; i <= ranked.size(); ++i) {
        if (i < ranked.size() && ranked[i].team->PlaceMin == ranked[runStart].team->PlaceMin)
            continue;
        for (size_t j = runStart; j < i; ++j)
            ranked[j].team->PlaceMax = int(i);
        runStart = i;
    }
}

} // namespace

void TFLGameData::CountResult(int mode, bool hi_rating)
{
    // Only the teams of the current group view are ranked; teams outside it keep their earlier
    // scores and places.
    const quint16 qt = GetQT();
    std::vector<RankKey> keys;
    keys.reserve(qt);
    // Every sum is computed before any team changes, so an overflow leaves the game as it was.
    for (quint16 i = 0; i < qt; ++i) {
        TFLTeamData *team = FLTeam(i);
        keys.push_back({team, team->GetSum(mode),
                        hi_rating ? team->GetRightWorths(mode) : std::vector<qint32>{}});
    }
    // The stable sort keeps view order among teams with equal keys, so `SIndex` among tied teams
    // follows their order in the view.
    std::stable_sort(keys.begin(), keys.end(), [hi_rating](const RankKey &a, const RankKey &b) {
        return CompareRankKeys(a, b, hi_rating) > 0;
    });
    AssignPlaces(keys, hi_rating);
}

namespace {

// An empty or identical answer from the other game changes nothing. An empty own answer takes the
// other's and counts as taken, while a conflicting answer keeps its own and counts as kept.
void MergeAnswer(qint8 &own, qint8 other, TFLMergeCounts &counts)
{
    if (other == kAnswerNone || own == other)
        return;
    if (own == kAnswerNone) {
        own = other;
        ++counts.taken;
    } else {
        ++counts.kept;
    }
}

void MergeGrid(std::vector<TFLThemeQuest> &own, const std::vector<TFLThemeQuest> &other,
               TFLMergeCounts &counts)
{
    // Only the themes that both grids have are merged.
    for (size_t t = 0; t < std::min(own.size(), other.size()); ++t) {
        for (int q = 0; q < TFLThemeQuest::kQuestCount; ++q)
            MergeAnswer(own[t].Quest[q], other[t].Quest[q], counts);
    }
}

} // namespace

std::optional<TFLMergeCounts> TFLGameData::AddData(const TFLGameData *game)
{
    // Teams are paired by their position in the list, not by id, so the games must match in team
    // and theme counts.
    if (!game || game->GetQTAll() != GetQTAll() || game->GetThemeCount() != GetThemeCount())
        return std::nullopt;
    TFLMergeCounts counts;
    for (quint16 i = 0; i < GetQTAll(); ++i) {
        TFLTeamData &own = *FLTeamAll(i);
        const TFLTeamData &other = *game->FLTeamAll(i);
        // A team without any answer in the other game is skipped and adds to neither count.
        if (!other.HasData())
            continue;
        MergeGrid(own.m_team_quest, other.m_team_quest, counts);
        MergeGrid(own.m_leader_quest, other.m_leader_quest, counts);
    }
    return counts;
}

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

bool TFLGameData::OpenFile(const QString &FName, QString *reason)
{
    TByteStream stream;
    TFileRead why = TFileRead::Read;
    // When `why` is still `Read`, the failure was not reported by `OpenFile`, so the stream's own
    // read failure is given instead.
    const bool ok = stream.OpenFile(FName, LeaderGameHeader(), &why) && ReadFromStream(stream);
    if (ok)
        m_file_name = FName;
    else if (reason)
        *reason = FileRefusedReason(why == TFileRead::Read ? stream.ReadFailure() : why);
    // The view is rebuilt whether or not reading succeeded.
    RebuildGroupTeams();
    return ok;
}

bool TFLGameData::SaveFile(const QString &FName, QString *reason) const
{
    // The whole file image is built by `GetByteStream`, which is also the game's image for other
    // uses, and is then written in one call.
    return GetByteStream()->SaveFile(FName, reason);
}

std::unique_ptr<TByteStream> TFLGameData::GetByteStream() const
{
    return WriteLeaderGame(*this);
}

bool TFLGameData::ReadFromStream(TByteStream &stream)
{
    return ReadLeaderGame(*this, stream);
}

QString TFLGameData::GetSaveOnlineString() const
{
    return LeaderGameToOnlineString(*this);
}

bool TFLGameData::InitFromOnlineString(const QString &str)
{
    return LeaderGameFromOnlineText(*this, str);
}
