#pragma once

// A program's open game without any window: the game, its undo history, the last question
// counted, the file a plain save writes and the saved marks. Windows, automation and the file and
// online commands change the game only through it; views listen to Changed and read it back.

#include <QObject>
#include <QString>

#include <memory>

class TGameData;
class TUndoRedo;
class TUndoRedoControls;

class TGameDocument : public QObject
{
    Q_OBJECT

public:
    // Where a game is saved: to its file or on the game server.
    enum class TSaveTarget { File, Server };
    // Where a game that becomes the current one with a new history comes from.
    struct TOrigin
    {
        QString comment{};      // the caption of its first undo step
        bool savedToFile = false;
        bool savedOnServer = false;
        QString fileName{};     // the file a plain save writes; empty for none
        int fileFormat = 0;     // the format a plain save writes
        // One more step of the current history instead of a new one: an open the user may undo.
        bool asStep = false;
    };

    explicit TGameDocument(std::unique_ptr<TGameData> game, QObject *parent = nullptr);
    ~TGameDocument() override;

    const TGameData &Game() const { return *m_game; }
    TUndoRedo &History() { return *m_history; }
    const TUndoRedo &History() const { return *m_history; }
    // The undo and save commands of a window follow the history from now on; none: no window.
    void SetHistoryControls(TUndoRedoControls *controls);

    // A game from elsewhere (a file, the server, an import) becomes the current one, the first
    // step of a new history, counted to its last question.
    void OpenGame(std::unique_ptr<TGameData> game, const TOrigin &origin);
    // A game with no history at all, no file and nothing to save: the empty game of a new start.
    void ResetGame(std::unique_ptr<TGameData> game);
    // How an edit is counted: as the program's settings say, or at once whatever they say (an
    // edit whose figures the user wants to see right away: a join, a merge, a registration).
    enum class TEditCount { AsSettingsSay, Always };
    // A changed copy of the game becomes the current one as one undo step; edited stays the
    // caller's. The step holds the game as counted, so undo and redo show what the window showed.
    void CommitEdit(const TGameData &edited, const QString &comment, TEditCount count = TEditCount::AsSettingsSay);
    // One step back or forth through the history, keeping the group shown (all teams, after
    // GroupGone, where the group holds none in that step); false at the ends.
    bool Undo();
    bool Redo();

    // The last question counted, within the game's questions: none asked for (0) or one past the
    // end counts them all.
    quint16 LastQuestion() const;
    void SetLastQuestion(quint16 question);

    QString FileName() const { return m_file_name; }
    int FileFormat() const { return m_file_format; }
    void SetFile(const QString &fileName, int fileFormat);
    void MarkSaved(TSaveTarget target);
    bool IsSaved(TSaveTarget target) const;
    // The game has teams whose current state is not saved there: closing or replacing it asks.
    bool SaveQuestionDue(TSaveTarget target) const;

signals:
    void Changed();
    // After Changed: a game was opened, so the commands that work on a game may start.
    void Opened();
    // After Changed: a step of the history holds no team in the group that was shown, so all
    // teams are shown instead.
    void GroupGone(const QString &groupName);

protected:
    // How a game became the current one.
    enum class TArrival { Opened, Reset, Edited, CountedEdit, Stepped };

    TGameData &MutableGame() { return *m_game; }
    // Tells the views that the game changed in place (a recount, a view choice).
    void NotifyChanged();
    // A view without a team shows all teams instead: a group chosen may hold none after an edit,
    // in a file or once the filter leaves out all of its teams.
    static void ShowAllTeamsWhenViewEmpty(TGameData &game);
    // Every game passes here before it becomes the current one and enters the history: the
    // program applies its own rules (the filters its window shows); all teams are shown after it
    // when the view is left without one.
    virtual void AdoptGame(TGameData &game);
    // The current game has arrived; the program recounts it as its settings say before it is
    // recorded in the history and shown.
    virtual void GameArrived(TArrival arrival);
    // Undo and redo keep what the user chose to look at beyond the group (a tour, say).
    virtual void KeepViewChoices(const TGameData &from, TGameData &to);
    // The questions the last question is counted within; a game kind without a question order
    // has none.
    virtual quint16 QuestionCount() const;

private:
    void Take(std::unique_ptr<TGameData> game);
    bool Step(std::unique_ptr<TGameData> (TUndoRedo::*take)());

    std::unique_ptr<TGameData> m_game;
    std::unique_ptr<TUndoRedo> m_history;
    quint16 m_last_question = 0;
    QString m_file_name;
    int m_file_format = 0;
};
