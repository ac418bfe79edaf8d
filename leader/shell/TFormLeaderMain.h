#pragma once

// RavoLeader32's main window: the ribbon with its actions, the results view, the file commands,
// the status bar with the clock, over the leader document that holds the game and its history; it
// owns the settings and the team suggestions, lends its dialogs the dialog services, the document
// and the suggestions, and rebuilds whenever the document changes.

#include "gui/frame/TMainWindowFrame.h"
#include "leader/entry/TLeaderServices.h"
#include "leader/shell/TLeaderProfile.h"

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
class IUrlOpener;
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
    // What opens the workbooks; none: the desktop's launcher, which goes with the window.
    RavoPlatform::IUrlOpener *urlOpener = nullptr;
};

class TFormLeaderMain : public TMainWindowFrame
{
    Q_OBJECT

public:
    // profile: which of the leader programs the window is.
    explicit TFormLeaderMain(TFormMainEnv env, const TLeaderProfile &profile = RavoLeaderProfile());
    ~TFormLeaderMain() override;

    // What the dialogs are lent: a dialog works on a deep copy of the document's game and commits
    // it, changed, as one undo step.
    TLeaderServices Services();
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

    // Team registration; its OK commits the game to the document.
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
    QString RecoveryFileName() const override;
    bool WriteRecoveryFile(const QString &fileName, QString *reason) const override;
    std::unique_ptr<TGameData> ReadRecoveryFile(const QString &fileName, QString *reason) const override;
    void OpenRecoveredGame(std::unique_ptr<TGameData> game) override;
    bool MayReplaceGame() override { return AskSaveQuestion(); }
    void ConnectHandlers();
    void ConnectViewHandlers();
    void EnableGameCommands();
    void LoadSettings();
    // The count settings of the switches, which the document takes; the lite profile counts after
    // every change, with the harder questions first.
    bool HardFirst();
    bool CountAfterChange();

    TFormMainEnv m_env;
    const TLeaderProfile &m_profile;
    std::unique_ptr<TLeaderActions> m_actions;
    std::unique_ptr<RavoPlatform::IFileChooser> m_own_chooser;
    std::unique_ptr<RavoPlatform::IUrlOpener> m_own_opener;
    std::unique_ptr<TLeaderDocument> m_document;
    std::unique_ptr<TLeaderFileCommands> m_file_commands;
    TLeaderRibbon *m_ribbon = nullptr;
    TLeaderResultsView *m_results = nullptr;
};

} // namespace Leader
