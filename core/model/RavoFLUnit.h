#pragma once

// The race-for-the-leader game: questions come in themes of five, each theme with a coefficient
// and a minus flag; every team and its named leader answer every question, and the two sets of
// answers are kept side by side (the team grid and the leader grid).
//
// Themes belong to one game: a copy of the game (every dialog copy, every undo step) has its own
// theme objects, so that a theme edited in a dialog copy changes the game only when the copy is
// handed back, and undo restores it.

#include "core/model/RavoBaseUnit.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TFLThemeData
{
public:
    TFLThemeData() = default;
    TFLThemeData(const QString &name, qint32 coeff, bool withMinus);

    QString Name;
    qint32 Coeff = 1;
    // A wrong answer subtracts the question's worth.
    bool WithMinus = false;
};

// Answer codes of one question.
enum : qint8 { kAnswerNone = 0, kAnswerRight = 1, kAnswerWrong = 2 };

// Counting kinds, the three tabs of the leader programs.
enum : int { kCountTeams = 0, kCountLeaders = 1, kCountBoth = 2 };

// The five answers of one team (or one leader) to one theme.
class TFLThemeQuest
{
public:
    static constexpr int kQuestCount = 5;

    explicit TFLThemeQuest(const TFLThemeData *parent);

    // "0", "+" or "-" per question.
    QString GetString() const;
    // Points: question q (1-based) is worth 10 × q × Coeff.
    qint32 GetSum() const;
    // The worth of question index (0-based) of this set's theme.
    qint32 GetWorth(int index) const;
    // The common answer when all five are equal, else -1.
    qint8 QuestAll() const;
    // Sets all five answers; values other than the three answer codes change nothing.
    void SetQuestAll(qint8 val);

    const TFLThemeData *Theme = nullptr;
    std::array<qint8, kQuestCount> Quest{};
};

class TByteStream;
class TFLGameData;

class TFLTeamData : public TTeamData
{
public:
    explicit TFLTeamData(TFLGameData *parent);

    void InitDataBuffer() override;
    std::unique_ptr<TTeamData> GetCopy(TGameData *parent) const override;
    void Copy(const TTeamData &org, TGameData *parent) override;

    TFLThemeQuest *GetTeamTheme(quint16 index);
    const TFLThemeQuest *GetTeamTheme(quint16 index) const;
    TFLThemeQuest *GetLeaderTheme(quint16 index);
    const TFLThemeQuest *GetLeaderTheme(quint16 index) const;
    int GetThemesCount() const;

    void AddTheme(const TFLThemeData *theme);
    bool RemoveTheme(quint16 index);
    bool SwapThemes(quint16 index1, quint16 index2);

    // Points of one theme or of all themes by counting kind; 0 for an unknown kind.
    qint32 GetThemeSum(quint16 index, int mode) const;
    qint32 GetSum(int mode) const;
    // The worths of the right answers the counting kind takes, sorted from the highest.
    std::vector<qint32> GetRightWorths(int mode) const;
    bool HasData() const;
    QString *LeaderName() override { return &Leader; }

    QString Leader;

private:
    friend class TFLGameData;

    // The sets of both grids that the counting kind takes at theme index.
    std::vector<const TFLThemeQuest *> CountedSets(quint16 index, int mode) const;
    // Binds the sets to the themes of game, position by position, sized to its theme list.
    void BindToThemes(const TFLGameData &game);

    std::vector<TFLThemeQuest> m_team_quest;
    std::vector<TFLThemeQuest> m_leader_quest;
};

// What a merge did, for the caller's message.
struct TFLMergeCounts
{
    // Empty answers that took the other game's answer.
    int taken = 0;
    // Answers set in both games to different values; ours were kept.
    int kept = 0;
};

class TFLGameData : public TGameData
{
public:
    TFLGameData();

    std::unique_ptr<TTeamData> CreateTeamData() override;
    std::unique_ptr<TGameData> GetCopy() const override;
    std::unique_ptr<TFLGameData> GetFLCopy() const;
    void Copy(const TGameData &org) override;

    // GetTeamData and GetTeamDataAll with the teams as what they are: the game holds no other
    // kind.
    TFLTeamData *FLTeam(quint16 index) const { return static_cast<TFLTeamData *>(GetTeamData(index)); }
    TFLTeamData *FLTeamAll(quint16 index) const { return static_cast<TFLTeamData *>(GetTeamDataAll(index)); }

    quint16 GetThemeCount() const;
    TFLThemeData *GetThemeByIndex(quint16 index) const;
    // Every team (not only the group view) gets empty answer sets for the new theme. False for
    // none or when the game already holds 65,535 themes.
    bool AddTheme(std::unique_ptr<TFLThemeData> theme);
    bool RemoveTheme(quint16 index);
    bool SwapThemes(quint16 index1, quint16 index2);

    void SetLeaderOn(bool value);
    bool IsLeaderOn() const;

    // Counts and ranks the group view by counting kind; hi_rating breaks ties by the harder
    // questions taken.
    void CountResult(int mode, bool hi_rating);

    // Reads a leader game file into this freshly created game; the group view is rebuilt
    // whether it succeeded or not.
    bool OpenFile(const QString &FName, QString *reason = nullptr);
    // Writes the newest generation, all or nothing. Saving changes nothing in the game.
    // The system's reason of a failed write goes to reason when given.
    bool SaveFile(const QString &FName, QString *reason = nullptr) const;
    std::unique_ptr<TByteStream> GetByteStream() const;
    bool ReadFromStream(TByteStream &stream);
    QString GetSaveOnlineString() const;
    // From the already unscrambled text; sets no file name and leaves the view to the caller.
    bool InitFromOnlineString(const QString &str);

    // Takes in the answers of a copy of this game filled in elsewhere: empty answers take the
    // other game's, set answers are kept. Teams and themes are matched by position, names
    // unseen: a name corrected in one game must not stop the merge. Refused (nothing changed)
    // when the other game has another number of teams (all, not the view) or of themes.
    std::optional<TFLMergeCounts> AddData(const TFLGameData *game);

    std::vector<std::unique_ptr<TFLThemeData>> m_themes;
    bool m_with_leader = false;

protected:
    bool IsOwnKind(const TTeamData &team) const override;
};

// The object as the leader kind; none stays none, another kind is a RangeError. For what comes
// in as any kind (the team copied, the parent it is copied for); a game's own teams come typed
// from FLTeam.
const TFLTeamData *AsFLTeamData(const TTeamData *team);
TFLGameData *AsFLGameData(TGameData *game);
