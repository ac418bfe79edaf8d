#pragma once

// RavoLeader32's main window: the ribbon with its actions, the results grid under its tabs, the
// status bar with the clock; it owns the current leader game, its undo history, the settings and
// the team suggestions, and offers the dialog services to the program's dialogs.

#include "IDialogServices.h"
#include "ILeaderMainServices.h"
#include "TLeaderProfile.h"
#include "TMainWindowFrame.h"
#include "TLeaderGridLayout.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class K_XMLParser;
class QLabel;
class QTabBar;
class QTimer;
class TFLGameData;
class TGameData;
class TKelSettings;
class TQActionCheck;
class TSuggestRavoData;
class TUndoMenuControls;
class TUndoRedo;

namespace RavoPlatform {
class IFileChooser;
class IMessagePrompter;
} // namespace RavoPlatform


namespace Leader {

class TLeaderActions;
class TLeaderGrid;
class TLeaderRibbon;

// What the main window takes from the outside world; tests give scripted parts.
struct TFormMainEnv
{
    QString programFile;   // the program's own file
    QStringList arguments; // the command line without the program name
    RavoPlatform::IMessagePrompter *prompter = nullptr;
    // Shows the About window as a splash; the real one runs it modally until it closes itself.
    std::function<void(QWidget *owner)> showSplash;
    QString sysRoot = QStringLiteral("/sys");
    // The open and save dialogs; none: the desktop's file dialogs.
    RavoPlatform::IFileChooser *fileChooser = nullptr;
};

class TFormMain : public TMainWindowFrame, public ILeaderMainServices
{
    Q_OBJECT

public:
    // profile: which of the leader programs the window is.
    explicit TFormMain(TFormMainEnv env, const TLeaderProfile &profile = RavoLeaderProfile());
    ~TFormMain() override;

    // IDialogServices beyond the frame's. The program has no help pages: every topic shows its
    // help text.
    void ShowHelpTopic(const QString &topic) override;
    // The leader program has no game timer.
    QAction *TimerStartAction() const override { return nullptr; }
    QAction *TimerStopAction() const override { return nullptr; }

    // The edit road of the leader game: a dialog works on a deep copy and hands it back, changed,
    // as one undo step. The game handed back stays the caller's.
    std::unique_ptr<TFLGameData> GetDataCopy() const override;
    void ChangeData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2) override;
    // Recounts the current game by the tab shown and the tie-break setting.
    void CountResult() override;
    // Rebuilds the grid, its tabs, the group chooser and the caption from the current game.
    void OutTable() override;

    QString GetAppName() const;
    const TLeaderProfile &Profile() const { return m_profile; }
    void SetCaption(const QString &text);
    void ApplyStyle(int style_index) override;
    // Runs once, when the window is first shown: the splash, then the game of the command line.
    void FormShow() override;
    // The save question: true when the command may go on (a Yes went on only after a real save).
    bool AskSaveQuestion();
    // Opens a game file by its extension, as the Open command and the command line do; false,
    // after a message naming the file, when it cannot be read.
    bool OpenFile(const QString &fileName);

    void ActNewExecute();
    void ActOpenFileExecute();
    void ActMixExecute();
    void ActSaveFileExecute();
    void ActSaveAsFileExecute();
    void ActCountExecute();
    // Team registration; its OK hands the game back through ChangeData.
    void ActRegisterExecute();
    // Result entry for the team of the row under the mouse, else the view's first team.
    void ActFillDataExecute();
    void ActAboutExecute();
    void ActHelpExecute();
    void GroupsBoxChange(int index);
    void TabModeChange();

    TLeaderActions &Actions() { return *m_actions; }
    TFLGameData &Game() { return *m_data; }
    TLeaderRibbon &Ribbon() { return *m_ribbon; }
    TLeaderGrid &Table() { return *m_table; }
    QTabBar &TabMode() { return *m_tab_mode; }
    RavoPlatform::IFileChooser &FileChooser() { return *m_env.fileChooser; }
    // A command the program does not offer stays unbound, and so disabled.
    void BindCommand(QAction *action, std::function<void()> handler);

    QString SaveFileName;

private:
    void FormCreate();
    bool FormClose() override;
    void BuildResultsArea();
    void ConnectHandlers();
    void EnableGameCommands();
    void LoadSettings();
    TLeaderGridSettings ReadGridSettings();
    // The count kind of the tab shown: the team tab while the leaders are off.
    int ShownMode() const;
    // The program, the game and the file it is saved to.
    void ShowGameCaption();
    // A game read from a file becomes the current one with a new history.
    void StartOpenedGame(std::unique_ptr<TFLGameData> game, const QString &fileName);
    // The lite profile counts after every change.
    void RecountWhenAuto() override;
    TGameData &TakeHistoryStep(std::unique_ptr<TGameData> step) override;
    void ShowGroupGone(const QString &groupName) override;
    bool Write(const QString &fileName);
    void ShowGroupRefused(const QString &groupName);
    static std::unique_ptr<TFLGameData> NewGame();
    // Makes the game the one shown, under the window's official-only rule.
    void SetGame(std::unique_ptr<TFLGameData> game);

    TFormMainEnv m_env;
    const TLeaderProfile &m_profile;
    std::unique_ptr<TLeaderActions> m_actions;
    std::unique_ptr<RavoPlatform::IFileChooser> m_own_chooser;
    std::unique_ptr<TFLGameData> m_data;
    TLeaderRibbon *m_ribbon = nullptr;
    QTabBar *m_tab_mode = nullptr;
    TLeaderGrid *m_table = nullptr;
};

} // namespace Leader
