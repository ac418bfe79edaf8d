#pragma once

// The classic game: a run of questions divided into tours; every team either took a question or
// not. Counting ranks the teams of the group view with shared places.

#include "core/model/DebugUnit.h"
#include "core/model/RavoBaseUnit.h"

#include <QChar>
#include <QStringList>

class TWWWGameData;

class TWWWTeamData : public TTeamData
{
public:
    explicit TWWWTeamData(TWWWGameData *parent);
    ~TWWWTeamData() override;

    void InitDataBuffer() override;
    std::unique_ptr<TTeamData> GetCopy(TGameData *parent) const override;
    void Copy(const TTeamData &org, TGameData *parent) override;

    // By question of the current tour.
    bool GetQuest(quint16 index) const;
    bool SetQuest(quint16 index, bool flag);
    // By absolute question.
    bool GetQuestAll(quint16 index) const { return GetParent() && m_quest->GetValue(index); }
    bool SetQuestAll(quint16 index, bool flag) { return GetParent() && m_quest->SetValue(index, flag); }
    bool SetQuestCount(quint16 count);

    qint32 SumRating = 0;
    qint32 TakenQuest = 0;

private:
    const TWWWGameData &Game() const;
    int StartQuest() const;

    std::unique_ptr<SafeArrayBoolean> m_quest;
};

class TWWWGameData : public TGameData
{
public:
    TWWWGameData();
    ~TWWWGameData() override;

    // Game files (*.cgk) of every generation, the rating export (*.csv) and the online string.
    // OpenFile takes the file's name on success, and gives why it failed in reason when asked;
    // saving changes nothing in the game.
    bool OpenFile(const QString &FName, QString *reason = nullptr);
    // format: ClassicFileFormat (0 the newest generation, 1 "Ravo 2009", 2 the rating export).
    // The system's reason of a failed write goes to reason when given.
    bool SaveFile(const QString &FName, int format, QString *reason = nullptr) const;
    std::unique_ptr<TByteStream> GetByteStream() const override;
    // The image of format 0 or 1.
    std::unique_ptr<TByteStream> WriteToStream(int format) const;
    bool ReadFromStream(TByteStream &stream) override;
    QStringList BuildRatingCsv() const;
    QString GetSaveOnlineString() const override;
    bool InitFromOnlineString(const QString &str) override;

    std::unique_ptr<TTeamData> CreateTeamData() override;
    std::unique_ptr<TGameData> GetCopy() const override;
    std::unique_ptr<TWWWGameData> GetWWWCopy() const;
    void Copy(const TGameData &org) override;
    QString GetCurGameName() const override;

    // GetTeamData and GetTeamDataAll with the teams as what they are: the game holds no other
    // kind.
    TWWWTeamData *WWWTeam(quint16 index) const { return static_cast<TWWWTeamData *>(GetTeamData(index)); }
    TWWWTeamData *WWWTeamAll(quint16 index) const { return static_cast<TWWWTeamData *>(GetTeamDataAll(index)); }

    // Counting over the group view; question indices are those of the current tour.
    int QuestTeams(int index) const;
    // rating_mode 0: misses + 1; 1: misses; 2: no rating. Other modes count as 0.
    int QuestRating(int index, quint8 rating_mode) const;
    // The ratings of every question of the current tour, as QuestRating gives them one by one,
    // in one pass over the teams: the outputs rate every question at once.
    std::vector<qint32> QuestRatings(quint8 rating_mode) const;
    int TeamQuest(int index) const;
    int TeamQuestByNTeam(int index) const;
    // '+' or '-' for the view team at 1-based position NTeam; the character 0 when there is none.
    QChar QuestSign(int NTeam, int NQuest) const;
    // Counts the first qres questions of the current tour (0 = all) and ranks the view, best
    // first, with shared places.
    void CountResult(quint16 qres, quint8 rating_mode, bool hi_rating, bool sort_rating);

    quint16 GetToursCount() const;
    quint16 GetTourQQ(quint16 index) const;
    QString GetTourName(quint16 index) const;
    bool SetTourName(quint16 index, const QString &name);
    quint16 GetQQ() const;
    quint16 GetQQAll() const;
    quint16 GetCurTour() const;
    bool SetCurTour(quint16 index);
    quint16 GetStartQuest() const;

    struct Tour {
        QString name;
        quint16 length = 0;
    };

    // Tour operations refuse bad indices and zero-length tours with False and change nothing;
    // one that would pass 65,535 questions or tours is a RangeError, also with nothing changed.
    bool AddTour(quint16 count, const QString &name);
    // Appends the tours in order with one move of every team's answers, so that a reader adding
    // thousands of tours does not move them once per tour.
    bool AddTours(std::vector<Tour> added);
    bool InsertTour(quint16 index, quint16 count, const QString &name);
    bool RemoveTour(quint16 index);
    bool SetTourQQ(quint16 index, quint16 count);
    // The later questions become the next tour, named by SplitTourName; refused as well when
    // that name would be longer than a game file holds.
    bool SplitTour(quint16 index, quint16 quest_leave);
    bool UniteTours(quint16 index, quint16 count);
    bool ChangeTourOrder(quint16 index_from, quint16 index_to);

    // Clamps the current tour to the tours there are and recomputes its first question; file
    // readers call it after filling a game.
    void RecalcCurTour();

    // Imports into a freshly created game: a question table (one ";"-separated line per team
    // and tour) or a JWizard game file. False when the file cannot be read or does not fit the
    // format; the game is then left as it was, and reason, when given, says why.
    bool ImportFileCSV(const QString &FName, QString *reason = nullptr);
    bool ImportFileW3W(const QString &FName, QString *reason = nullptr);

protected:
    bool IsOwnKind(const TTeamData &team) const override;

private:
    // A run of the new answer layout: length answers taken from old position from, or false
    // answers when from is negative.
    struct AnswerRun {
        int from;
        int length;
    };

    std::vector<Tour> Tours() const;
    qint64 TourStart(const std::vector<Tour> &tours, size_t index) const;
    // Installs the new tours and, unless runs is none, moves every team's answers to the new
    // layout the runs describe.
    void Rearrange(std::vector<Tour> tours, const std::vector<AnswerRun> *runs);

    SafeArrayString m_tour_names;
    SafeArrayWord m_tour_qs;
    quint16 m_all_qq = 0;
    quint16 m_cur_tour = 0;
    quint16 m_start_quest = 0;
};

// The name of the tour that a split makes of the later questions of the tour named name.
QString SplitTourName(const QString &name);

// The game as the classic kind; none stays none, another kind is a RangeError. For a game that
// comes in as any kind (the parent a team is copied for); a game's own teams come typed from
// WWWTeam.
TWWWGameData *AsWWWGameData(TGameData *game);
