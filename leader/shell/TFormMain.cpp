/*
 * Runs the main window of the leader game: the constructor builds the actions, ribbon, results
 * view, status bar and file commands, then binds every command and loads the settings and an empty
 * starting game. Each replaced game passes through SetGame, which reapplies the official-only tick
 * and a showable group. CountResult then counts places by the shown tab and the tie-break rule.
 * OutTable redraws the grid and chooses the caption. Dialog edits arrive as copies through
 * ChangeData, opened files through StartOpenedGame and undo or redo steps through TakeHistoryStep;
 * each becomes one history step.
 */
#include "TFormMain.h"

#include "AboutLeader.h"
#include "CommandLine.h"
#include "FileChooser.h"
#include "LeaderOutputCommands.h"
#include "LeaderSettingsKeys.h"
#include "RavoConstants.h"
#include "RavoFLUnit.h"
#include "TFormData.h"
#include "TFormRegTeams.h"
#include "TKelSettings.h"
#include "TLeaderActions.h"
#include "TLeaderFileCommands.h"
#include "TLeaderGrid.h"
#include "TLeaderResultsView.h"
#include "TLeaderRibbon.h"
#include "TUndoRedo.h"
#include "TeamColumns.h"
#include "WindowGeometry.h"

#include <QTabBar>
#include <QTimer>

namespace Leader {

namespace {

const QString PanelProgramText = QStringLiteral("Ravo Лидер: подсчет результатов");
const QString PanelGameText = QStringLiteral("«Гонка за Лидером»");
// The panels share the bar in these proportions (their widths in a window of the start size).
const int PanelWidths[] = {220, 120, 200, 180, 180, 100};

const QString HelpText = QStringLiteral(
    "Ravo Лидер считает результаты игр «Гонка за Лидером»: вопросы идут темами по пять, "
    "на каждую тему отвечают команда и ее лидер, вопрос стоит 10, 20, 30, 40 или 50 очков, "
    "умноженных на коэффициент темы; в темах «с минусом» неверный ответ отнимает его стоимость.\n\n"
    "Откройте игру (*.cgkl) или возьмите команды из игры Ravo (*.cgk) или файла JWizard (*.w3w). "
    "Вкладки под лентой показывают очки команд, лидеров или их сумму; места считаются по выбранной "
    "вкладке. «Добавить результаты» переносит в игру ответы из копии той же игры, заполненной "
    "в другом месте (например, в Ravo Лидер Lite): пустые ответы берутся из копии, свои остаются.");

} // namespace

// The actions are created first because the ribbon, the results view and ConnectHandlers all take
// them by reference; ConnectHandlers must run before FormCreate loads settings into the bound
// switches.
TFormMain::TFormMain(TFormMainEnv env, const TLeaderProfile &profile)
    : TMainWindowFrame(env.prompter, profile.geometryFileName, profile.appName)
    , m_env(std::move(env))
    , m_profile(profile)
{
    setObjectName(QStringLiteral("FormMain"));
    m_actions = std::make_unique<TLeaderActions>(this);
    // Only the program's own commands are on its bars and take their keys.
    addActions(m_profile.Offered(*m_actions));
    m_ribbon = new TLeaderRibbon(*m_actions, m_profile.Offered(*m_actions), m_profile.ribbonCaption, this);
    m_groups_box = m_ribbon->GroupsBox;
    InstallRibbon(m_ribbon);
    // The view gets a getter for the game rather than the pointer itself, because SetGame replaces
    // m_data with each new or opened game and a stored pointer would then point at a freed game.
    m_results = new TLeaderResultsView(
        this, *m_ribbon->GroupsBox,
        {[this] { return m_data.get(); },
         [this](const QString &text, const QString &caption) { OutMessage(text, caption); }, *m_settings, m_profile,
         m_actions->ActOutTeam},
        this);
    setCentralWidget(m_results->Area());
    resize(m_profile.startSize);
    BuildStatusBar(PanelWidths, true);
    // With no chooser supplied, the window owns a desktop file-dialog chooser and m_env points
    // into it; this must happen before m_file_commands is built, since that object keeps the
    // chooser by reference.
    if (!m_env.fileChooser) {
        m_own_chooser = std::make_unique<RavoPlatform::TFileDialogChooser>();
        m_env.fileChooser = m_own_chooser.get();
    }
    m_file_commands = std::make_unique<TLeaderFileCommands>(*this, *m_env.fileChooser);
    ConnectHandlers();
    FormCreate();
}

TFormMain::~TFormMain() = default;

TLeaderGrid &TFormMain::Table()
{
    return m_results->Grid();
}

QTabBar &TFormMain::TabMode()
{
    return m_results->Tabs();
}

void TFormMain::EnableGameCommands()
{
    EnableCommands(m_actions->GameCommands());
}

void TFormMain::ConnectHandlers()
{
    TLeaderActions &a = *m_actions;
    OfferOnly(m_profile.Offered(a));
    QList<QAction *> switches;
    // Each bound key names an action member by pointer-to-member; this fetches that window's own
    // action so PrepareCommands treats it as a switch.
    for (const TBoundKey &bound : m_profile.boundKeys)
        switches.append(a.*bound.action);
    PrepareCommands(a.All(), switches);
    BindFileCommands({a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActSaveAsFile, a.ActMix}, *m_file_commands);
    BindFrameCommands({a.ActUndo, a.ActRedo, a.ActResetSettWindows, a.ActResetTeamsBuffer});
    BindCommand(a.ActCount, [this] { ActCountExecute(); });
    BindCommand(a.ActRegister, [this] { ActRegisterExecute(); });
    BindCommand(a.ActFillData, [this] { ActFillDataExecute(); });
    BindCommand(a.ActHelp, [this] { ActHelpExecute(); });
    BindCommand(a.ActAbout, [this] { ActAboutExecute(); });
    BindCommand(a.ActExit, [this] { close(); });
    BindLeaderOutputCommands(*this);
    ConnectViewHandlers();
}

void TFormMain::ConnectViewHandlers()
{
    TLeaderActions &a = *m_actions;
    // Counting must come first: OutTable only shows what the last count left in the game.
    const auto recountAndShow = [this] {
        CountResult();
        OutTable();
    };
    // The filter is applied before KeepGroupShowable, so GetQT reflects the filtered game and the
    // group drops to 0 when no team is left.
    BindCommand(a.ActOfficialOnly, [this, recountAndShow] {
        m_data->SetOfficialOnly(m_actions->ActOfficialOnly->isChecked());
        KeepGroupShowable();
        recountAndShow();
    });
    for (QAction *action : a.ColumnSwitches())
        OnSwitch(action, [this] { OutTable(); });
    OnSwitch(a.ActSorting, [this] { OutTable(); });
    // The stored cursor is dropped so the wider highlight is drawn fresh rather than from the old
    // cursor's state.
    OnSwitch(a.ActWideHilight, [this] {
        m_results->ForgetCursor();
        OutTable();
    });
    OnSwitch(a.ActHiRating, recountAndShow);
    // Switching auto count on recounts at once; switching it off keeps the last count and redraws
    // nothing.
    OnSwitch(a.ActAutoCount, [this] {
        if (m_actions->ActAutoCount->isChecked()) {
            CountResult();
            OutTable();
        }
    });
    // These full-screen switches are registered with nothing to do in the table; only their
    // checked state matters.
    for (QAction *action : {a.ActFSUseCursor, a.ActFSMoveByPage, a.ActFSOutputCity, a.ActFSSeparateCity})
        OnSwitch(action, [] {});
    // A tab change always recounts, because places are counted by the mode of the shown tab.
    connect(m_results, &TLeaderResultsView::TabChanged, this, recountAndShow);
    connect(m_results, &TLeaderResultsView::GroupChosen, this, [this] {
        RecountWhenAuto();
        OutTable();
    });
    // Both open the result entry only while its command is enabled.
    connect(&Table(), &TFrozenGrid::HeaderClicked, m_actions->ActFillData, &QAction::trigger);
    // The grid signals go through the action's trigger, so a disabled result-entry command ignores
    // clicks.
    connect(&Table(), &TFrozenGrid::CellDoubleClicked, m_actions->ActFillData, &QAction::trigger);
}

// Order matters: an empty game must exist before the history is created and before OutTable asks
// the view for it; settings and window geometry come before the first redraw so it uses the stored
// switches. The null fourth slot leaves that history command unset.
void TFormMain::FormCreate()
{
    // Ids in the key/value lists of older files and of the suggestions stand under this key.
    SetIdKey(RavoConstants::kIdKey);
    FillPanels(PanelProgramText, m_env.programFile, PanelGameText);
    m_data = NewGame<TFLGameData>();
    TLeaderActions &a = *m_actions;
    CreateHistory({a.ActUndo, a.ActRedo, a.ActSaveFile, nullptr}, m_ribbon->UndoMenu);
    LoadSettings();
    RestoreWindowDimensions(this);
    OutTable();
}

void TFormMain::LoadSettings()
{
    OpenConfiguration(m_env.programFile, m_profile.programLevel, m_env.sysRoot, m_profile.settingsFileName);
    TakeProgramKeys(RavoKeys::SwitchKeys(m_profile.boundKeys, *m_actions), m_profile.defaultKeys);
    TakeStoredStyle(*m_ribbon);
    // Team suggestions are opened only for profiles that keep them.
    if (m_profile.suggestions)
        OpenSuggestions();
}

void TFormMain::FormShow()
{
    TFirstShow show;
    show.splash = m_env.showSplash;
    show.clock = m_profile.clock;
    // A file on the command line is honoured only when the profile allows it; it opens through
    // OpenFile, the same path as the Open command.
    if (m_profile.commandLine)
        show.file = RavoCommandLine::FileToOpen(m_env.arguments);
    show.open = [this](const QString &fileName) { OpenFile(fileName); };
    RunFirstShow(show);
}

bool TFormMain::FormClose()
{
    // Returning false cancels the close when the save question is declined.
    if (!AskSaveQuestion())
        return false;
    CloseDown(true);
    return true;
}

bool TFormMain::AskSaveQuestion()
{
    const TSaveQuestion question = FileSaveQuestion(m_actions->ActSaveFile);
    // The second argument is whether the game holds any team at all (GetQTAll counts every team).
    return AskSaveQuestions({&question, 1}, m_data->GetQTAll() > 0);
}

bool TFormMain::OpenFile(const QString &fileName)
{
    return m_file_commands->OpenFile(fileName);
}

// ---------------------------------------------------------------------------------------------
// Services

void TFormMain::ShowHelpTopic(const QString &)
{
    // The topic is ignored; every request shows the one help text.
    ActHelpExecute();
}

std::unique_ptr<TFLGameData> TFormMain::GetDataCopy() const
{
    return TakeFLGameData(m_data->GetCopy());
}

// Data that is not a leader game is ignored. The game is deep-copied, so Dat stays the caller's.
// The copy becomes one undo step and is recounted only under auto counting.
void TFormMain::ChangeData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool)
{
    const TFLGameData *game = AsFLGameData(Dat);
    if (!game)
        return;
    SetGame(TakeFLGameData(game->GetCopy()));
    PushStep(*m_data, Comment, StepSaved, false);
    RecountWhenAuto();
    OutTable();
}

void TFormMain::CommitCounted(std::unique_ptr<TFLGameData> game, const QString &comment)
{
    // Counting precedes PushStep so the stored history step already holds the counted places; the
    // step is marked unsaved.
    SetGame(std::move(game));
    CountResult();
    PushStep(*m_data, comment, false, false);
    OutTable();
}

void TFormMain::RecountWhenAuto()
{
    // A fixed-counting profile recounts after every change whatever the auto-count switch says.
    if (m_profile.fixedCounting || m_settings->GetBoolParameter(RavoKeys::AutoCount))
        CountResult();
}

void TFormMain::CountResult()
{
    // The second argument is the harder-questions tie-break: forced on for fixed-counting
    // profiles, otherwise read from the HiRating setting.
    m_data->CountResult(m_results->ShownMode(*m_data),
                        m_profile.fixedCounting || m_settings->GetBoolParameter(RavoKeys::HiRating));
}

void TFormMain::OutTable()
{
    // The view reports whether a game is shown; without one the caption falls back to the
    // program's.
    if (m_results->OutTable())
        ShowGameCaption();
    else
        ShowProgramCaption();
}

void TFormMain::ShowGameCaption()
{
    ShowCaption(m_data->GetCurGameName(), SaveFileName);
}

// ---------------------------------------------------------------------------------------------
// The game

void TFormMain::StartEmptyGame()
{
    // Clearing the file name makes a later plain save go through Save As.
    SaveFileName.clear();
    SetGame(NewGame<TFLGameData>());
    ClearHistoryForNewGame(m_actions->GameCommands(), m_actions->ActSaveAsFile);
    OutTable();
}

// The history is cleared and the opened game becomes its first step, marked saved only when it
// came from a file. Example: teams taken from another format arrive with an empty fileName, so the
// step is unsaved and Save asks for a name.
void TFormMain::StartOpenedGame(std::unique_ptr<TFLGameData> game, const QString &comment, const QString &fileName)
{
    SetGame(std::move(game));
    m_undo_redo->ClearData();
    PushStep(*m_data, comment, !fileName.isEmpty(), false);
    SaveFileName = fileName;
    EnableGameCommands();
    CountResult();
    OutTable();
}

TGameData &TFormMain::TakeHistoryStep(std::unique_ptr<TGameData> step)
{
    // History steps are stored as general game data and turned back into a leader game here.
    SetGame(TakeFLGameData(std::move(step)));
    return *m_data;
}

void TFormMain::SetGame(std::unique_ptr<TFLGameData> game)
{
    m_data = std::move(game);
    // The tick is the window's rule for whatever game it shows; a step or a file keeps the filter
    // of its own time.
    m_data->SetOfficialOnly(m_actions->ActOfficialOnly->isChecked());
    KeepGroupShowable();
}

// A game with no teams can show no group, so the group is reset to 0; otherwise the current group
// stays.
void TFormMain::KeepGroupShowable()
{
    if (m_data->GetQT() == 0)
        m_data->SetCurGroup(0);
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFormMain::ActRegisterExecute()
{
    TFormRegTeams dialog(this, *this);
    dialog.exec();
    // On Cancel nothing is recounted or enabled.
    if (!dialog.ResultIsOK)
        return;
    // Registration may empty the current group, so it falls back to group 0 before the redraw.
    if (GroupHoldsNoTeam(*m_data, m_data->GetCurGroup()))
        m_data->SetCurGroup(0);
    RecountWhenAuto();
    OutTable();
    EnableGameCommands();
}

void TFormMain::ActFillDataExecute()
{
    // The last argument is true only on the leaders tab, so entry then edits the leader's answers;
    // the game is recounted only when the dialog reports a change.
    if (RunFormData(*this, this, *m_data, m_results->CursorTeam(*m_data),
                    m_results->Tabs().currentIndex() == kCountLeaders)) {
        CountResult();
        OutTable();
    }
}

void TFormMain::ActCountExecute()
{
    // A game with no teams has nothing to count.
    if (m_data->GetQT() == 0)
        return;
    CountResult();
    OutTable();
}

void TFormMain::ApplyStyle(int style_index)
{
    // The ribbon is refitted after repainting, as the new style may change its sizes.
    PaintWithStyle(style_index, m_results->Grid());
    RefitRibbon(*m_ribbon);
}

void TFormMain::ActAboutExecute()
{
    TAboutForm about(*this, m_env.programFile, m_profile.about, this);
    about.exec();
}

void TFormMain::ActHelpExecute()
{
    OutMessage(HelpText, m_profile.helpCaption);
}

} // namespace Leader
