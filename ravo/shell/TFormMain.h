#pragma once

// Ravo32's main window: the ribbon with its actions, the results area, the status bar with the
// clock; it owns the game document, the settings and the team suggestions, and follows the
// document's changes.

#include "gui/frame/ITimerActionSource.h"
#include "gui/frame/TMainWindowFrame.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/TGameFileCommands.h"
#include "ravo/shell/TResultsView.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <map>
#include <set>
#include <vector>

class K_XMLParser;
class TDownloadThread;
class QLabel;
class QTimer;
class TKelSettings;
class TQActionCheck;
class TSuggestRavoData;
class TUndoMenuControls;
class TUndoRedo;
class TWWWGameData;

namespace RavoPlatform {
class IFileChooser;
class IMessagePrompter;
class ISoundPlayer;
class IUrlOpener;
} // namespace RavoPlatform

namespace Ravo {

class IOnlineDialogs;
class TMainActions;
class TMainTimer;
class TOnlineCommands;
class TRavoDocument;
class TRibbon;

// What the main window takes from the outside world; tests give scripted parts.
struct TFormMainEnv
{
    QString programFile;   // the program's own file
    QStringList arguments; // the command line without the program name
    RavoPlatform::IMessagePrompter *prompter = nullptr;
    RavoPlatform::IUrlOpener *urlOpener = nullptr;
    // The timer signals; none: the desktop's sound output.
    RavoPlatform::ISoundPlayer *soundPlayer = nullptr;
    // Shows the About window as a splash; the real one runs it modally until it closes itself.
    std::function<void(QWidget *owner)> showSplash;
    QString sysRoot = QStringLiteral("/sys");
    // Reads a classic game file into an empty game; false, with why in reason, when it cannot
    // be read. None: the classic file reader.
    std::function<bool(TWWWGameData &game, const QString &fileName, QString *reason)> openGameFile;
    // The open and save dialogs; none: the desktop's file dialogs.
    RavoPlatform::IFileChooser *fileChooser = nullptr;
    // Starts the update check's connectivity test on a worker; none: the test of the computer's
    // own network addresses.
    std::function<std::unique_ptr<TDownloadThread>()> connectivityTest;
};

class TFormMain : public TMainWindowFrame,
                  public IResultsHost,
                  public IGameFileWindow,
                  public IRavoWindow,
                  public ITimerActionSource
{
    Q_OBJECT

public:
    explicit TFormMain(TFormMainEnv env);
    ~TFormMain() override;

    // IResultsHost: the messages and the settings of the dialog services; the program's name
    // alone for a game the grid does not show.
    void OutMessage(const QString &MessageText, const QString &TopicText) override;
    TKelSettings &Settings() override;
    void ShowGameCaption(bool gameShown = true) override;
    // ITimerActionSource: the game timer's actions, which every dialog's keys reach.
    QAction *TimerStartAction() const override;
    QAction *TimerStopAction() const override;
    void OutTable() override;

    // IGameFileWindow and IRavoWindow
    QWidget *DialogOwner() override { return this; }
    TRavoServices Services() override;
    TSuggestRavoData &TeamSuggestions() override { return Suggestions(); }
    QString ConfigFolder() const override { return PathConfig; }
    void BindCommand(QAction *action, std::function<void()> handler) override
    {
        TMainWindowFrame::BindCommand(action, std::move(handler));
    }
    void ShowGamePage() override;
    void ShowMessage(const QString &text, const QString &caption) override { OutMessage(text, caption); }
    RavoPlatform::TAnswer AskQuestion(const QString &text, const QString &caption, RavoPlatform::TButtons buttons) override
    {
        return Dialogs().OutDialog(text, caption, buttons);
    }
    // The save questions: true when the command may go on (a Yes went on only after a real save).
    bool AskSaveQuestions() override;
    void StartNewGame() override;
    void RememberTeams(const TGameData &game) override { SaveDataInBuffer(game); }

    static QString GetAppName();
    void ApplyStyle(int style_index) override;
    // Runs once, when the window is first shown (or by the main routine when it stays hidden).
    void FormShow() override;
    void EnableGameCommands();
    // After the registration dialog committed its game: a group left without teams gives way to
    // all teams, the last question stands for one of the game's, and the game commands open.
    void AfterRegistration() override;

    // An empty game with the default name and no history; of the game commands only Save As
    // stays open.
    void StartEmptyGame();
    TGameFileCommands &FileCommands() { return *m_file_commands; }

    // The grid's cell of the last header click or context menu: its question (from 1; 0 for
    // none) and the view position of its row's team (from 0; -1 for none).
    int MenuQuestion() const override;
    int MenuTeam() const override;
    // The open and save dialogs the windows use.
    RavoPlatform::IFileChooser &FileChooser() const { return *m_env.fileChooser; }

    TMainActions &Actions() override { return *m_actions; }
    TRavoDocument &Document() override { return *m_document; }
    const TWWWGameData &Game() const;
    TUndoRedo &History() { return TMainWindowFrame::History(); }
    TRibbon &Ribbon() { return *m_ribbon; }
    TMainTimer &GameTimer() { return *m_timer; }
    void SetPanelText(int panel, const QString &text) override;
    RavoPlatform::IUrlOpener &UrlOpener() const { return *m_env.urlOpener; }
    // The online commands come with the online dialogs, which the program hands over once the
    // window is made; until then they stay disabled.
    void SetOnlineDialogs(std::unique_ptr<IOnlineDialogs> dialogs);
    TOnlineCommands *Online() const override { return m_online.get(); }
    QColor GridColor() const { return m_grid_color; }
    QColor GridFixedColor() const { return m_grid_fixed_color; }
    int StylerIndex() { return Dialogs().StyleIndex(); }
    bool IsAutomated() const override { return m_automated; }

public slots:
    void ActExitExecute();
    void ActAboutExecute();
    void ActHelpExecute();
    void AdvPreviewMenuButtons0Click();
    void AdvToolBarPagerHelpClick();
    void ActTimerSettExecute();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The page of a topic in the desktop's browser; a message names the page when none opens it.
    void ShowHelpTopic(const QString &topic);
    void FormCreate();
    bool FormClose() override;
    QString RecoveryFileName() const override;
    bool WriteRecoveryFile(const QString &fileName, QString *reason) const override;
    std::unique_ptr<TGameData> ReadRecoveryFile(const QString &fileName, QString *reason) const override;
    void OpenRecoveredGame(std::unique_ptr<TGameData> game) override;
    bool MayReplaceGame() override { return AskSaveQuestions(); }
    void ConnectHandlers();
    void ConnectGridHandlers();
    // The window follows every change of the document: its count settings, the commands that
    // depend on the game.
    void FollowDocument();
    void LoadSettings();
    // The standard error box names the signal files that cannot be loaded.
    void ReportUnreadableSounds(const QStringList &files);

    TFormMainEnv m_env;
    bool m_automated = false;
    std::unique_ptr<TRavoDocument> m_document;
    std::unique_ptr<TMainActions> m_actions;
    std::unique_ptr<RavoPlatform::ISoundPlayer> m_own_player;
    std::unique_ptr<RavoPlatform::IFileChooser> m_own_chooser;
    std::unique_ptr<TGameFileCommands> m_file_commands;
    // Stops its sounds when it goes, so it goes before the player.
    std::unique_ptr<TMainTimer> m_timer;
    TRibbon *m_ribbon = nullptr;
    TResultsGrid *m_results_area = nullptr;
    TResultsView *m_results_view = nullptr;
    QColor m_grid_color;
    QColor m_grid_fixed_color;
    // Last: it goes first, while what it uses is still there.
    std::unique_ptr<TOnlineCommands> m_online;
};

} // namespace Ravo
