/*
 * The constructor builds the main window in a fixed order: actions, ribbon, document, results
 * view, file chooser and URL opener, file commands, then handlers and FormCreate. FormCreate loads
 * settings and hands the count switches to the document. Every Changed signal of the document
 * rebuilds the table and caption through OutTable. The recovery overrides write and read the game
 * with TFLGameData's own file methods.
 */
#include "leader/shell/TFormLeaderMain.h"

#include "core/document/TUndoRedo.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoFLUnit.h"
#include "core/settings/CommandLine.h"
#include "core/settings/TKelSettings.h"
#include "gui/frame/GameFileTexts.h"
#include "gui/frame/WindowGeometry.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/entry/TFormData.h"
#include "leader/entry/TFormLeaderRegTeams.h"
#include "leader/shell/AboutLeader.h"
#include "leader/shell/LeaderOutputCommands.h"
#include "leader/shell/LeaderSettingsKeys.h"
#include "leader/shell/TLeaderActions.h"
#include "leader/shell/TLeaderFileCommands.h"
#include "leader/shell/TLeaderGrid.h"
#include "leader/shell/TLeaderResultsView.h"
#include "leader/shell/TLeaderRibbon.h"
#include "platform/FileChooser.h"
#include "platform/MessagePrompter.h"
#include "platform/UrlOpener.h"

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

TFormLeaderMain::TFormLeaderMain(TFormMainEnv env, const TLeaderProfile &profile)
    : TMainWindowFrame(env.prompter, profile.geometryFileName, profile.appName)
    , m_env(std::move(env))
    , m_profile(profile)
{
    setObjectName(QStringLiteral("FormMain"));
    // The program has no help pages: every topic shows its help text.
    Dialogs().SetHelp([this](const QString &) { ActHelpExecute(); });
    // Actions come first, because the ribbon, the results view and the file commands all take
    // them.
    m_actions = std::make_unique<TLeaderActions>(this);
    // Only the program's own commands are on its bars and take their keys.
    addActions(m_profile.Offered(*m_actions));
    m_ribbon = new TLeaderRibbon(*m_actions, m_profile.Offered(*m_actions), m_profile.ribbonCaption, this);
    InstallRibbon(m_ribbon);
    // The document must exist before the results view and the file commands, which both hold
    // references to it.
    m_document = std::make_unique<TLeaderDocument>();
    // The results view is placed in the ribbon's groups box, so the ribbon must already exist.
    m_results = new TLeaderResultsView(
        this, *m_ribbon->GroupsBox,
        {*m_document, [this](const QString &text, const QString &caption) { Dialogs().OutMessage(text, caption); },
         Dialogs().Settings(), m_profile, m_actions->ActOutTeam},
        this);
    setCentralWidget(m_results->Area());
    resize(m_profile.startSize);
    BuildStatusBar(PanelWidths, true);
    // The owned fallback lives as long as the window. Storing it back in m_env lets FileChooser()
    // and the output commands see the same object.
    if (!m_env.fileChooser) {
        m_own_chooser = std::make_unique<RavoPlatform::TFileDialogChooser>();
        m_env.fileChooser = m_own_chooser.get();
    }
    if (!m_env.urlOpener) {
        m_own_opener = std::make_unique<RavoPlatform::TDesktopUrlOpener>();
        m_env.urlOpener = m_own_opener.get();
    }
    TLeaderFileCommands::TWindow parts;
    parts.owner = this;
    parts.message = [this](const QString &text, const QString &caption) { Dialogs().OutMessage(text, caption); };
    parts.confirm = [this](const QString &question, const QString &caption) {
        return Dialogs().OutDialog(question, caption, RavoPlatform::TButtons::YesNo) == RavoPlatform::TAnswer::Yes;
    };
    parts.askSave = [this] { return AskSaveQuestion(); };
    parts.emptied = [this] { CloseGameCommandsForNewGame(m_actions->GameCommands(), m_actions->ActSaveAsFile); };
    parts.opened = [this] { EnableGameCommands(); };
    parts.registration = m_actions->ActRegister;
    // Without suggestions, rememberTeams stays empty.
    if (m_profile.suggestions)
        parts.rememberTeams = [this](const TGameData &game) { SaveDataInBuffer(game); };
    parts.teamsOfOtherFiles = m_profile.teamsOfOtherFiles;
    m_file_commands = std::make_unique<TLeaderFileCommands>(std::move(parts), *m_document, *m_env.fileChooser);
    // ConnectHandlers binds the file commands, so it must run after m_file_commands exists.
    ConnectHandlers();
    FormCreate();
}

TFormLeaderMain::~TFormLeaderMain() = default;

const TFLGameData &TFormLeaderMain::Game() const
{
    return m_document->Game();
}

TLeaderGrid &TFormLeaderMain::Table()
{
    return m_results->Grid();
}

QTabBar &TFormLeaderMain::TabMode()
{
    return m_results->Tabs();
}

void TFormLeaderMain::EnableGameCommands()
{
    EnableCommands(m_actions->GameCommands());
}

void TFormLeaderMain::ConnectHandlers()
{
    TLeaderActions &a = *m_actions;
    OfferOnly(m_profile.Offered(a));
    QList<QAction *> switches;
    // The member pointer of each bound key selects its QAction from the actions.
    for (const TBoundKey &bound : m_profile.boundKeys)
        switches.append(a.*bound.action);
    PrepareCommands(a.All(), switches);
    BindFileCommands({a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActSaveAsFile, a.ActMix}, *m_file_commands);
    BindFrameCommands({a.ActUndo, a.ActRedo, a.ActResetSettWindows, a.ActResetTeamsBuffer});
    connect(m_document.get(), &TGameDocument::Changed, this, &TFormLeaderMain::OutTable);
    BindCommand(a.ActCount, [this] { m_document->RunCount(); });
    BindCommand(a.ActRegister, [this] { ActRegisterExecute(); });
    BindCommand(a.ActFillData, [this] { ActFillDataExecute(); });
    BindCommand(a.ActHelp, [this] { ActHelpExecute(); });
    BindCommand(a.ActAbout, [this] { ActAboutExecute(); });
    BindCommand(a.ActExit, [this] { close(); });
    // Both pointers in m_env are set by now, through the fallbacks in the constructor.
    BindLeaderOutputCommands({*this, Services(), a, *m_env.fileChooser, *m_env.urlOpener});
    ConnectViewHandlers();
}

void TFormLeaderMain::ConnectViewHandlers()
{
    TLeaderActions &a = *m_actions;
    BindCommand(a.ActOfficialOnly, [this] { m_document->SetOfficialOnly(m_actions->ActOfficialOnly->isChecked()); });
    for (QAction *action : a.ColumnSwitches())
        OnSwitch(action, [this] { OutTable(); });
    OnSwitch(a.ActSorting, [this] { OutTable(); });
    OnSwitch(a.ActWideHilight, [this] {
        m_results->ForgetCursor();
        OutTable();
    });
    OnSwitch(a.ActHiRating, [this] { m_document->SetHardFirst(HardFirst()); });
    OnSwitch(a.ActAutoCount, [this] { m_document->SetCountAfterChange(CountAfterChange()); });
    for (QAction *action : {a.ActFSUseCursor, a.ActFSMoveByPage, a.ActFSOutputCity, a.ActFSSeparateCity})
        OnSwitch(action, [] {});
    // Both open the result entry only while its command is enabled.
    connect(&Table(), &TFrozenGrid::HeaderClicked, m_actions->ActFillData, &QAction::trigger);
    connect(&Table(), &TFrozenGrid::CellDoubleClicked, m_actions->ActFillData, &QAction::trigger);
}

void TFormLeaderMain::FormCreate()
{
    // Ids in the key/value lists of older files and of the suggestions stand under this key.
    SetIdKey(RavoConstants::kIdKey);
    FillPanels(PanelProgramText, m_env.programFile, PanelGameText);
    TLeaderActions &a = *m_actions;
    CreateHistory({a.ActUndo, a.ActRedo, a.ActSaveFile, nullptr}, m_ribbon->UndoMenu, *m_document);
    LoadSettings();
    Dialogs().RestoreWindowDimensions(this);
    // The count switches reach the document only after LoadSettings, so the stored states apply.
    m_document->SetHardFirst(HardFirst());
    m_document->SetCountAfterChange(CountAfterChange());
}

void TFormLeaderMain::LoadSettings()
{
    OpenConfiguration(m_env.programFile, m_profile.programLevel, m_env.sysRoot, m_profile.settingsFileName);
    TakeProgramKeys(RavoKeys::SwitchKeys(m_profile.boundKeys, *m_actions), m_profile.defaultKeys);
    TakeStoredStyle(*m_ribbon);
    if (m_profile.suggestions)
        OpenSuggestions();
}

bool TFormLeaderMain::HardFirst()
{
    // A fixed-counting profile ignores the stored switch and always counts hard questions first.
    return m_profile.fixedCounting || Dialogs().Settings().GetBoolParameter(RavoKeys::HiRating);
}

bool TFormLeaderMain::CountAfterChange()
{
    return m_profile.fixedCounting || Dialogs().Settings().GetBoolParameter(RavoKeys::AutoCount);
}

void TFormLeaderMain::FormShow()
{
    TFirstShow show;
    show.splash = m_env.showSplash;
    show.clock = m_profile.clock;
    // Without the commandLine profile flag, show.file stays empty.
    if (m_profile.commandLine)
        show.file = RavoCommandLine::FileToOpen(m_env.arguments);
    show.open = [this](const QString &fileName) { OpenFile(fileName); };
    RunFirstShow(show);
}

bool TFormLeaderMain::FormClose()
{
    if (!AskSaveQuestion())
        return false;
    CloseDown(true);
    return true;
}

QString TFormLeaderMain::RecoveryFileName() const
{
    return QStringLiteral("recovery.cgkl");
}

bool TFormLeaderMain::WriteRecoveryFile(const QString &fileName, QString *reason) const
{
    return Game().SaveFile(fileName, reason);
}

std::unique_ptr<TGameData> TFormLeaderMain::ReadRecoveryFile(const QString &fileName, QString *reason) const
{
    auto game = std::make_unique<TFLGameData>();
    // On failure the result is null and OpenFile has filled reason.
    if (!game->OpenFile(fileName, reason))
        return nullptr;
    return game;
}

void TFormLeaderMain::OpenRecoveredGame(std::unique_ptr<TGameData> game)
{
    m_document->OpenGame(std::move(game), {GameFileTexts::RecoveredCaption});
    EnableGameCommands();
}

bool TFormLeaderMain::AskSaveQuestion()
{
    const TSaveQuestion question = FileSaveQuestion(m_actions->ActSaveFile);
    // The second argument tells whether the game has any team, counting all teams.
    return AskSaveQuestions({&question, 1}, Game().GetQTAll() > 0);
}

bool TFormLeaderMain::OpenFile(const QString &fileName)
{
    return m_file_commands->OpenFile(fileName);
}

// ---------------------------------------------------------------------------------------------
// Services

TLeaderServices TFormLeaderMain::Services()
{
    return {Dialogs(), *m_document};
}

void TFormLeaderMain::OutTable()
{
    // When the view reports true, the caption shows the game name and file; otherwise it shows the
    // program name alone.
    if (m_results->OutTable())
        ShowCaption(Game().GetCurGameName(), m_document->FileName());
    else
        ShowProgramCaption();
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFormLeaderMain::ActRegisterExecute()
{
    TFormLeaderRegTeams dialog(this, Services(), Suggestions());
    dialog.exec();
    // Commands are enabled only after a confirmed registration.
    if (dialog.ResultIsOK)
        EnableGameCommands();
}

void TFormLeaderMain::ActFillDataExecute()
{
    // The last argument tells the entry window whether the current tab counts leaders.
    RunFormData(Services(), this, Game(), m_results->CursorTeam(Game()), m_document->Tab() == kCountLeaders);
}

void TFormLeaderMain::ApplyStyle(int style_index)
{
    PaintWithStyle(style_index, m_results->Grid());
    RefitRibbon(*m_ribbon);
}

void TFormLeaderMain::ActAboutExecute()
{
    TAboutForm about(Dialogs(), m_env.programFile, m_profile.about, this);
    about.exec();
}

void TFormLeaderMain::ActHelpExecute()
{
    Dialogs().OutMessage(HelpText, m_profile.helpCaption);
}

} // namespace Leader
