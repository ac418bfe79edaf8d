#pragma once

// RavoLeader32's main window: the ribbon with its actions, the results view, the file commands,
// the status bar with the clock, over the leader document that holds the game and its history; it
// owns the settings and the team suggestions, offers the dialog services to the program's dialogs
// and rebuilds whenever the document changes.

#include "IDialogServices.h"
#include "ILeaderMainServices.h"
#include "TLeaderProfile.h"
#include "TMainWindowFrame.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTabBar;
class TFLGameData;
class TGameData;

namespace RavoPlatform {
class IFileChooser;
class IMessagePrompter;
} // namespace RavoPlatform


namespace Leader {

class TLeaderActions;
class TLeaderDocument;
class TLeaderFileCommands;
class TLeaderGrid;
class TLeaderResultsView;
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
    TLeaderDocument &Document() { return *m_document; }
    // Rebuilds the results view and the caption from the document; changes nothing in the game.
    void OutTable() override;

    const TLeaderProfile &Profile() const { return m_profile; }
    void ApplyStyle(int style_index) override;
    // Runs once, when the window is first shown: the splash, then the game of the command line.
    void FormShow() override;
    // The save question: true when the command may go on (a Yes went on only after a real save).
    bool AskSaveQuestion();
    // Opens a game file by its extension, as the Open command and the command line do.
    bool OpenFile(const QString &fileName);

    // Team registration; its OK hands the game back through ChangeData.
    void ActRegisterExecute();
    // Result entry for the team of the row under the mouse, else the view's first team.
    void ActFillDataExecute();
    void ActAboutExecute();
    void ActHelpExecute();

    TLeaderActions &Actions() { return *m_actions; }
    const TFLGameData &Game() const;
    TLeaderRibbon &Ribbon() { return *m_ribbon; }
    TLeaderGrid &Table();
    QTabBar &TabMode();
    TLeaderResultsView &Results() { return *m_results; }
    RavoPlatform::IFileChooser &FileChooser() { return *m_env.fileChooser; }

private:
    void FormCreate();
    bool FormClose() override;
    void ConnectHandlers();
    void ConnectViewHandlers();
    void EnableGameCommands();
    void LoadSettings();
    // The count settings of the switches, which the document takes; the lite profile counts after
    // every change, with the harder questions first.
    bool HardFirst() const;
    bool CountAfterChange() const;

    TFormMainEnv m_env;
    const TLeaderProfile &m_profile;
    std::unique_ptr<TLeaderActions> m_actions;
    std::unique_ptr<RavoPlatform::IFileChooser> m_own_chooser;
    std::unique_ptr<TLeaderDocument> m_document;
    std::unique_ptr<TLeaderFileCommands> m_file_commands;
    TLeaderRibbon *m_ribbon = nullptr;
    TLeaderResultsView *m_results = nullptr;
};

} // namespace Leader
