/*
 * Holds the game model. A game owns its teams and groups, and each team points to its game and to
 * one of the game's groups. Besides the full team list, the game keeps a view list that
 * RebuildGroupTeams rebuilds after every change to teams, groups, the current group or the
 * official and author filters. GetQT and GetTeamData read the view, while the methods ending in
 * All read the full list. The file also converts OLE day numbers to dates and keeps the
 * process-wide id key.
 */
#include "core/model/RavoBaseUnit.h"

#include "core/model/DatelessDay.h"
#include "core/model/RangeError.h"
#include "core/text/UserLocale.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by every game and reader, and set only through SetIdKey.
QString g_id_key;

// OLE day 0, so day n falls n days after this date.
const QDate kOleDayZero(1899, 12, 30);

} // namespace

QString GetIdKey()
{
    return g_id_key;
}

void SetIdKey(const QString &key)
{
    g_id_key = key;
}

QDate OleDayToDate(double day)
{
    // The time of day is cut toward zero. Day 1.75 gives 31 December 1899, and -0.5 gives day 0
    // itself.
    return kOleDayZero.addDays(static_cast<qint64>(std::trunc(day)));
}

double DateToOleDay(const QDate &date)
{
    return static_cast<double>(kOleDayZero.daysTo(date));
}

bool IsFileDay(double day)
{
    constexpr double kFirstFileDay = -657434; // 1 January 100
    constexpr double kLastFileDay = 2958465;  // 31 December 9999
    // NaN and infinities fail isfinite, so they are never file days.
    return std::isfinite(day) && day >= kFirstFileDay && day <= kLastFileDay;
}

// ---------------------------------------------------------------------------------------------

TGroupData::TGroupData(const QString &name)
    : m_name(name)
{
}

void TGroupData::SetName(const QString &name)
{
    m_name = name;
}

QString TGroupData::GetName() const
{
    return m_name;
}

// ---------------------------------------------------------------------------------------------

TTeamData::TTeamData(TGameData *parent)
    : m_parent(parent)
{
}

TTeamData::~TTeamData() = default;

void TTeamData::Copy(const TTeamData &org, TGameData *parent)
{
    // Without a parent nothing is copied, not even the registration.
    if (!parent)
        return;
    // The group is matched by name in the parent and added as a copy when missing, so the team
    // never points into org's game. The limit is checked here because AddGroup would only answer
    // false.
    if (const TGroupData *org_group = org.GetGroup()) {
        TGroupData *group = parent->FindGroup(org_group->GetName());
        if (!group) {
            if (parent->GetGroupsCount() == kMaxWord)
                throw RangeError(RangeError::TFault::TooManyGroups);
            parent->AddGroup(std::make_unique<TGroupData>(*org_group));
            // AddGroup appends, so the new group is the last one.
            group = parent->GetGroup(parent->GetGroupsCount() - 1);
        }
        m_group = group;
    } else {
        m_group = nullptr;
    }
    CopyRegistration(org);
    Score = org.Score;
    PlaceMin = org.PlaceMin;
    PlaceMax = org.PlaceMax;
    SIndex = org.SIndex;
}

// Registration includes the id and NTeam, but not the group, score or places.
void TTeamData::CopyRegistration(const TTeamData &org)
{
    m_id = org.m_id;
    Team = org.Team;
    Town = org.Town;
    Capt = org.Capt;
    Trainer = org.Trainer;
    NTeam = org.NTeam;
    Official = org.Official;
    Author = org.Author;
}

TGroupData *TTeamData::GetGroup() const
{
    return m_group;
}

bool TTeamData::SetGroup(TGroupData *group)
{
    m_group = group;
    return true;
}

void TTeamData::SetParent(TGameData *parent)
{
    m_parent = parent;
}

QString TTeamData::GetPlace(quint8 output_mode) const
{
    // Mode 0 shows PlaceMin and mode 2 a range such as 3-5, or one number when both ends are
    // equal. Any other mode shows the average: places 3 and 6 sum to 9, giving 4 plus ".5", so
    // 4.5, while places 3 and 5 give 4.
    switch (output_mode) {
    case 0:
        return QString::number(PlaceMin);
    case 2:
        if (PlaceMin == PlaceMax)
            return QString::number(PlaceMin);
        return QStringLiteral("%1-%2").arg(PlaceMin).arg(PlaceMax);
    default: {
        // The places are summed in 64 bits, so two large places cannot overflow.
        const qint64 sum = qint64(PlaceMin) + PlaceMax;
        if (sum % 2 == 0)
            return QString::number(sum / 2);
        return QString::number(sum / 2) + QStringLiteral(".5");
    }
    }
}

double TTeamData::GetAveragePlace() const
{
    return (double(PlaceMin) + PlaceMax) / 2;
}

// ---------------------------------------------------------------------------------------------

TGameData::TGameData() = default;

TGameData::~TGameData() = default;

QString TGameData::GetCurGameName() const
{
    if (m_game_group_name.isEmpty())
        return m_game_name;
    return m_game_name + QStringLiteral(" [") + m_game_group_name + QStringLiteral("]");
}

std::unique_ptr<TByteStream> TGameData::GetByteStream() const
{
    // The base game has no file form: an empty stream, reads that fail and an empty online string.
    return std::make_unique<TByteStream>();
}

bool TGameData::ReadFromStream(TByteStream &)
{
    return false;
}

QString TGameData::GetSaveOnlineString() const
{
    return {};
}

bool TGameData::InitFromOnlineString(const QString &)
{
    return false;
}

int TGameData::AddTeam(std::unique_ptr<TTeamData> Data)
{
    // AddTeams does the checks and the numbering. The index returned is the team's position in the
    // full list, not in the view.
    std::vector<std::unique_ptr<TTeamData>> teams;
    teams.push_back(std::move(Data));
    AddTeams(std::move(teams));
    return int(m_teams.size()) - 1;
}

void TGameData::AddTeams(std::vector<std::unique_ptr<TTeamData>> teams)
{
    // Both checks run before any team is taken, so a failing batch leaves the game unchanged.
    if (m_teams.size() + teams.size() > size_t(kMaxWord))
        throw RangeError(RangeError::TFault::TooManyTeams);
    for (const std::unique_ptr<TTeamData> &Data : teams) {
        if (!IsOwnKind(*Data))
            throw RangeError(RangeError::TFault::WrongKind);
    }
    // New numbers continue from the largest NTeam. With teams numbered 1 to 4, a batch of two gets
    // 5 and 6.
    qint32 largest = 0;
    for (const auto &team : m_teams)
        largest = std::max(largest, team->NTeam);
    m_teams.reserve(m_teams.size() + teams.size());
    for (std::unique_ptr<TTeamData> &Data : teams) {
        Data->SetParent(this);
        Data->NTeam = ++largest;
        // The raw pointer is kept because Data is empty once moved into the list.
        TTeamData *team = Data.get();
        m_teams.push_back(std::move(Data));
        team->InitDataBuffer();
    }
    RebuildGroupTeams();
}

void TGameData::Copy(const TGameData &org)
{
    // Team copies look up or add groups by name among this game's current groups. So each
    // original's group name is recorded, and the teams are bound again after CopyGroups replaces
    // the groups with org's.
    m_teams.clear();
    m_group_teams.clear();
    std::vector<std::optional<QString>> group_names;
    for (const auto &org_team : org.m_teams) {
        m_teams.push_back(CopyOfTeam(*org_team));
        const TGroupData *group = org_team->GetGroup();
        // nullopt keeps an ungrouped team ungrouped; CopyTeamsData binds such a team by the empty
        // name instead.
        group_names.push_back(group ? std::optional(group->GetName()) : std::nullopt);
    }
    // Groups the team copies appended are dropped: the copy has exactly org's groups.
    CopyGroups(org);
    BindTeamsToGroups(group_names);
    m_game_name = org.m_game_name;
    m_game_group_name = org.m_game_group_name;
    m_presenter_name = org.m_presenter_name;
    m_city = org.m_city;
    m_date = org.m_date;
    m_file_name = org.m_file_name;
    m_cur_group = org.m_cur_group;
    m_online_id = org.m_online_id;
    m_official_only = org.m_official_only;
    m_no_authors = org.m_no_authors;
    RebuildGroupTeams();
}

std::unique_ptr<TTeamData> TGameData::CopyOfTeam(const TTeamData &org)
{
    // Made by the game, not by org, so that the copy is of the game's kind whatever org's is.
    std::unique_ptr<TTeamData> team = CreateTeamData();
    team->Copy(org, this);
    // TTeamData::Copy does not set the parent, so it is set here.
    team->SetParent(this);
    return team;
}

void TGameData::CopyGroups(const TGameData &org)
{
    m_groups.clear();
    for (const auto &group : org.m_groups)
        m_groups.push_back(std::make_unique<TGroupData>(*group));
}

void TGameData::BindTeamsToGroups(const std::vector<std::optional<QString>> &names)
{
    // names needs one entry per team, in team order. A name missing from the groups leaves the
    // team ungrouped, since FindGroup answers null.
    for (size_t i = 0; i < m_teams.size(); ++i)
        m_teams[i]->SetGroup(names[i] ? FindGroup(*names[i]) : nullptr);
}

quint16 TGameData::GetQT() const
{
    // Counts the view, not all teams; more than 65535 throws.
    return CheckedWord(qint64(m_group_teams.size()));
}

TTeamData *TGameData::GetTeamData(quint16 index) const
{
    // An index past the view gives null, not an error.
    return index < m_group_teams.size() ? m_group_teams[index] : nullptr;
}

quint16 TGameData::GetQTAll() const
{
    return CheckedWord(qint64(m_teams.size()));
}

TTeamData *TGameData::GetTeamDataAll(quint16 index) const
{
    return index < m_teams.size() ? m_teams[index].get() : nullptr;
}

TTeamData *TGameData::GetNextTeamData(quint16 NTeamPrev) const
{
    return NextByNumber(m_group_teams, NTeamPrev);
}

TTeamData *TGameData::GetNextTeamDataAll(quint16 NTeamPrev) const
{
    return NextByNumber(AllTeams(), NTeamPrev);
}

TeamArrayType TGameData::AllTeams() const
{
    TeamArrayType teams;
    teams.reserve(m_teams.size());
    for (const auto &team : m_teams)
        teams.push_back(team.get());
    return teams;
}

TTeamData *TGameData::NextByNumber(const TeamArrayType &teams, quint16 NTeamPrev) const
{
    // Gives the team with the smallest NTeam above NTeamPrev, or null when there is none. Example:
    // for numbers 2, 5, 3 after 3, team 2 and team 3 are skipped and 5 is chosen. After 1, team 2
    // is one above and ends the search at once.
    if (NTeamPrev > m_teams.size())
        return nullptr;
    TTeamData *best = nullptr;
    for (TTeamData *team : teams) {
        const qint64 difference = qint64(team->NTeam) - NTeamPrev;
        // Numbers at or below NTeamPrev are skipped, and so is any number no closer than the best
        // so far, so among equal numbers the first one wins.
        if (difference <= 0 || (best && difference >= qint64(best->NTeam) - NTeamPrev))
            continue;
        best = team;
        if (difference == 1)
            break;
    }
    return best;
}

bool TGameData::RemoveTeam(quint16 index)
{
    // index is a list position, not a team number.
    if (index >= m_teams.size())
        return false;
    const qint32 removed_number = m_teams[index]->NTeam;
    m_teams.erase(m_teams.begin() + index);
    // Numbers above the removed one shift down to close the gap. Removing number 2 from 1 to 4
    // leaves 1 to 3.
    for (const auto &team : m_teams) {
        if (team->NTeam > removed_number)
            --team->NTeam;
    }
    RebuildGroupTeams();
    return true;
}

bool TGameData::UpdateTeamData(quint16 index, const TTeamData &Data)
{
    if (index >= m_teams.size())
        return false;
    // The replacement is a fresh team of the game's kind, carrying Data's registration including
    // its NTeam.
    m_teams[index] = CopyOfTeam(Data);
    RebuildGroupTeams();
    return true;
}

bool TGameData::ChangeTeamNumber(quint16 number_from, quint16 number_to)
{
    // Numbers are 1-based and also serve as list positions. The teams at positions from-1 and to-1
    // swap places and take each other's numbers. Swapping 1 and 3 of three teams moves the third
    // team first, now numbered 1.
    if (number_from == 0 || number_to == 0 || number_from > m_teams.size()
        || number_to > m_teams.size())
        return false;
    std::swap(m_teams[number_from - 1], m_teams[number_to - 1]);
    m_teams[number_from - 1]->NTeam = number_from;
    m_teams[number_to - 1]->NTeam = number_to;
    RebuildGroupTeams();
    return true;
}

bool TGameData::CopyTeamsData(const TGameData *game)
{
    // Unlike Copy, only registration is copied, each team gets a fresh data buffer, and the game's
    // name, date and filters stay as they were. A null game leaves no teams and no groups.
    m_group_teams.clear();
    m_teams.clear();
    m_groups.clear();
    if (game) {
        std::vector<std::optional<QString>> group_names;
        for (const auto &org_team : game->m_teams) {
            std::unique_ptr<TTeamData> team = CreateTeamData();
            team->CopyRegistration(*org_team);
            team->SetParent(this);
            team->InitDataBuffer();
            m_teams.push_back(std::move(team));
            // Here a team without a group is bound like one whose group has an empty name.
            const TGroupData *group = org_team->GetGroup();
            group_names.push_back(group ? group->GetName() : QString());
        }
        CopyGroups(*game);
        BindTeamsToGroups(group_names);
    }
    // m_cur_group is kept as it was. When it now exceeds the group count, the view comes out
    // empty.
    RebuildGroupTeams();
    return true;
}

QString TGameData::GetGameName() const
{
    return m_game_name;
}

QString TGameData::GetGameGroupName() const
{
    return m_game_group_name;
}

QString TGameData::GetGamePresenter() const
{
    return m_presenter_name;
}

QString TGameData::GetGameCity() const
{
    return m_city;
}

void TGameData::SetGameName(const QString &name)
{
    m_game_name = name;
}

void TGameData::SetGameGroupName(const QString &name)
{
    m_game_group_name = name;
}

void TGameData::SetGamePresenter(const QString &name)
{
    m_presenter_name = name;
}

void TGameData::SetGameCity(const QString &name)
{
    m_city = name;
}

void TGameData::SetDate(double d)
{
    // Stored as whole days, without the time of day.
    m_date = std::trunc(d);
}

double TGameData::GetDate() const
{
    return m_date;
}

QString TGameData::DateAsStr() const
{
    // Until registration gives the game its date, it has none to show.
    if (IsDatelessDay(m_date))
        return {};
    return UserLocale().toString(OleDayToDate(m_date), QLocale::ShortFormat);
}

QString TGameData::GetFileName() const
{
    return m_file_name;
}

bool TGameData::SetCurGroup(quint16 index)
{
    // 0 shows all teams and n shows group n-1, so an index equal to the group count is allowed.
    if (index > m_groups.size())
        return false;
    m_cur_group = index;
    RebuildGroupTeams();
    return true;
}

quint16 TGameData::GetCurGroup() const
{
    return m_cur_group;
}

quint16 TGameData::GetGroupsCount() const
{
    return CheckedWord(qint64(m_groups.size()));
}

TGroupData *TGameData::GetGroup(quint16 index) const
{
    return index < m_groups.size() ? m_groups[index].get() : nullptr;
}

bool TGameData::AddGroup(std::unique_ptr<TGroupData> Data)
{
    // A null group or a 65536th one is refused with false, not an exception.
    if (!Data || m_groups.size() >= size_t(kMaxWord))
        return false;
    m_groups.push_back(std::move(Data));
    return true;
}

bool TGameData::RemoveGroup(quint16 index)
{
    if (index >= m_groups.size())
        return false;
    const QString name = m_groups[index]->GetName();
    // Teams lose their group by name match, so any group of the same name is cleared from them
    // too.
    for (const auto &team : m_teams) {
        if (team->GetGroup() && team->GetGroup()->GetName() == name)
            team->SetGroup(nullptr);
    }
    m_groups.erase(m_groups.begin() + index);
    // The current group keeps showing the same group; removing it shows all teams.
    const quint16 removed_group = index + 1;
    // Example with groups A, B and C, removing B at index 1: a current group of 2 becomes 0, 3
    // becomes 2, and 1 stays.
    if (m_cur_group == removed_group)
        m_cur_group = 0;
    else if (m_cur_group > removed_group)
        --m_cur_group;
    RebuildGroupTeams();
    return true;
}

quint16 TGameData::GetGroupTeamsCount(const TGroupData *group) const
{
    // Compares group pointers and ignores the view filters. A null group counts the ungrouped
    // teams.
    return CheckedWord(std::count_if(m_teams.begin(), m_teams.end(),
                                     [group](const auto &team) { return team->GetGroup() == group; }));
}

TGroupData *TGameData::FindGroup(const QString &name) const
{
    // The first group with the name wins, since names are not kept unique.
    for (const auto &group : m_groups) {
        if (group->GetName() == name)
            return group.get();
    }
    return nullptr;
}

void TGameData::SetOfficialOnly(bool flag)
{
    m_official_only = flag;
    RebuildGroupTeams();
}

bool TGameData::GetOfficialOnly() const
{
    return m_official_only;
}

void TGameData::SetNoAuthors(bool flag)
{
    m_no_authors = flag;
    RebuildGroupTeams();
}

bool TGameData::GetNoAuthors() const
{
    return m_no_authors;
}

void TGameData::SetOnlineId(quint16 id)
{
    m_online_id = id;
}

quint16 TGameData::GetOnlineId() const
{
    return m_online_id;
}

void TGameData::RebuildGroupTeams()
{
    m_group_teams.clear();
    const TGroupData *group = nullptr;
    if (m_cur_group != 0) {
        group = GetGroup(m_cur_group - 1);
        // A current group number with no group behind it leaves the view empty, not full.
        if (!group)
            return;
    }
    for (const auto &team : m_teams) {
        if (InView(*team, group))
            m_group_teams.push_back(team.get());
    }
}

bool TGameData::InView(const TTeamData &team, const TGroupData *group) const
{
    // The filters apply whether or not a group is chosen. Group membership is compared by name,
    // not by pointer.
    if (m_official_only && !team.Official)
        return false;
    if (m_no_authors && team.Author)
        return false;
    if (!group)
        return true;
    return team.GetGroup() && team.GetGroup()->GetName() == group->GetName();
}

bool GroupHoldsNoTeam(const TGameData &game, quint16 group)
{
    // Group 0, all teams, never counts as empty, while a number with no group does. The count
    // covers all teams, whatever the filters.
    if (group == 0)
        return false;
    const TGroupData *data = game.GetGroup(quint16(group - 1));
    return !data || game.GetGroupTeamsCount(data) == 0;
}
