#include "TFormMain.h"

#include "CommandLine.h"
#include "ConfigFolder.h"
#include "Drawing.h"
#include "FileChooser.h"
#include "FileVersion.h"
#include "FileWriter.h"
#include "K_XMLParser.h"
#include "LeaderMergeCheck.h"
#include "LeaderRanking.h"
#include "LeaderOutputCommands.h"
#include "MainWindowParts.h"
#include "LeaderSettingsKeys.h"
#include "MessagePrompter.h"
#include "RavoConstants.h"
#include "RavoFLUnit.h"
#include "RavoWWWUnit.h"
#include "StyleColours.h"
#include "StyleTable.h"
#include "AboutLeader.h"
#include "TFormData.h"
#include "TFormRegTeams.h"
#include "TKelSettings.h"
#include "TLeaderActions.h"
#include "TLeaderGrid.h"
#include "TLeaderRibbon.h"
#include "TQActionCheck.h"
#include "TSuggestRavoData.h"
#include "TUndoMenuControls.h"
#include "TUndoRedo.h"
#include "TimeUnit.h"
#include "WindowGeometry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Leader {

namespace {

using RavoPlatform::TFileFilter;
using RavoPlatform::TFileRequest;

const QString PanelProgramText = QStringLiteral("Ravo Лидер: подсчет результатов");
const QString PanelVersionPrefix = QStringLiteral("Версия: ");
const QString PanelGameText = QStringLiteral("«Гонка за Лидером»");
// The panels share the bar in these proportions (their widths in a window of the start size).
const int PanelWidths[] = {220, 120, 200, 180, 180, 100};

const QString DefaultGameName = QStringLiteral("Новая игра");
const QString AllTeamsItem = QStringLiteral("Все команды");
const QString TabCaptions[] = {QStringLiteral("Команды"), QStringLiteral("Лидеры"), QStringLiteral("Сумма")};

const QString SaveQuestion = QStringLiteral("Игра не сохранена в файл. Сохранить ее?\n«Отмена» — вернуться к игре.");
const QString OpenTitle = QStringLiteral("Загрузка игры");
const QString SaveTitle = QStringLiteral("Сохранение игры");
const QString OpenCaption = QStringLiteral("Открытие игры");
const QString FileMissingText = QStringLiteral("Файл не существует:");
const QString FileUnreadableText = QStringLiteral("Не удалось прочитать игру из файла:");
const QString TeamsNotTakenText = QStringLiteral("Не удалось взять команды из файла:");
const QString OnlyLeaderFilesText = QStringLiteral("Открыть можно только игру \"Ravo Лидер\" (*.cgkl):");
const QString WriteFailedText = QStringLiteral("Не удалось записать игру в файл:");
const QString MixCaption = QStringLiteral("Добавление результатов");
const QString MixDoneText = QStringLiteral("Добавлено ответов: %1.\nОставлено своих ответов, которые отличаются от добавляемых: %2.");
const QString EmptyGroupText = QStringLiteral("В группе \"%1\" нет ни одной команды.\nВыбор группы не изменен.");
const QString EmptyGroupCaption = QStringLiteral("Группа");
const QString HelpText = QStringLiteral(
    "Ravo Лидер считает результаты игр «Гонка за Лидером»: вопросы идут темами по пять, "
    "на каждую тему отвечают команда и ее лидер, вопрос стоит 10, 20, 30, 40 или 50 очков, "
    "умноженных на коэффициент темы; в темах «с минусом» неверный ответ отнимает его стоимость.\n\n"
    "Откройте игру (*.cgkl) или возьмите команды из игры Ravo (*.cgk) или файла JWizard (*.w3w). "
    "Вкладки под лентой показывают очки команд, лидеров или их сумму; места считаются по выбранной "
    "вкладке. «Добавить результаты» переносит в игру ответы из копии той же игры, заполненной "
    "в другом месте (например, в Ravo Лидер Lite): пустые ответы берутся из копии, свои остаются.");
const QString ExtLeader = QStringLiteral("CGKL");
const QString ExtClassic = QStringLiteral("CGK");
const QString ExtJWizard = QStringLiteral("W3W");

const QList<TFileFilter> &OpenFilters()
{
    static const QList<TFileFilter> filters{
        {QStringLiteral("Все файлы (*.cgkl, *.cgk, *.w3w)"),
         {QStringLiteral("cgkl"), QStringLiteral("cgk"), QStringLiteral("w3w")}},
        {QStringLiteral("Игровые файлы \"Ravo Лидер\" (*.cgkl)"), {QStringLiteral("cgkl")}},
        {QStringLiteral("Игровые файлы \"Ravo\" [только команды!] (*.cgk)"), {QStringLiteral("cgk")}},
        {QStringLiteral("Файлы JWizard [только команды!] (*.w3w)"), {QStringLiteral("w3w")}},
    };
    return filters;
}

TFileRequest LeaderRequest(const QString &title, const QList<TFileFilter> &filters)
{
    TFileRequest request;
    request.title = title;
    request.filters = filters;
    request.defaultSuffix = QStringLiteral("cgkl");
    return request;
}

const QList<TFileFilter> &LeaderFilters()
{
    static const QList<TFileFilter> filters{{QStringLiteral("Игровые файлы \"Ravo Лидер\" (*.cgkl)"), {QStringLiteral("cgkl")}}};
    return filters;
}

TFileRequest LeaderFileRequest(const QString &title)
{
    return LeaderRequest(title, LeaderFilters());
}

QString Lines(const QString &first, const QString &second)
{
    return first + QLatin1Char('\n') + second;
}

} // namespace

TFormMain::TFormMain(TFormMainEnv env, const TLeaderProfile &profile)
    : TMainWindowFrame(env.prompter, profile.geometryFileName)
    , m_env(std::move(env))
    , m_profile(profile)
{
    setObjectName(QStringLiteral("FormMain"));
    m_actions = std::make_unique<TLeaderActions>(this);
    // Only the program's own commands are on its bars and take their keys.
    addActions(m_profile.Offered(*m_actions));
    m_ribbon = new TLeaderRibbon(*m_actions, m_profile.Offered(*m_actions), m_profile.ribbonCaption, this);
    m_groups_box = m_ribbon->GroupsBox;
    setMenuWidget(m_ribbon);
    BuildResultsArea();
    resize(m_profile.startSize);
    BuildStatusBar(PanelWidths, true);
    if (!m_env.fileChooser) {
        m_own_chooser = std::make_unique<RavoPlatform::TFileDialogChooser>();
        m_env.fileChooser = m_own_chooser.get();
    }
    ConnectHandlers();
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildResultsArea()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("TabModeArea"));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tab_mode = new QTabBar(area);
    m_tab_mode->setObjectName(QStringLiteral("TabMode"));
    m_tab_mode->setExpanding(false);
    m_tab_mode->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 100px; }"));
    m_table = new TLeaderGrid(area);
    m_table->setAutoFillBackground(true);
    layout->addWidget(m_tab_mode);
    layout->addWidget(m_table, 1);
    setCentralWidget(area);
}

void TFormMain::EnableGameCommands()
{
    EnableCommands(m_actions->GameCommands());
}

void TFormMain::ConnectHandlers()
{
    TLeaderActions &a = *m_actions;
    // The settings switches keep their checked state in the settings; all else waits for its window.
    for (const TBoundKey &bound : m_profile.boundKeys)
        m_commands.MarkBuilt(a.*bound.action);
    for (QAction *action : a.All())
        SetActionOn(action, action->isEnabled());
    BindCommand(a.ActNew, [this] { ActNewExecute(); });
    BindCommand(a.ActOpenFile, [this] { ActOpenFileExecute(); });
    BindCommand(a.ActMix, [this] { ActMixExecute(); });
    BindCommand(a.ActSaveFile, [this] { ActSaveFileExecute(); });
    BindCommand(a.ActSaveAsFile, [this] { ActSaveAsFileExecute(); });
    BindCommand(a.ActUndo, [this] { ActUndoExecute(); });
    BindCommand(a.ActRedo, [this] { ActRedoExecute(); });
    BindCommand(a.ActCount, [this] { ActCountExecute(); });
    BindCommand(a.ActRegister, [this] { ActRegisterExecute(); });
    BindCommand(a.ActFillData, [this] { ActFillDataExecute(); });
    BindCommand(a.ActOfficialOnly, [this] {
        m_data->SetOfficialOnly(m_actions->ActOfficialOnly->isChecked());
        CountResult();
        OutTable();
    });
    BindCommand(a.ActAbout, [this] { ActAboutExecute(); });
    BindCommand(a.ActHelp, [this] { ActHelpExecute(); });
    BindCommand(a.ActExit, [this] { close(); });
    BindCommand(a.ActResetSettWindows, [this] { ActResetSettWindowsExecute(); });
    BindCommand(a.ActResetTeamsBuffer, [this] { ActResetTeamsBufferExecute(); });
    BindLeaderOutputCommands(*this);
    const auto onSwitch = [this](QAction *action, std::function<void()> then) {
        connect(action, &QAction::triggered, this, [this, then] {
            StoreSwitches();
            then();
        });
    };
    for (QAction *action : a.ColumnSwitches())
        onSwitch(action, [this] { OutTable(); });
    onSwitch(a.ActSorting, [this] { OutTable(); });
    onSwitch(a.ActWideHilight, [this] {
        m_table->m_cur_cell = TFrozenGrid::NoCell;
        OutTable();
    });
    onSwitch(a.ActHiRating, [this] {
        CountResult();
        OutTable();
    });
    onSwitch(a.ActAutoCount, [this] {
        if (m_actions->ActAutoCount->isChecked()) {
            CountResult();
            OutTable();
        }
    });
    for (QAction *action : {a.ActFSUseCursor, a.ActFSMoveByPage, a.ActFSOutputCity, a.ActFSSeparateCity})
        onSwitch(action, [] {});
    connect(m_tab_mode, &QTabBar::currentChanged, this, [this] { TabModeChange(); });
    connect(m_ribbon->GroupsBox, &QComboBox::activated, this, &TFormMain::GroupsBoxChange);
    // Both open the result entry only while its command is enabled.
    connect(m_table, &TFrozenGrid::HeaderClicked, m_actions->ActFillData, &QAction::trigger);
    connect(m_table, &TFrozenGrid::CellDoubleClicked, m_actions->ActFillData, &QAction::trigger);
}

void TFormMain::BindCommand(QAction *action, std::function<void()> handler)
{
    if (m_profile.Offered(*m_actions).contains(action))
        TMainWindowFrame::BindCommand(action, std::move(handler));
}

void TFormMain::FormCreate()
{
    // Ids in the key/value lists of older files and of the suggestions stand under this key.
    SetIdKey(RavoConstants::kIdKey);
    m_panels[0]->setText(PanelProgramText);
    m_panels[2]->setText(PanelGameText);
    m_data = NewGame();
    TLeaderActions &a = *m_actions;
    CreateHistory({a.ActUndo, a.ActRedo, a.ActSaveFile, nullptr}, m_ribbon->UndoMenu);
    TTimeRecord now;
    GetNowTimeRecord(now);
    m_panels[3]->setText(TimeRecordToDateText(now));
    LoadSettings();
    RestoreWindowDimensions(this);
    m_panels[1]->setText(PanelVersionPrefix + GetFileVersion(m_env.programFile));
    SetCaption(GetAppName());
    OutTable();
}

std::unique_ptr<TFLGameData> TFormMain::NewGame()
{
    auto game = std::make_unique<TFLGameData>();
    game->SetGameName(DefaultGameName);
    game->SetGamePresenter(QString());
    return game;
}

void TFormMain::LoadSettings()
{
    OpenConfiguration(m_env.programFile, m_profile.programLevel, m_env.sysRoot, m_profile.settingsFileName);
    TakeProgramKeys(RavoKeys::SwitchKeys(m_profile.boundKeys, *m_actions), m_profile.defaultKeys);
    TakeStoredStyle(*m_ribbon);
    if (m_profile.suggestions)
        OpenSuggestions();
}

void TFormMain::FormShow()
{
    Timer->stop();
    if (m_env.showSplash)
        m_env.showSplash(this);
    // The program may have been closed while the splash was up.
    if (m_closed)
        return;
    if (m_profile.clock) {
        Timer->start();
        TimerTimer();
    }
    const QString fileName = m_profile.commandLine ? RavoCommandLine::FileToOpen(m_env.arguments) : QString();
    if (!fileName.isEmpty()) {
        if (QFileInfo(fileName).isFile())
            OpenFile(fileName);
        else
            OutMessage(Lines(FileMissingText, fileName), OpenTitle);
    }
    OutTable();
}

bool TFormMain::FormClose()
{
    if (!AskSaveQuestion())
        return false;
    Timer->stop();
    StoreWindowDimensions(this);
    SaveSettings();
    m_closed = true;
    return true;
}

bool TFormMain::AskSaveQuestion()
{
    const TSaveQuestion question{SaveQuestion, m_actions->ActSaveFile, &TUndoRedo::IsLastStepSaved};
    return AskSaveQuestions({&question, 1}, m_data->GetQTAll() > 0);
}

// ---------------------------------------------------------------------------------------------
// Services

void TFormMain::ShowHelpTopic(const QString &)
{
    ActHelpExecute();
}

std::unique_ptr<TFLGameData> TFormMain::GetDataCopy() const
{
    return TakeFLGameData(m_data->GetCopy());
}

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

void TFormMain::RecountWhenAuto()
{
    if (m_profile.fixedCounting || m_settings->GetBoolParameter(RavoKeys::AutoCount))
        CountResult();
}

void TFormMain::CountResult()
{
    m_data->CountResult(ShownMode(), m_profile.fixedCounting || m_settings->GetBoolParameter(RavoKeys::HiRating));
}

int TFormMain::ShownMode() const
{
    return ShownCountKind(*m_data, m_tab_mode->currentIndex());
}

// ---------------------------------------------------------------------------------------------
// The grid

TLeaderGridSettings TFormMain::ReadGridSettings()
{
    using namespace RavoKeys;
    const TKelSettings &k = *m_settings;
    TLeaderGridSettings s;
    s.ShowTeamNumber = k.GetBoolParameter(ShowTeamNumber);
    s.ShowTeamName = k.GetBoolParameter(ShowTeamName);
    s.ShowTown = k.GetBoolParameter(ShowTown);
    s.ShowCaptain = k.GetBoolParameter(ShowCaptain);
    s.ShowCoach = k.GetBoolParameter(ShowCoach);
    s.ShowPlace = k.GetBoolParameter(ShowPlace);
    s.ShowScore = k.GetBoolParameter(ShowScore);
    s.SortByPlaces = !m_profile.fixedCounting && k.GetBoolParameter(SortByPlaces);
    s.WideHilight = k.GetBoolParameter(WideHilight);
    s.PlaceMode = m_profile.fixedCounting ? 0 : quint8(k.GetIntParameter(PlaceMode));
    s.Mode = ShownMode();
    const bool nameShown = s.ShowTeamName;
    LeaderInfoColumns(s);
    if (s.ShowTeamName != nameShown) {
        m_actions->ActOutTeam->setChecked(true);
        m_settings->SetBoolParameter(ShowTeamName, true);
    }
    return s;
}

void TFormMain::OutTable()
{
    QComboBox *groups = m_ribbon->GroupsBox;
    const QSignalBlocker blocker(groups);
    groups->clear();
    if (m_data->GetThemeCount() == 0 && m_data->GetQT() == 0) {
        m_table->SetGridLayout(TLeaderGridLayout());
        m_tab_mode->hide();
        groups->setEnabled(false);
        return;
    }
    m_tab_mode->show();
    const int tabsWanted = m_data->IsLeaderOn() ? 3 : 1;
    if (m_tab_mode->count() != tabsWanted) {
        const QSignalBlocker tabBlocker(m_tab_mode);
        while (m_tab_mode->count() > 0)
            m_tab_mode->removeTab(0);
        for (int tab = 0; tab < tabsWanted; ++tab)
            m_tab_mode->addTab(TabCaptions[tab]);
        m_tab_mode->setCurrentIndex(0);
    }
    if (m_data->GetQT() == 0)
        m_data->SetCurGroup(0);
    m_table->SetGridLayout(TLeaderGridLayout(*m_data, ReadGridSettings()));
    ShowGameCaption();
    groups->addItem(AllTeamsItem);
    for (quint16 g = 0; g < m_data->GetGroupsCount(); ++g)
        groups->addItem(m_data->GetGroup(g)->GetName());
    groups->setCurrentIndex(m_data->GetCurGroup());
    groups->setEnabled(m_data->GetGroupsCount() >= 2);
}

void TFormMain::TabModeChange()
{
    CountResult();
    OutTable();
}

void TFormMain::ShowGroupRefused(const QString &groupName)
{
    OutMessage(EmptyGroupText.arg(groupName), EmptyGroupCaption);
}

void TFormMain::GroupsBoxChange(int index)
{
    if (GroupHoldsNoTeam(*m_data, quint16(std::max(0, index)))) {
        const QString name = m_ribbon->GroupsBox->itemText(index);
        m_ribbon->GroupsBox->setCurrentIndex(m_data->GetCurGroup());
        ShowGroupRefused(name);
        return;
    }
    m_data->SetCurGroup(quint16(std::max(0, index)));
    RecountWhenAuto();
    OutTable();
}

// ---------------------------------------------------------------------------------------------
// File commands

void TFormMain::ActNewExecute()
{
    if (m_data->GetQT() == 0) {
        m_actions->ActRegister->trigger();
        return;
    }
    if (!AskSaveQuestion())
        return;
    SaveFileName.clear();
    SetGame(NewGame());
    m_undo_redo->ClearData();
    for (QAction *action : m_actions->GameCommands())
        SetActionOn(action, action == m_actions->ActSaveAsFile);
    SetCaption(GetAppName());
    OutTable();
    m_actions->ActRegister->trigger();
}

void TFormMain::ActOpenFileExecute()
{
    if (!AskSaveQuestion())
        return;
    const QList<TFileFilter> &filters = m_profile.teamsOfOtherFiles ? OpenFilters() : LeaderFilters();
    if (const auto choice = m_env.fileChooser->ChooseOpenFile(this, LeaderRequest(OpenTitle, filters)))
        OpenFile(choice->fileName);
}

bool TFormMain::OpenFile(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == ExtLeader) {
        auto game = std::make_unique<TFLGameData>();
        if (!game->OpenFile(fileName)) {
            OutMessage(Lines(FileUnreadableText, fileName), OpenTitle);
            return false;
        }
        StartOpenedGame(std::move(game), fileName);
        return true;
    }
    if (!m_profile.teamsOfOtherFiles) {
        OutMessage(Lines(OnlyLeaderFilesText, fileName), OpenTitle);
        return false;
    }
    auto classic = std::make_unique<TWWWGameData>();
    const bool read = extension == ExtClassic   ? classic->OpenFile(fileName)
                      : extension == ExtJWizard ? classic->ImportFileW3W(fileName)
                                                : false;
    if (!read) {
        OutMessage(Lines(FileUnreadableText, fileName), OpenTitle);
        return false;
    }
    auto game = std::make_unique<TFLGameData>();
    if (!game->CopyTeamsData(classic.get())) {
        OutMessage(Lines(TeamsNotTakenText, fileName), OpenTitle);
        return false;
    }
    StartOpenedGame(std::move(game), QString());
    return true;
}

void TFormMain::StartOpenedGame(std::unique_ptr<TFLGameData> game, const QString &fileName)
{
    SetGame(std::move(game));
    m_undo_redo->ClearData();
    // Only a leader game file is one a plain save may write back to.
    PushStep(*m_data, OpenCaption, !fileName.isEmpty(), false);
    SaveFileName = fileName;
    EnableGameCommands();
    CountResult();
    OutTable();
}

void TFormMain::ActMixExecute()
{
    const auto choice = m_env.fileChooser->ChooseOpenFile(this, LeaderFileRequest(OpenTitle));
    if (!choice)
        return;
    TFLGameData other;
    if (!other.OpenFile(choice->fileName)) {
        OutMessage(Lines(FileUnreadableText, choice->fileName), MixCaption);
        return;
    }
    const QString question = MergeNamesQuestion(*m_data, other);
    if (!question.isEmpty() && OutDialog(question, MixCaption, RavoPlatform::ButtonsYesNo) != RavoPlatform::AnswerYes)
        return;
    std::unique_ptr<TFLGameData> merged = GetDataCopy();
    const std::optional<TFLMergeCounts> counts = merged->AddData(&other);
    if (!counts) {
        OutMessage(MergeCountsRefusal(*m_data, other), MixCaption);
        return;
    }
    ChangeData(merged.get(), MixCaption, false, false);
    CountResult();
    OutTable();
    OutMessage(MixDoneText.arg(counts->taken).arg(counts->kept), MixCaption);
}

void TFormMain::ActSaveFileExecute()
{
    if (m_data->GetQTAll() == 0 && m_data->GetThemeCount() == 0)
        return;
    if (SaveFileName.isEmpty()) {
        ActSaveAsFileExecute();
        return;
    }
    if (!Write(SaveFileName))
        return;
    if (m_profile.suggestions)
        SaveDataInBuffer(*m_data);
    m_undo_redo->StepSaved();
}

void TFormMain::ActSaveAsFileExecute()
{
    const auto choice = m_env.fileChooser->ChooseSaveFile(this, LeaderFileRequest(SaveTitle));
    if (!choice || !Write(choice->fileName))
        return;
    m_undo_redo->StepSaved();
    SaveFileName = choice->fileName;
    ShowGameCaption();
}

bool TFormMain::Write(const QString &fileName)
{
    QString reason;
    if (m_data->SaveFile(fileName, &reason))
        return true;
    OutMessage(Lines(WriteFailedText, fileName) + ReasonLine(reason), SaveTitle);
    return false;
}

TGameData &TFormMain::TakeHistoryStep(std::unique_ptr<TGameData> step)
{
    SetGame(TakeFLGameData(std::move(step)));
    return *m_data;
}

void TFormMain::SetGame(std::unique_ptr<TFLGameData> game)
{
    m_data = std::move(game);
    // The tick is the window's rule for whatever game it shows; a step or a file keeps the filter
    // of its own time.
    m_data->SetOfficialOnly(m_actions->ActOfficialOnly->isChecked());
}

void TFormMain::ShowGroupGone(const QString &groupName)
{
    ShowGroupRefused(groupName);
}

void TFormMain::ActRegisterExecute()
{
    TFormRegTeams dialog(this, *this);
    dialog.exec();
    if (!dialog.ResultIsOK)
        return;
    if (GroupHoldsNoTeam(*m_data, m_data->GetCurGroup()))
        m_data->SetCurGroup(0);
    RecountWhenAuto();
    OutTable();
    EnableGameCommands();
}

void TFormMain::ActFillDataExecute()
{
    const TLeaderGridLayout &layout = m_table->GridLayout();
    const int row = m_table->m_cur_cell.y();
    const int viewTeam = row >= layout.FixedRows() ? layout.TeamOfRow(row) : -1;
    const TTeamData *team = m_data->GetTeamData(quint16(std::max(0, viewTeam)));
    int position = -1;
    for (quint16 i = 0; team && i < m_data->GetQTAll(); ++i)
        if (m_data->GetTeamDataAll(i) == team)
            position = i;
    if (RunFormData(*this, this, *m_data, position, m_tab_mode->currentIndex() == kCountLeaders)) {
        CountResult();
        OutTable();
    }
}

void TFormMain::ActCountExecute()
{
    if (m_data->GetQT() == 0)
        return;
    CountResult();
    OutTable();
}

// ---------------------------------------------------------------------------------------------
// Frame

QString TFormMain::GetAppName() const
{
    return m_profile.appName;
}

void TFormMain::ShowGameCaption()
{
    SetCaption(MainWindowParts::GameCaption(GetAppName(), m_data->GetCurGameName(), SaveFileName));
}

void TFormMain::SetCaption(const QString &text)
{
    setWindowTitle(text);
    m_ribbon->SetCaption(text);
}

void TFormMain::ApplyStyle(int style_index)
{
    PaintWithStyle(style_index, *m_table);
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
