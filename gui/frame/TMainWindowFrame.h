#pragma once

// What the programs' main windows are built on alike: the ribbon's caption, the status bar's
// panels with the clock, the commands that open only once bound to a handler and the settings
// switches, the first show and the close that the window itself answers, the dialog services
// it lends its dialogs (messages through the prompter, the stored window geometry, the settings
// and the style), the team suggestions, the undo history and the save questions.

#include "core/model/NewGameName.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/frame/TCommandBinder.h"
#include "gui/frame/TDialogServices.h"
#include "gui/frame/TUndoMenuControls.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class K_XMLParser;
class QLabel;
class QMenu;
class QTimer;
class TFrozenGrid;
class TGameDocument;
class TGameData;
class TKelSettings;
class TQActionCheck;
class TRibbonFrame;
class TSuggestRavoData;
class TUndoRedo;

namespace RavoPlatform {
class IMessagePrompter;
struct TRavoStyle;
} // namespace RavoPlatform

class TMainWindowFrame : public QMainWindow
{
public:
    // A save question of the close, New and Open: its text, the command that saves, and whether
    // the history's last step is saved that way.
    struct TSaveQuestion
    {
        QString text;
        QAction *save;
        bool (TUndoRedo::*saved)() const;
    };

    ~TMainWindowFrame() override;

    // What the window lends its dialogs; the window's own messages and settings go through it too.
    TDialogServices &Dialogs() { return *m_dialogs; }
    // The team suggestions of the registration windows, and their feeding with a game's teams.
    TSuggestRavoData &Suggestions() { return *SuggestData; }
    void SaveDataInBuffer(const TGameData &data);

    // Enables or disables a command; a command whose window is not built yet stays disabled.
    void SetActionOn(QAction *action, bool on);
    // Connects a command to its handler; only such commands (and settings switches) are ever
    // enabled. A command the program does not offer stays unbound, and so disabled. A range error
    // that ends a command is told in a message box under the program's name.
    void BindCommand(QAction *action, std::function<void()> handler);
    QString PanelText(int panel) const;
    // The window's title, also shown on the ribbon.
    void SetCaption(const QString &text);
    // "App - game (file)"; the program's name alone for no game shown.
    void ShowCaption(const QString &gameName, const QString &fileName);
    void ShowProgramCaption();
    // Shows the time of day in the clock panel.
    void TimerTimer();
    // Runs once, when the window is first shown.
    virtual void FormShow() = 0;
    virtual void ApplyStyle(int style_index) = 0;
    TUndoRedo &History() { return *m_history; }
    // Undo and redo step through the document's history (all teams, after a message, where the
    // group shown holds none in that step). At the ends of the history they do nothing.
    void ActUndoExecute();
    void ActRedoExecute();
    // Rebuilds the grid and its boxes from the current game.
    virtual void OutTable() = 0;
    void ActResetSettWindowsExecute();
    void ActResetTeamsBufferExecute();
    // A stop from the desktop (the first SIGTERM, SIGINT or SIGHUP). With a dialog open in a
    // window someone sees, the dialog comes to the front with a notice over it, and closeNow
    // waits until the last dialog is finished, so that nothing typed there is dropped; otherwise
    // closeNow runs at once.
    void CloseOnStop(std::function<void()> closeNow);
    // A stop repeated means nobody is there to answer: every open dialog is put away (the log
    // names each whose work is dropped) and the window closes as its close button would, its
    // settings kept, but an unsaved game goes to a recovery file instead of the save question.
    void CloseUnattended();

    QTimer *Timer = nullptr;
    QString PathMain;
    QString PathConfig;

protected:
    // The commands of the file group, which every program's file commands run.
    struct TFileActions
    {
        QAction *newGame = nullptr;
        QAction *open = nullptr;
        QAction *save = nullptr;
        QAction *saveAs = nullptr;
        QAction *join = nullptr;
    };
    // The commands the frame itself runs.
    struct TFrameActions
    {
        QAction *undo = nullptr;
        QAction *redo = nullptr;
        QAction *resetWindows = nullptr;
        QAction *resetTeamsBuffer = nullptr;
    };

    // What the first show does beside the clock and the rebuild.
    struct TFirstShow
    {
        // Shows the splash modally; none: no splash.
        std::function<void(QWidget *owner)> splash;
        bool clock = true;
        // The game file of the command line ('' for none) and how the program opens it.
        QString file;
        std::function<void(const QString &fileName)> open;
        // The games an earlier run left unsaved are offered after the command line's game (not to
        // a program nobody sees).
        bool offerLeftovers = true;
    };

    // geometryFileName: the window geometry's file in the configuration folder; appName: the
    // program's name in the caption.
    TMainWindowFrame(RavoPlatform::IMessagePrompter *prompter, QString geometryFileName, QString appName);

    // The ribbon goes on top of the window and shows the caption.
    void InstallRibbon(TRibbonFrame *ribbon);
    // The status bar's fixed panels: the program, its version, the third panel's text and today.
    void FillPanels(const QString &programText, const QString &programFile, const QString &thirdText);
    // The splash, then the clock and the command line's game (a missing file is named), the
    // rebuild and the offer of the leftover games; nothing after a close while the splash was up.
    void RunFirstShow(const TFirstShow &show);
    // A game with the name of a new one and no presenter.
    template <class Game>
    static std::unique_ptr<Game> NewGame()
    {
        auto game = std::make_unique<Game>();
        NameAsNewGame(*game);
        return game;
    }
    // Panels in the proportions of widths; the clock ticks only once started.
    void BuildStatusBar(std::span<const int> widths, bool centred);
    void EnableCommands(const QList<QAction *> &commands);
    // Only offered commands are ever bound (by default every one is).
    void OfferOnly(const QList<QAction *> &offered);
    // Every command takes the state it was made with, and stays disabled until bound; the
    // settings switches keep their checked state in the settings and need no handler.
    void PrepareCommands(const QList<QAction *> &all, const QList<QAction *> &switches);
    void BindFrameCommands(const TFrameActions &actions);
    template <class Files>
    void BindFileCommands(const TFileActions &actions, Files &files)
    {
        BindCommand(actions.newGame, [&files] { files.ActNewExecute(); });
        BindCommand(actions.open, [&files] { files.ActOpenFileExecute(); });
        BindCommand(actions.save, [&files] { files.ActSaveFileExecute(); });
        BindCommand(actions.saveAs, [&files] { files.ActSaveAsFileExecute(); });
        BindCommand(actions.join, [&files] { files.ActMixExecute(); });
    }
    // The program's folder and its configuration folder, the stored window geometry and the
    // settings file read from there.
    void OpenConfiguration(const QString &programFile, const QString &programLevel, const QString &sysRoot,
                           const QString &settingsFileName);
    // The settings just read take the program's keys (AddMissingKeys); then the switches take
    // their stored states and keep them in the settings from now on. Only these commands are open
    // before any handler is bound.
    void TakeProgramKeys(std::vector<RavoKeys::TSwitchKey> switches, const std::vector<RavoKeys::TDefaultKey> &defaults);
    // Stores the checked state of every settings switch in its key.
    void StoreSwitches();
    // A settings switch the user turned: its state kept, then what it changes.
    void OnSwitch(QAction *action, std::function<void()> then);
    // The style of the settings, its item checked in the ribbon's style menu, which from now on
    // sets the style and keeps it in the settings.
    void TakeStoredStyle(TRibbonFrame &ribbon);
    // The window and its grid in the colours of a style (an unknown index keeps the current one).
    const RavoPlatform::TRavoStyle &PaintWithStyle(int style_index, TFrozenGrid &grid);
    // The new look changes the sizes of the ribbon's buttons.
    void RefitRibbon(TRibbonFrame &ribbon);
    void OpenSuggestions();
    // Writes the settings and the geometry; a message names the folder when either fails.
    void SaveSettings();
    QString GeometryFileName() const;
    // The undo commands and menu follow the document's history, and its group message is shown.
    void CreateHistory(const TUndoMenuControls::TActions &actions, QMenu *undoMenu, TGameDocument &document);
    // After the document started a new, empty game: of the game commands only Save As stays open.
    void CloseGameCommandsForNewGame(const QList<QAction *> &gameCommands, QAction *saveAs);
    // The question for a game not saved to its file.
    static TSaveQuestion FileSaveQuestion(QAction *save);
    // A save question of text, with the line that says what Cancel does.
    static TSaveQuestion SaveQuestion(const QString &text, QAction *save, bool (TUndoRedo::*saved)() const);
    // Asks each question whose step is not saved while the game has teams: true when the command
    // may go on (a Yes went on only after a real save).
    bool AskSaveQuestions(std::span<const TSaveQuestion> questions, bool hasTeams);
    // The close the user asked for: false keeps the window open.
    virtual bool FormClose() = 0;
    // The name of the recovery file in the configuration folder, with the program's game file
    // extension, and the write of the game to it (false with the system's reason).
    virtual QString RecoveryFileName() const = 0;
    virtual bool WriteRecoveryFile(const QString &fileName, QString *reason) const = 0;
    // A leftover game file read into a new game of the program's kind; none, with why in reason,
    // when it cannot be read.
    virtual std::unique_ptr<TGameData> ReadRecoveryFile(const QString &fileName, QString *reason) const = 0;
    // A leftover game becomes the current one as a game saved nowhere: a new history whose step
    // is not marked saved, and no file, so that a plain save asks where.
    virtual void OpenRecoveredGame(std::unique_ptr<TGameData> game) = 0;
    // The save questions of the game shown before another takes its place: true when it may go.
    virtual bool MayReplaceGame() = 0;
    // The clock stops, the geometry (when it is the user's) and the settings are written.
    void CloseDown(bool storeGeometry);
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    TCommandBinder m_commands;
    QList<QLabel *> m_panels;
    bool m_shown_once = false;
    bool m_closed = false;
    // A close is under way (a question of it may be up); a second one waits for its end.
    bool m_closing = false;
    bool m_unattended = false;
    std::unique_ptr<TDialogServices> m_dialogs;
    std::unique_ptr<TSuggestRavoData> SuggestData;
    std::unique_ptr<TUndoMenuControls> m_undo_controls;
    // The document's history, which the commands follow.
    TUndoRedo *m_history = nullptr;

private:
    // A step of the history holds no team in the group shown: all teams are shown instead.
    void ShowGroupGone(const QString &groupName);
    // The answer nobody gave: the close goes on, an unsaved game kept in the recovery file; any
    // other command that asked stops.
    bool AnswerUnattended(bool gameUnsaved);
    void WriteRecovery();
    // Where an unattended close writes: over the recovery file the game was opened from, else
    // under the first recovery file name that holds no leftover.
    QString RecoveryTarget() const;
    // The log says that the dialog put away by a second stop took its typed work with it.
    void NoteDroppedWork(const QWidget &modal) const;
    // The games an earlier run left: the recovery files, then the copies kept by saves cut short.
    QStringList LeftoverFiles() const;
    // Each leftover in turn: open it (as a game saved nowhere), or delete it, or keep it for the
    // next start; one that cannot be read is named and may be deleted.
    void OfferLeftovers();
    void OfferLeftover(const QString &fileName);
    // Deletes a leftover at the user's word; a failure is named.
    void DeleteLeftover(const QString &fileName);
    // The leftover the current game was opened from goes once the game is saved to a file, or
    // once it was let go unsaved at a close the user answered; until then a crash keeps it.
    void ForgetSavedLeftover();
    void ForgetLeftoverOpened();

    QString m_geometry_file_name;
    QString m_app_name;
    TRibbonFrame *m_ribbon_frame = nullptr;
    TGameDocument *m_document = nullptr;
    std::vector<RavoKeys::TSwitchKey> m_switches;
    std::vector<std::unique_ptr<TQActionCheck>> m_checks;
    // While a first stop waits for the dialogs to finish: what looks for the last one's end.
    QPointer<QObject> m_dialogs_end_watch;
    // The leftover file the current game was opened from; empty for none.
    QString m_recovered_from;
};
