#include "TFormMain.h"

#include "CommandLine.h"
#include "ConfigFolder.h"
#include "Download.h"
#include "Drawing.h"
#include "FileChooser.h"
#include "K_XMLParser.h"
#include "MainWindowParts.h"
#include "FileVersion.h"
#include "HelpPages.h"
#include "MessagePrompter.h"
#include "RavoConstants.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "SoundPlayer.h"
#include "StyleColours.h"
#include "StyleTable.h"
#include "TAboutForm.h"
#include "TGameFileCommands.h"
#include "TKelSettings.h"
#include "TKeypadNamesMenu.h"
#include "TMainActions.h"
#include "TMainTimer.h"
#include "TOnlineCommands.h"
#include "TQActionCheck.h"
#include "TResultsGrid.h"
#include "TRibbon.h"
#include "TSuggestRavoData.h"
#include "TTimerForm.h"
#include "TTimerSettings.h"
#include "TUndoMenuControls.h"
#include "TUndoRedo.h"
#include "TimeUnit.h"
#include "Unit_Win7Taskbar.h"
#include "UrlOpener.h"
#include "WindowGeometry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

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

TFormMain::TFormMain(TFormMainEnv env)
    : TMainWindowFrame(env.prompter, WindowGeometry::FileName, AppName)
    , m_env(std::move(env))
{
    setObjectName(QStringLiteral("FormMain"));
    m_automated = RavoCommandLine::IsRunAutomated(m_env.arguments);
    m_actions = std::make_unique<TMainActions>(this);
    addActions(m_actions->All());
    m_ribbon = new TRibbon(*m_actions, this);
    m_groups_box = m_ribbon->GroupsBox;
    InstallRibbon(m_ribbon);
    m_results_area = new TResultsGrid(this);
    m_results_area->setAutoFillBackground(true);
    setCentralWidget(m_results_area);
    m_results_view = new TResultsView(*this, {m_results_area, m_ribbon->EnterQ, m_ribbon->ToursBox,
                                              m_ribbon->GroupsBox, m_ribbon->RatingComboBox,
                                              m_ribbon->EnterQMinus, m_ribbon->EnterQPlus}, this);
    resize(998, 602);
    BuildStatusBar(PanelWidths, false);
    if (!m_env.soundPlayer) {
        m_own_player = std::make_unique<RavoPlatform::TSoundPlayer>();
        m_env.soundPlayer = m_own_player.get();
    }
    m_timer = std::make_unique<TMainTimer>(
        TMainTimer::TParts{m_actions->ActTimerStart, m_actions->ActTimerStop, m_ribbon->TimerLabel,
                           m_ribbon->ChooseTimerModeButton}, *m_settings,
        *m_env.soundPlayer, nullptr);
    if (!m_env.openGameFile)
        m_env.openGameFile = [](TWWWGameData &game, const QString &fileName) { return game.OpenFile(fileName); };
    if (!m_env.fileChooser) {
        m_own_chooser = std::make_unique<RavoPlatform::TFileDialogChooser>();
        m_env.fileChooser = m_own_chooser.get();
    }
    m_file_commands = std::make_unique<TGameFileCommands>(*this, *m_env.fileChooser, m_env.openGameFile);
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
    for (const RavoKeys::TBoundKey &bound : RavoKeys::BoundKeys())
        switches.append(a.*bound.action);
    PrepareCommands(a.All(), switches);
    BindCommand(a.ActExit, [this] { ActExitExecute(); });
    BindFileCommands({a.ActNew, a.ActOpenFile, a.ActSaveFile, a.ActSaveAsFile, a.ActMix}, *m_file_commands);
    BindFrameCommands({a.ActUndo, a.ActRedo, a.ActResetSettWindows, a.ActResetTeamsBuffer});
    BindCommand(a.ActAbout, [this] { ActAboutExecute(); });
    BindCommand(a.ActHelp, [this] { ActHelpExecute(); });
    BindCommand(a.ActTimerStart, [this] { m_timer->ActTimerStartExecute(); });
    BindCommand(a.ActTimerStop, [this] { m_timer->ActTimerStopExecute(); });
    BindCommand(a.ActTimerSett, [this] { ActTimerSettExecute(); });
    BindCommand(a.SetTimerMode1, [this] { m_timer->SetTimerModeClick(1); });
    BindCommand(a.SetTimerMode2, [this] { m_timer->SetTimerModeClick(2); });
    BindCommand(a.SetTimerMode3, [this] { m_timer->SetTimerModeClick(3); });
    ConnectGridHandlers();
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
    BindCommand(a.ActOfficialOnly, [this, &view] { view.OfficialOnlyChanged(m_actions->ActOfficialOnly->isChecked()); });
    for (QAction *action : {a.ActSorting, a.ActOutRating, a.ActOutTeam, a.ActOutNTeam, a.ActOutTown, a.ActOutCapt,
                            a.ActOutCoach, a.ActOutSumRating, a.ActOutPlace, a.ActOutScore})
        OnSwitch(action, [&view] { view.ViewSettingsChanged(); });
    for (QAction *action : {a.ActHiRating, a.ActSortByRating})
        OnSwitch(action, [&view] { view.CountSettingsChanged(); });
    OnSwitch(a.ActAutoCount, [this, &view] { view.AutoCountChanged(m_actions->ActAutoCount->isChecked()); });
    OnSwitch(a.ActWideHilight, [&view] { view.WideHilightChanged(); });
    for (QAction *action : {a.ActFSUseCursor, a.ActFSPlaceChange, a.ActFSGroupQuest, a.ActFSMoveByPage,
                            a.ActFSOutputCity, a.ActFSSeparateCity})
        OnSwitch(action, [] {});
    connect(m_results_area, &TResultsGrid::HeaderClicked, this, [this](QPoint cell) {
        const bool question = cell.x() >= m_results_area->GridLayout().FixedCols();
        (question ? m_actions->ActDigEnterCurQuest : m_actions->ActDigEnterCurTeam)->trigger();
    });
    connect(m_results_area, &TResultsGrid::ContextMenuRequested, this,
            [this](QPoint, QPoint globalPos) { m_ribbon->GridPopupMenu->popup(globalPos); });
}

int TFormMain::MenuQuestion() const
{
    return m_results_area->GridLayout().QuestionOfColumn(m_results_area->m_menu_cell.x()) + 1;
}

int TFormMain::MenuTeam() const
{
    return m_results_area->GridLayout().TeamOfRow(m_results_area->m_menu_cell.y());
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
    if (gameShown)
        ShowCaption(m_data->GetCurGameName(), SaveFileName);
    else
        ShowProgramCaption();
}

void TFormMain::FormCreate()
{
    // Ids in the key/value lists of older files and of the suggestions stand under this key.
    SetIdKey(RavoConstants::kIdKey);
    FillPanels(PanelProgramText, m_env.programFile, PanelOnlineText);
    DontReact = false;
    m_data = NewGame<TWWWGameData>();
    TMainActions &a = *m_actions;
    CreateHistory({a.ActUndo, a.ActRedo, a.ActSaveFile, a.ActSaveOnline}, m_ribbon->UndoMenu);
    LoadSettings();
    if (m_automated)
        hide();
    else
        RestoreWindowDimensions(this);
    SetDownloadUserAgent(AppName + QLatin1Char('/') + RavoPlatform::ProgramVersion());
    ShowProgramCaption();
    RavoPlatform::TaskbarInit();
    ReportUnreadableSounds(m_timer->LoadSounds());
}

void TFormMain::ReportUnreadableSounds(const QStringList &files)
{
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
    DontReact = true;
    OpenConfiguration(m_env.programFile, ProgramLevel, m_env.sysRoot, SettingsFileName);
    if (m_settings->ParameterExists(ZeroRatingFlag)) {
        m_settings->SetIntParameter(RatingType, m_settings->GetBoolParameter(ZeroRatingFlag) ? 1 : 0);
        m_settings->DelParameter(ZeroRatingFlag);
    }
    TakeProgramKeys(SwitchKeys(BoundKeys(), *m_actions), DefaultKeys(PathMain));
    m_ribbon->RatingComboBox->setCurrentIndex(m_settings->GetIntParameter(RatingType));
    TakeStoredStyle(*m_ribbon);
    m_actions->ActTimerStop->trigger();
    OpenSuggestions();
    DontReact = false;
}

void TFormMain::keyPressEvent(QKeyEvent *event)
{
    // X11's shortcut matching drops the keypad modifier, so a keypad shortcut never matches there
    // and its key press arrives here instead.
    if (event->modifiers() & Qt::KeypadModifier) {
        const QKeySequence pressed(event->keyCombination());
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
    if (!m_automated)
        show.splash = m_env.showSplash;
    show.file = RavoCommandLine::FileToOpen(m_env.arguments);
    show.open = [this](const QString &fileName) { m_file_commands->OpenGameFile(fileName); };
    RunFirstShow(show);
}

std::unique_ptr<TWWWGameData> TFormMain::GetDataCopy() const
{
    return TakeWWWGameData(m_data->GetCopy());
}

void TFormMain::ChangeData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2)
{
    if (!Dat)
        return;
    SetGame(TakeWWWGameData(Dat->GetCopy()));
    PushStep(*m_data, Comment, StepSaved, StepSaved2);
    RecountWhenAuto();
    OutTable();
}

void TFormMain::StartNewData(const TGameData *Dat, const QString &Comment, bool StepSaved, bool StepSaved2)
{
    if (!Dat)
        return;
    StartGame(TakeWWWGameData(Dat->GetCopy()), Comment, StepSaved, StepSaved2, QString());
}

void TFormMain::SetGame(std::unique_ptr<TWWWGameData> game)
{
    m_data = std::move(game);
    // The tick is the window's rule for whatever game it shows; a step or a file keeps the filter
    // of its own time.
    m_data->SetOfficialOnly(m_actions->ActOfficialOnly->isChecked());
    SetActionOn(m_actions->ActShowLink, m_data->GetOnlineId() != 0);
}

void TFormMain::StartGame(std::unique_ptr<TWWWGameData> game, const QString &comment, bool stepSaved,
                          bool stepSaved2, const QString &fileName)
{
    SetGame(std::move(game));
    m_undo_redo->ClearData();
    PushStep(*m_data, comment, stepSaved, stepSaved2);
    EnableGameCommands();
    SaveFileName = fileName;
    DontReact = true;
    QRes = m_data->GetQQ();
    m_ribbon->EnterQ->setMaximum(QRes);
    m_ribbon->EnterQ->setValue(QRes);
    m_ribbon->EnterQ->setEnabled(true);
    DontReact = false;
    CountResult();
    OutTable();
}

void TFormMain::StartEmptyGame()
{
    SaveFileName.clear();
    SetGame(NewGame<TWWWGameData>());
    ClearHistoryForNewGame(m_actions->GameCommands(), m_actions->ActSaveAsFile);
    DontReact = true;
    QRes = 0;
    m_ribbon->EnterQ->setRange(0, 0);
    m_ribbon->EnterQ->setEnabled(false);
    DontReact = false;
    OutTable();
}

TGameData *TFormMain::TakeHistoryStep(std::unique_ptr<TGameData> step)
{
    SetGame(TakeWWWGameData(std::move(step)));
    m_data->SetCurTour(quint16(std::max(0, m_ribbon->ToursBox->currentIndex())));
    return m_data.get();
}

void TFormMain::AfterRegistration()
{
    if (GroupHoldsNoTeam(*m_data, m_data->GetCurGroup()))
        m_data->SetCurGroup(0);
    const quint16 questions = m_data->GetQQ();
    // QRes is what the box stands for: the grid rebuild of the commit has already clamped the
    // box's own value into the new game's range, which turns a new game's 0 into question 1.
    const quint16 boxValue = std::min(QRes, questions);
    // An empty box means every question, which the box shows as the full count.
    QRes = boxValue == 0 ? questions : boxValue;
    RecountWhenAuto();
    SetActionOn(m_actions->ActOfficialOnly, true);
    OutTable();
    EnableGameCommands();
}

void TFormMain::CountResult()
{
    using namespace RavoKeys;
    m_data->CountResult(QRes, static_cast<quint8>(m_settings->GetIntParameter(RatingType)),
                        m_settings->GetBoolParameter(HiRating), m_settings->GetBoolParameter(SortByRating));
}

void TFormMain::RunCountAction()
{
    m_actions->ActCount->trigger();
}

bool TFormMain::FormClose()
{
    // Nobody sees a window kept hidden for an automation client, so nobody is asked.
    if (!(m_automated && isHidden()) && !AskSaveQuestions())
        return false;
    if (m_online)
        m_online->UpdateCheck().Stop();
    // A window started hidden for an automation client has no geometry of the user's to keep.
    CloseDown(!m_automated);
    ClearGradientCache();
    return true;
}

bool TFormMain::HasTeams() const
{
    return m_data->GetQTAll() > 0;
}

bool TFormMain::AskSaveQuestions()
{
    const TSaveQuestion questions[] = {
        FileSaveQuestion(m_actions->ActSaveFile),
        SaveQuestion(SaveOnServerQuestion, m_actions->ActSaveOnline, &TUndoRedo::IsLastStepSaved2),
    };
    return TMainWindowFrame::AskSaveQuestions(questions, HasTeams());
}

QString TFormMain::GetAppName()
{
    return AppName;
}

void TFormMain::SetPanelText(int panel, const QString &text)
{
    if (QLabel *label = m_panels.value(panel))
        label->setText(text);
}

void TFormMain::SetOnlineDialogs(std::unique_ptr<IOnlineDialogs> dialogs)
{
    m_online = std::make_unique<TOnlineCommands>(*this, std::move(dialogs), m_env.connectivityTest);
}

void TFormMain::OutMessage(const QString &MessageText, const QString &TopicText)
{
    TMainWindowFrame::OutMessage(MessageText, TopicText);
}

TKelSettings &TFormMain::Settings()
{
    return TMainWindowFrame::Settings();
}

void TFormMain::ApplyStyle(int style_index)
{
    const RavoPlatform::TRavoStyle &style = PaintWithStyle(style_index, *m_results_area);
    m_grid_color = style.dockEnd;
    m_grid_fixed_color = style.dockStart;
    // The countdown figure takes the text colour of the page until the timer colours it again.
    m_ribbon->TimerLabel->setStyleSheet(QStringLiteral("color: %1;").arg(RavoPlatform::ToolText(style).name()));
    RefitRibbon(*m_ribbon);
}

void TFormMain::ActExitExecute()
{
    close();
}

void TFormMain::ActAboutExecute()
{
    TAboutForm about(GetFileVersion(m_env.programFile), this);
    about.exec();
}

void TFormMain::ShowHelpTopic(const QString &topic)
{
    using RavoPlatform::THelpShown;
    const QString folder = RavoPlatform::HelpFolder(PathMain);
    if (RavoPlatform::ShowHelpTopic(folder, topic, *m_env.urlOpener) == THelpShown::NoBrowser)
        OutMessage(NoBrowserText.arg(QDir::toNativeSeparators(folder + topic)), HelpCaption);
}

void TFormMain::ActTimerSettExecute()
{
    TTimerFormEnv env;
    env.services = this;
    env.player = m_env.soundPlayer;
    env.pathMain = PathMain;
    TTimerForm form(this, std::move(env));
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
    ShowHelpTopic(HelpPagePrefix + QString::number(m_ribbon->ActivePageNumber()) + HelpPageSuffix);
}
