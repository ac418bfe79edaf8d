/*
 * Builds and runs the Ravo32 main window on top of TMainWindowFrame. The constructor creates the
 * document, actions, ribbon, results grid and view, timer and file commands, using a desktop
 * default for any part the environment leaves empty. It then wires the commands and loads the
 * settings. At start the stored count settings flow into the document; after that, FollowDocument
 * writes them back and mirrors them into the ribbon on every document change. Closing asks the
 * save questions, stops the update check and closes the frame down, and recovery files, help pages
 * and the timer settings dialog are also handled here.
 */
#include "ravo/shell/TFormMain.h"

#include "core/document/TUndoRedo.h"
#include "core/formats/ClassicGameFile.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoWWWUnit.h"
#include "core/net/Download.h"
#include "core/settings/CommandLine.h"
#include "core/settings/TKelSettings.h"
#include "core/settings/TSuggestRavoData.h"
#include "core/text/TimeUnit.h"
#include "core/xml/K_XMLParser.h"
#include "gui/frame/GameFileTexts.h"
#include "gui/frame/MainWindowParts.h"
#include "gui/frame/StyleColours.h"
#include "gui/frame/TAboutForm.h"
#include "gui/frame/TKeypadNamesMenu.h"
#include "gui/frame/TQActionCheck.h"
#include "gui/frame/TUndoMenuControls.h"
#include "gui/frame/WindowGeometry.h"
#include "gui/grid/Drawing.h"
#include "platform/ConfigFolder.h"
#include "platform/FileChooser.h"
#include "platform/FileVersion.h"
#include "platform/HelpPages.h"
#include "platform/MessagePrompter.h"
#include "platform/SoundPlayer.h"
#include "platform/StyleTable.h"
#include "platform/Unit_Win7Taskbar.h"
#include "platform/UrlOpener.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TGameFileCommands.h"
#include "ravo/shell/TMainActions.h"
#include "ravo/shell/TMainTimer.h"
#include "ravo/shell/TOnlineCommands.h"
#include "ravo/shell/TResultsGrid.h"
#include "ravo/shell/TRibbon.h"
#include "ravo/shell/TTimerForm.h"
#include "ravo/shell/TTimerSettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

namespace Ravo {

namespace {

const QString AppName = QStringLiteral("Ravo");
const QString HelpMainTopic = QStringLiteral("main.html");
const QString HelpContentsTopic = QStringLiteral("contents.html");
const QString HelpPagePrefix = QStringLiteral("page");
const QString HelpPageSuffix = QStringLiteral(".html");
const QString HelpCaption = QStringLiteral("Справка");
const QString NoBrowserText = QStringLiteral("Не удалось открыть справку: не найден браузер, который показал бы её страницу.\n\n"
                                             "Страница справки лежит в файле \"%1\".");

const QString PanelProgramText = QStringLiteral("Ravo: подсчет результатов");
const QString PanelOnlineText = QStringLiteral("Ravo Онлайн");
// The panels share the bar in these proportions (the widths they have in a window of the start
// size), so that a narrow window narrows them rather than laying one over the other.
const int PanelWidths[] = {220, 120, 160, 140, 120, 200};

const QString ProgramLevel = QStringLiteral("Ravo32");
const QString SettingsFileName = QStringLiteral("settings.xml");

const QString SaveOnServerQuestion = QStringLiteral("Изменения игры не сохранены на сервере. Сохранить их?");

} // namespace

// Construction order matters. The actions come before the ribbon, which is built from them, and
// the ribbon comes before the view, which takes its widgets. The player and chooser are resolved
// before the timer and file commands that hold them. FormCreate runs last because LoadSettings
// triggers ActTimerStop, which must already be bound.
TFormMain::TFormMain(TFormMainEnv env)
    : TMainWindowFrame(env.prompter, WindowGeometry::FileName, AppName)
    , m_env(std::move(env))
    , m_document(std::make_unique<TRavoDocument>())
{
    setObjectName(QStringLiteral("FormMain"));
    // This is read first because FormCreate, FormShow and FormClose all branch on it.
    m_automated = RavoCommandLine::IsRunAutomated(m_env.arguments);
    m_actions = std::make_unique<TMainActions>(this);
    // Every action is added to the window so its shortcut works wherever the window has focus.
    // keyPressEvent searches this same actions() list.
    addActions(m_actions->All());
    Dialogs().SetHelp([this](const QString &topic) { ShowHelpTopic(topic); });
    Dialogs().SetTimerActions(this);
    m_ribbon = new TRibbon(*m_actions, this);
    InstallRibbon(m_ribbon);
    m_results_area = new TResultsGrid(this);
    m_results_area->setAutoFillBackground(true);
    setCentralWidget(m_results_area);
    m_results_view = new TResultsView(*m_document, *this, {m_results_area, m_ribbon->EnterQ, m_ribbon->ToursBox,
                                              m_ribbon->GroupsBox, m_ribbon->RatingComboBox,
                                              m_ribbon->EnterQMinus, m_ribbon->EnterQPlus}, this);
    resize(998, 602);
    BuildStatusBar(PanelWidths, false);
    // The window makes its own player only when the environment gave none. m_own_player is
    // declared before m_timer, so the timer is destroyed first while the player still exists.
    if (!m_env.soundPlayer) {
        m_own_player = std::make_unique<RavoPlatform::TSoundPlayer>();
        m_env.soundPlayer = m_own_player.get();
    }
    m_timer = std::make_unique<TMainTimer>(
        TMainTimer::TParts{m_actions->ActTimerStart, m_actions->ActTimerStop, m_ribbon->TimerLabel,
                           m_ribbon->ChooseTimerModeButton}, Dialogs().Settings(),
        *m_env.soundPlayer, nullptr);
    // The default reader is TWWWGameData::OpenFile. ReadRecoveryFile also uses whichever reader
    // ends up here.
    if (!m_env.openGameFile)
        m_env.openGameFile = [](TWWWGameData &game, const QString &fileName, QString *reason) {
            return game.OpenFile(fileName, reason);
        };
    if (!m_env.fileChooser) {
        m_own_chooser = std::make_unique<RavoPlatform::TFileDialogChooser>();
        m_env.fileChooser = m_own_chooser.get();
    }
    m_file_commands = std::make_unique<TGameFileCommands>(*m_document, *this, *m_env.fileChooser, m_env.openGameFile);
    ConnectHandlers();
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::EnableGameCommands()
{
    EnableCommands(m_actions->GameCommands());
}

void TFormMain::ConnectHandlers()
{
    TMainActions &a = *m_actions;
    QList<QAction *> switches;
    // Each bound key holds a pointer to a TMainActions member, and a.*bound.action picks that
    // action. This way, the switches whose state the settings store are exactly the ones listed in
    // BoundKeys.
    for (const RavoKeys::TBoundKey &bound : RavoKeys::BoundKeys())
        switches.append(a.*bound.action);
    PrepareCommands(a.All(), switches);
    BindCommand(a.ActExit, [this] { ActExitExecute(); });
    BindFileCommands({a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActSaveAsFile, a.ActMix}, *m_file_commands);
    BindFrameCommands({a.ActUndo, a.ActRedo, a.ActResetSettWindows, a.ActResetTeamsBuffer});
    BindCommand(a.ActAbout, [this] { ActAboutExecute(); });
    BindCommand(a.ActHelp, [this] { ActHelpExecute(); });
    // The timer commands go straight to the timer object. The mode commands pass the mode number,
    // from 1 to 3.
    BindCommand(a.ActTimerStart, [this] { m_timer->ActTimerStartExecute(); });
    BindCommand(a.ActTimerStop, [this] { m_timer->ActTimerStopExecute(); });
    BindCommand(a.ActTimerSett, [this] { ActTimerSettExecute(); });
    BindCommand(a.SetTimerMode1, [this] { m_timer->SetTimerModeClick(1); });
    BindCommand(a.SetTimerMode2, [this] { m_timer->SetTimerModeClick(2); });
    BindCommand(a.SetTimerMode3, [this] { m_timer->SetTimerModeClick(3); });
    ConnectGridHandlers();
    // Every document change refreshes the ribbon and the stored settings, and opening a game
    // enables the game commands.
    connect(m_document.get(), &TGameDocument::Changed, this, &TFormMain::FollowDocument);
    connect(m_document.get(), &TGameDocument::Opened, this, &TFormMain::EnableGameCommands);
    connect(m_ribbon->AppMenuHelp, &QAction::triggered, this, &TFormMain::AdvPreviewMenuButtons0Click);
    connect(m_ribbon, &TRibbon::HelpClicked, this, &TFormMain::AdvToolBarPagerHelpClick);
}

void TFormMain::ConnectGridHandlers()
{
    TMainActions &a = *m_actions;
    TResultsView &view = *m_results_view;
    BindCommand(a.ActAllPlus, [&view] { view.ActAllPlusExecute(); });
    BindCommand(a.ActAllMinus, [&view] { view.ActAllMinusExecute(); });
    BindCommand(a.ActInverse, [&view] { view.ActInverseExecute(); });
    BindCommand(a.ActCount, [&view] { view.ActCountExecute(); });
    // ActOfficialOnly is bound as a command rather than a switch. Its handler reads the checked
    // state after the toggle and hands it to the view.
    BindCommand(a.ActOfficialOnly, [this, &view] { view.OfficialOnlyChanged(m_actions->ActOfficialOnly->isChecked()); });
    for (QAction *action : {a.ActSorting, a.ActOutRating, a.ActOutTeam, a.ActOutNTeam, a.ActOutTown, a.ActOutCapt,
                            a.ActOutCoach, a.ActOutSumRating, a.ActOutPlace, a.ActOutScore})
        OnSwitch(action, [&view] { view.ViewSettingsChanged(); });
    for (QAction *action : {a.ActHiRating, a.ActSortByRating})
        OnSwitch(action, [&view] { view.CountSettingsChanged(); });
    OnSwitch(a.ActAutoCount, [this, &view] { view.AutoCountChanged(m_actions->ActAutoCount->isChecked()); });
    OnSwitch(a.ActWideHilight, [&view] { view.WideHilightChanged(); });
    // These switches are given an empty handler, so toggling them does nothing in the window
    // itself.
    for (QAction *action : {a.ActFSUseCursor, a.ActFSPlaceChange, a.ActFSGroupQuest, a.ActFSMoveByPage,
                            a.ActFSOutputCity, a.ActFSSeparateCity})
        OnSwitch(action, [] {});
    // A header click on a column at or right of the fixed columns counts as a question, and any
    // other click counts as a team. For example, with 2 fixed columns, x = 2 triggers entry for
    // the current question and x = 1 triggers entry for the current team.
    connect(m_results_area, &TResultsGrid::HeaderClicked, this, [this](QPoint cell) {
        const bool question = cell.x() >= m_results_area->Cells().FixedCols();
        (question ? m_actions->ActDigEnterCurQuest : m_actions->ActDigEnterCurTeam)->trigger();
    });
    // The cell position is ignored; the ribbon's grid menu pops up at the screen position of the
    // click.
    connect(m_results_area, &TResultsGrid::ContextMenuRequested, this,
            [this](QPoint, QPoint globalPos) { m_ribbon->GridPopupMenu->popup(globalPos); });
}

int TFormMain::MenuQuestion() const
{
    // QuestionOfColumn's result is shifted by one so that questions count from 1. MenuTeam passes
    // TeamOfRow's result through unshifted.
    return m_results_area->Cells().QuestionOfColumn(m_results_area->m_menu_cell.x()) + 1;
}

int TFormMain::MenuTeam() const
{
    return m_results_area->Cells().TeamOfRow(m_results_area->m_menu_cell.y());
}

QAction *TFormMain::TimerStartAction() const
{
    return m_actions->ActTimerStart;
}

QAction *TFormMain::TimerStopAction() const
{
    return m_actions->ActTimerStop;
}

void TFormMain::OutTable()
{
    m_results_view->OutTable();
}

void TFormMain::ShowGameCaption(bool gameShown)
{
    // With no game shown, the caption falls back to the program's own.
    if (gameShown)
        ShowCaption(Game().GetCurGameName(), m_document->FileName());
    else
        ShowProgramCaption();
}

void TFormMain::FormCreate()
{
    // Ids in the key/value lists of older files and of the suggestions stand under this key.
    SetIdKey(RavoConstants::kIdKey);
    // This runs after the status bar was built in the constructor, so the panels exist to be
    // filled.
    FillPanels(PanelProgramText, m_env.programFile, PanelOnlineText);
    TMainActions &a = *m_actions;
    CreateHistory({a.ActUndo, a.ActRedo, a.ActSaveFile, a.ActSaveOnline}, m_ribbon->UndoMenu, *m_document);
    // LoadSettings opens the configuration file, so the window dimensions are restored and the
    // sounds are loaded only after it.
    LoadSettings();
    if (m_automated)
        hide();
    else
        Dialogs().RestoreWindowDimensions(this);
    // The agent reads "Ravo/" followed by the program's version.
    SetDownloadUserAgent(AppName + QLatin1Char('/') + RavoPlatform::ProgramVersion());
    ShowProgramCaption();
    RavoPlatform::TaskbarInit();
    // LoadSounds returns the sound files it could not read, and those are reported here.
    ReportUnreadableSounds(m_timer->LoadSounds());
}

void TFormMain::ReportUnreadableSounds(const QStringList &files)
{
    // An empty list means every sound loaded, and nothing is shown.
    if (files.isEmpty())
        return;
    // Started for an automation client, the hidden program has nobody to close a box.
    if (m_automated) {
        qWarning("%s", qPrintable(SoundUnreadableMessage(files)));
        return;
    }
    OutMessage(SoundUnreadableMessage(files), GetAppName());
}

void TFormMain::LoadSettings()
{
    using namespace RavoKeys;
    OpenConfiguration(m_env.programFile, ProgramLevel, m_env.sysRoot, SettingsFileName);
    // This carries the old flag over once: true becomes RatingType 1 and false becomes 0, and the
    // flag is then deleted so later starts skip this step. It runs before the program keys and
    // defaults are taken, so they see the carried-over RatingType.
    if (Dialogs().Settings().ParameterExists(ZeroRatingFlag)) {
        Dialogs().Settings().SetIntParameter(RatingType, Dialogs().Settings().GetBoolParameter(ZeroRatingFlag) ? 1 : 0);
        Dialogs().Settings().DelParameter(ZeroRatingFlag);
    }
    TakeProgramKeys(SwitchKeys(BoundKeys(), *m_actions), DefaultKeys(PathMain));
    // The document starts with the count settings from the store, and FollowDocument writes them
    // back on every change.
    m_document->SetCountSettings(CountSettingsOf(Dialogs().Settings()));
    TakeStoredStyle(*m_ribbon);
    // Triggering stop puts the timer in its stopped state at start. Its handler was bound in
    // ConnectHandlers.
    m_actions->ActTimerStop->trigger();
    OpenSuggestions();
}

void TFormMain::keyPressEvent(QKeyEvent *event)
{
    // X11's shortcut matching drops the keypad modifier, so a keypad shortcut never matches there
    // and its key press arrives here instead.
    if (event->modifiers() & Qt::KeypadModifier) {
        const QKeySequence pressed(event->keyCombination());
        // The first enabled action whose shortcut equals the pressed combination, keypad flag
        // included, is triggered and the event is consumed. Anything else goes on to QMainWindow.
        for (QAction *action : actions()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                action->trigger();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

void TFormMain::FormShow()
{
    RavoPlatform::TaskbarInit();
    TFirstShow show;
    // An automated run shows no splash and offers no leftovers. A file named on the command line
    // opens in both cases.
    if (!m_automated)
        show.splash = m_env.showSplash;
    show.file = RavoCommandLine::FileToOpen(m_env.arguments);
    show.offerLeftovers = !m_automated;
    show.open = [this](const QString &fileName) { m_file_commands->OpenGameFile(fileName); };
    RunFirstShow(show);
}

const TWWWGameData &TFormMain::Game() const
{
    return m_document->Game();
}

void TFormMain::FollowDocument()
{
    using namespace RavoKeys;
    const TRavoDocument::TCountSettings &count = m_document->CountSettings();
    // The settings are stored first, and the ribbon is then made to match the document.
    StoreCountSettings(Dialogs().Settings(), count);
    {
        // Signals are blocked while the combo box and the switches are set. Otherwise their
        // handlers would send CountSettingsChanged and the like back into the document for a state
        // that came from it.
        const QSignalBlocker rating(m_ribbon->RatingComboBox);
        m_ribbon->RatingComboBox->setCurrentIndex(count.ratingKind);
    }
    const std::pair<QAction *, bool> switches[] = {
        {m_actions->ActHiRating, count.hiRating},
        {m_actions->ActSortByRating, count.sortByRating},
        {m_actions->ActAutoCount, count.autoCount},
        {m_actions->ActOfficialOnly, m_document->OfficialOnly()},
    };
    for (const auto &[action, checked] : switches) {
        const QSignalBlocker blocker(action);
        action->setChecked(checked);
    }
    // The show-link command is on only for a game with a nonzero online id.
    SetActionOn(m_actions->ActShowLink, Game().GetOnlineId() != 0);
}

void TFormMain::StartEmptyGame()
{
    m_document->ResetGame(TRavoDocument::NewGame());
    // All game commands close except Save As, which stays open for the new game.
    CloseGameCommandsForNewGame(m_actions->GameCommands(), m_actions->ActSaveAsFile);
}

void TFormMain::StartNewGame()
{
    StartEmptyGame();
    // A new game goes straight into the registration dialog, whose commit leads to
    // AfterRegistration.
    m_actions->ActRegister->trigger();
}

void TFormMain::AfterRegistration()
{
    m_document->RegistrationCommitted();
    // Registration turns official-only on before the game commands open.
    SetActionOn(m_actions->ActOfficialOnly, true);
    EnableGameCommands();
}

bool TFormMain::FormClose()
{
    // Nobody sees a window kept hidden for an automation client, so nobody is asked.
    if (!(m_automated && isHidden()) && !AskSaveQuestions())
        return false;
    // m_online stays null until SetOnlineDialogs is called, so the check is needed.
    if (m_online)
        m_online->UpdateCheck().Stop();
    // A window started hidden for an automation client has no geometry of the user's to keep.
    CloseDown(!m_automated);
    ClearGradientCache();
    return true;
}

QString TFormMain::RecoveryFileName() const
{
    return QStringLiteral("recovery.cgk");
}

bool TFormMain::WriteRecoveryFile(const QString &fileName, QString *reason) const
{
    // Recovery always writes the newest format.
    return Game().SaveFile(fileName, kFormatNewest, reason);
}

std::unique_ptr<TGameData> TFormMain::ReadRecoveryFile(const QString &fileName, QString *reason) const
{
    auto game = std::make_unique<TWWWGameData>();
    // A read failure gives nullptr, with the reason left in reason by the reader.
    if (!m_env.openGameFile(*game, fileName, reason))
        return nullptr;
    return game;
}

void TFormMain::OpenRecoveredGame(std::unique_ptr<TGameData> game)
{
    // The recovered game opens with the recovered-file comment in place of a plain open.
    m_document->OpenGame(std::move(game), {.comment = GameFileTexts::RecoveredCaption});
}

bool TFormMain::AskSaveQuestions()
{
    // There are two questions in order: one for the file, guarded by ActSaveFile, and one for the
    // server, guarded by ActSaveOnline and judged by IsLastStepSaved2.
    const TSaveQuestion questions[] = {
        FileSaveQuestion(m_actions->ActSaveFile),
        SaveQuestion(SaveOnServerQuestion, m_actions->ActSaveOnline, &TUndoRedo::IsLastStepSaved2),
    };
    // The last argument is true only when GetQTAll() is above zero.
    return TMainWindowFrame::AskSaveQuestions(questions, Game().GetQTAll() > 0);
}

QString TFormMain::GetAppName()
{
    return AppName;
}

void TFormMain::SetPanelText(int panel, const QString &text)
{
    // A panel index with no label gives nullptr from value(), and nothing is written.
    if (QLabel *label = m_panels.value(panel))
        label->setText(text);
}

void TFormMain::ShowGamePage()
{
    // The game page is the ribbon's first tab.
    m_ribbon->Tabs()->setCurrentIndex(0);
}

void TFormMain::SetOnlineDialogs(std::unique_ptr<IOnlineDialogs> dialogs)
{
    // m_online is declared last, so these commands are destroyed before the parts they use.
    m_online = std::make_unique<TOnlineCommands>(*this, std::move(dialogs), m_env.connectivityTest);
}

void TFormMain::OutMessage(const QString &MessageText, const QString &TopicText)
{
    Dialogs().OutMessage(MessageText, TopicText);
}

TKelSettings &TFormMain::Settings()
{
    return Dialogs().Settings();
}

TRavoServices TFormMain::Services()
{
    return {Dialogs(), *m_document, *m_env.fileChooser, *m_env.urlOpener};
}

void TFormMain::ApplyStyle(int style_index)
{
    // The grid's normal and fixed colours come from the end and start colours of the style's dock
    // gradient.
    const RavoPlatform::TRavoStyle &style = PaintWithStyle(style_index, *m_results_area);
    m_grid_color = style.dockEnd;
    m_grid_fixed_color = style.dockStart;
    // The countdown figure takes the text colour of the page until the timer colours it again.
    m_ribbon->TimerLabel->setStyleSheet(QStringLiteral("color: %1;").arg(RavoPlatform::ToolText(style).name()));
    // The ribbon is refitted after the restyle, since the style change can alter its widgets'
    // sizes.
    RefitRibbon(*m_ribbon);
}

void TFormMain::ActExitExecute()
{
    close();
}

void TFormMain::ActAboutExecute()
{
    // The About window shows the version read from the program's own file.
    TAboutForm about(Dialogs().GetFileVersion(m_env.programFile), this);
    about.exec();
}

// The browser may refuse the page long after F1, when the window may have gone.
void TFormMain::ShowHelpTopic(const QString &topic)
{
    const QString folder = RavoPlatform::HelpFolder(PathMain);
    // The text is built now, while PathMain is at hand. For example, folder "help/" and topic
    // "main.html" name the file "help/main.html", written with the platform's separators.
    const QString text = NoBrowserText.arg(QDir::toNativeSeparators(folder + topic));
    // The callback holds a QPointer rather than this, so if the window was destroyed before the
    // browser failed, the message is dropped.
    RavoPlatform::ShowHelpTopic(folder, topic, *m_env.urlOpener, [window = QPointer<TFormMain>(this), text] {
        if (window)
            window->OutMessage(text, HelpCaption);
    });
}

void TFormMain::ActTimerSettExecute()
{
    TTimerFormEnv env;
    env.services = &Dialogs();
    env.player = m_env.soundPlayer;
    env.pathMain = PathMain;
    TTimerForm form(this, std::move(env));
    // Only an accepted dialog makes the timer reread its settings, and only then are any
    // unreadable sounds reported.
    if (form.exec() == QDialog::Accepted)
        ReportUnreadableSounds(m_timer->SettingsChanged());
}

void TFormMain::ActHelpExecute()
{
    ShowHelpTopic(HelpMainTopic);
}

void TFormMain::AdvPreviewMenuButtons0Click()
{
    ShowHelpTopic(HelpContentsTopic);
}

void TFormMain::AdvToolBarPagerHelpClick()
{
    // The topic follows the active ribbon page; for example, page 2 gives "page2.html".
    ShowHelpTopic(HelpPagePrefix + QString::number(m_ribbon->ActivePageNumber()) + HelpPageSuffix);
}

} // namespace Ravo
