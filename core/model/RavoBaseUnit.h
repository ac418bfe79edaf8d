#pragma once

// The game model shared by the three programs: the abstract game, the abstract team and the named
// team group. A game owns its teams and groups; every team points back to its game and to one of
// the game's groups or to none.

#include "core/formats/TByteStream.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TGameData;

class TGroupData
{
public:
    TGroupData() = default;
    explicit TGroupData(const QString &name);

    void SetName(const QString &name);
    QString GetName() const;

private:
    QString m_name;
};

class TTeamData
{
public:
    explicit TTeamData(TGameData *parent);
    virtual ~TTeamData();
    TTeamData(const TTeamData &) = delete;
    TTeamData &operator=(const TTeamData &) = delete;

    // Sizes the team's answers to its game.
    virtual void InitDataBuffer() = 0;
    // A copy of this team made for another game (bound to that game's groups).
    virtual std::unique_ptr<TTeamData> GetCopy(TGameData *parent) const = 0;
    // Copies org into this team for parent; the parent reference itself is set by the caller.
    virtual void Copy(const TTeamData &org, TGameData *parent);

    TGroupData *GetGroup() const;
    bool SetGroup(TGroupData *group);
    TGameData *GetParent() const { return m_parent; }

    // output_mode 0: lowest place; 2: "low-high" (one number when equal); else the average.
    QString GetPlace(quint8 output_mode) const;
    double GetAveragePlace() const;

    // The registration data (no scores) that also travels between games of different kinds.
    void CopyRegistration(const TTeamData &org);
    // The team's leader, in the kind whose teams name one; none in the others. Registration
    // shows it beside the data every kind has.
    virtual QString *LeaderName() { return nullptr; }

    QString m_id;
    QString Team;
    QString Town;
    QString Capt;
    QString Trainer;
    qint32 NTeam = 0;
    qint32 Score = 0;
    qint32 PlaceMin = 0;
    qint32 PlaceMax = 0;
    qint32 SIndex = 0;
    bool Official = true;
    bool Author = false;

protected:
    // Only a game of the team's own kind becomes its parent: the game when it takes the team in,
    // the kind when it copies the team for a game it has checked.
    void SetParent(TGameData *parent);

private:
    friend class TGameData;

    TGameData *m_parent = nullptr;
    TGroupData *m_group = nullptr;
};

using TeamArrayType = std::vector<TTeamData *>;

class TGameData
{
public:
    TGameData();
    virtual ~TGameData();
    TGameData(const TGameData &) = delete;
    TGameData &operator=(const TGameData &) = delete;

    // The whole file image of the game, and reading one into a freshly created game (False, the
    // game unchanged, for an image the kind does not accept). The game kinds give them their
    // file forms; a game without one has an empty image and accepts none.
    virtual std::unique_ptr<TByteStream> GetByteStream() const;
    virtual bool ReadFromStream(TByteStream &stream);
    // The game as the online string, and read back from the unscrambled string.
    virtual QString GetSaveOnlineString() const;
    virtual bool InitFromOnlineString(const QString &str);
    // A new empty team of the game's kind, with this game as parent.
    virtual std::unique_ptr<TTeamData> CreateTeamData() = 0;
    virtual QString GetCurGameName() const;
    // Appends the team and returns its list position. Passing 65,535 teams is a RangeError, and so
    // is a team of another kind than the game's.
    virtual int AddTeam(std::unique_ptr<TTeamData> Data);
    // Appends the teams in order, numbered as AddTeam would number them one by one, and rebuilds
    // the view once, so that a reader adding thousands of teams does not rebuild it per team.
    // More than 65,535 teams in all or one of another kind is a RangeError, with nothing added.
    void AddTeams(std::vector<std::unique_ptr<TTeamData>> teams);
    // A deep copy of the game, of its own kind.
    virtual std::unique_ptr<TGameData> GetCopy() const = 0;
    // Makes this (freshly created) game a deep copy of org.
    virtual void Copy(const TGameData &org);

    // Queries by index work on the group view; the *All ones see every team in list order.
    quint16 GetQT() const;
    TTeamData *GetTeamData(quint16 index) const;
    quint16 GetQTAll() const;
    TTeamData *GetTeamDataAll(quint16 index) const;
    TTeamData *GetNextTeamData(quint16 NTeamPrev) const;
    TTeamData *GetNextTeamDataAll(quint16 NTeamPrev) const;

    bool RemoveTeam(quint16 index);
    bool UpdateTeamData(quint16 index, const TTeamData &Data);
    bool ChangeTeamNumber(quint16 number_from, quint16 number_to);
    // Takes over the registration data (teams and groups) of a game of any kind.
    bool CopyTeamsData(const TGameData *game);

    QString GetGameName() const;
    QString GetGameGroupName() const;
    QString GetGamePresenter() const;
    QString GetGameCity() const;
    void SetGameName(const QString &name);
    void SetGameGroupName(const QString &name);
    void SetGamePresenter(const QString &name);
    void SetGameCity(const QString &name);

    // Dates are OLE Automation day numbers (day 0 = 30 December 1899); only whole days are kept.
    void SetDate(double d);
    double GetDate() const;
    // Empty for a game that was never given a date (day 0).
    QString DateAsStr() const;
    QString GetFileName() const;

    bool SetCurGroup(quint16 index);
    quint16 GetCurGroup() const;
    quint16 GetGroupsCount() const;
    TGroupData *GetGroup(quint16 index) const;
    // The game takes the group over; False for none or when the game already holds 65,535 groups.
    bool AddGroup(std::unique_ptr<TGroupData> Data);
    bool RemoveGroup(quint16 index);
    quint16 GetGroupTeamsCount(const TGroupData *group) const;
    // The first group of the game with exactly that name, or none.
    TGroupData *FindGroup(const QString &name) const;

    void SetOfficialOnly(bool flag);
    bool GetOfficialOnly() const;
    void SetNoAuthors(bool flag);
    bool GetNoAuthors() const;
    void SetOnlineId(quint16 id);
    quint16 GetOnlineId() const;

    // Rebuilt by every operation that changes what the view shows; file readers and imports
    // call it after filling a game.
    void RebuildGroupTeams();

protected:
    // A game holds teams of its own kind only, so that the kinds hand their teams out typed
    // without checking each one they hand out.
    virtual bool IsOwnKind(const TTeamData &team) const = 0;

    // Readers of the game kinds fill these directly, then rebuild the view; a team put in
    // directly must be of the game's kind, as AddTeams would check.
    std::vector<std::unique_ptr<TTeamData>> m_teams;
    std::vector<std::unique_ptr<TGroupData>> m_groups;
    QString m_file_name;

private:
    bool InView(const TTeamData &team, const TGroupData *group) const;
    TTeamData *NextByNumber(const TeamArrayType &teams, quint16 NTeamPrev) const;
    TeamArrayType AllTeams() const;
    std::unique_ptr<TTeamData> CopyOfTeam(const TTeamData &org);
    void CopyGroups(const TGameData &org);
    // Binds m_teams[i] to the first group named names[i]; no name leaves the team ungrouped.
    void BindTeamsToGroups(const std::vector<std::optional<QString>> &names);

    TeamArrayType m_group_teams;
    QString m_game_name;
    QString m_game_group_name;
    QString m_presenter_name;
    QString m_city;
    double m_date = 0;
    quint16 m_cur_group = 0;
    bool m_official_only = false;
    bool m_no_authors = false;
    quint16 m_online_id = 0;
};

// A group (1-based; 0 is all teams) that the game lacks or that holds no team: it cannot be
// shown.
bool GroupHoldsNoTeam(const TGameData &game, quint16 group);

// The key under which team ids stand in the key/value lists of older game files and of the
// suggestion file: empty until a program's main window sets it at start.
QString GetIdKey();
void SetIdKey(const QString &key);

QDate OleDayToDate(double day);
double DateToOleDay(const QDate &date);
// Game files hold dates of the years 100 to 9999 (the OLE Automation range). Every reader takes
// only those, whatever its generation, so that a date it accepts is one the writers write back.
bool IsFileDay(double day);
