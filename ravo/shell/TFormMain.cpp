#include "TFormMain.h"

#include "CommandLine.h"
#include "FileVersion.h"
#include "HelpPages.h"
#include "MessagePrompter.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "StyleTable.h"
#include "TAboutForm.h"
#include "TMainActions.h"
#include "TRibbon.h"
#include "TimeUnit.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

namespace {

const QString AppName = QStringLiteral("Ravo");
const QString HelpMainTopic = QStringLiteral("main.html");
const QString HelpContentsTopic = QStringLiteral("contents.html");
const QString HelpPagePrefix = QStringLiteral("page");
const QString HelpPageSuffix = QStringLiteral(".html");

const QString PanelProgramText = QStringLiteral("Ravo: подсчет результатов");
const QString PanelVersionPrefix = QStringLiteral("Версия: ");
const QString PanelOnlineText = QStringLiteral("Ravo Онлайн");
const int PanelWidths[] = {220, 120, 200, 180, 180};
constexpr int PanelCount = 6;

const QString MessageCaption = QStringLiteral("Ravo");
const QString DefaultGameName = QStringLiteral("Новая игра");

} // namespace

TFormMain::TFormMain(TFormMainEnv env)
    : m_env(std::move(env))
    , m_styler_index(RavoPlatform::DefaultStyleIndex)
{
    setObjectName(QStringLiteral("FormMain"));
    m_automated = RavoCommandLine::IsRunAutomated(m_env.arguments);
    m_actions = std::make_unique<TMainActions>(this);
    addActions(m_actions->All());
    m_ribbon = new TRibbon(*m_actions, this);
    setMenuWidget(m_ribbon);
    m_results_area = new QWidget(this);
    m_results_area->setObjectName(QStringLiteral("TableGr"));
    m_results_area->setAutoFillBackground(true);
    setCentralWidget(m_results_area);
    resize(998, 602);
    BuildStatusBar();
    ConnectHandlers();
    FormCreate();
}

TFormMain::~TFormMain() = default;

void TFormMain::BuildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StBar"));
    for (int panel = 0; panel < PanelCount; ++panel) {
        auto *label = new QLabel(bar);
        if (panel < PanelCount - 1) {
            label->setFixedWidth(PanelWidths[panel]);
            bar->addWidget(label);
        } else {
            bar->addWidget(label, 1);
        }
        m_panels.append(label);
    }
    Timer = new QTimer(this);
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, &TFormMain::TimerTimer);
}

template <typename Handler>
void TFormMain::Handle(QAction *action, Handler handler)
{
    connect(action, &QAction::triggered, this, handler);
    m_built.insert(action);
}

void TFormMain::SetActionOn(QAction *action, bool on)
{
    action->setEnabled(on && m_built.count(action) != 0);
}

void TFormMain::EnableGameCommands()
{
    for (QAction *action : m_actions->GameCommands())
        SetActionOn(action, true);
}

void TFormMain::ConnectHandlers()
{
    TMainActions &a = *m_actions;
    Handle(a.ActExit, &TFormMain::ActExitExecute);
    Handle(a.ActAbout, &TFormMain::ActAboutExecute);
    Handle(a.ActHelp, &TFormMain::ActHelpExecute);
    Handle(a.ActResetSettWindows, &TFormMain::ActResetSettWindowsExecute);
    Handle(a.ActResetTeamsBuffer, &TFormMain::ActResetTeamsBufferExecute);
    // The settings switches keep their checked state in the settings; all else waits for its window.
    for (const RavoKeys::TBoundKey &bound : RavoKeys::BoundKeys())
        m_built.insert(a.*bound.action);
    for (QAction *action : a.All())
        SetActionOn(action, action->isEnabled());
    connect(m_ribbon->AppMenuHelp, &QAction::triggered, this, &TFormMain::AdvPreviewMenuButtons0Click);
    connect(m_ribbon, &TRibbon::HelpClicked, this, &TFormMain::AdvToolBarPagerHelpClick);
    connect(m_ribbon->StyleMenu(), &QMenu::triggered, this, [this](QAction *item) {
        if (m_ribbon->StyleItems().contains(item))
            OnMenuClick(item);
    });
}

void TFormMain::FormCreate()
{
    m_panels[0]->setText(PanelProgramText);
    m_panels[2]->setText(PanelOnlineText);
    PathMain = QFileInfo(m_env.programFile).absolutePath() + QLatin1Char('/');
    DontReact = false;
    m_data = std::make_unique<TWWWGameData>();
    SetActionOn(m_actions->ActSaveFile, false);
    TTimeRecord now;
    GetNowTimeRecord(now);
    m_panels[3]->setText(TimeRecordToDateText(now));
    m_data->SetGameName(DefaultGameName);
    ApplyStyle(RavoPlatform::DefaultStyleIndex);
    m_panels[1]->setText(PanelVersionPrefix + GetFileVersion(m_env.programFile));
    SetCaption(GetAppName());
}

void TFormMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shown_once || event->spontaneous())
        return;
    m_shown_once = true;
    // Let the window appear before the splash takes the focus.
    QTimer::singleShot(0, this, &TFormMain::FormShow);
}

void TFormMain::FormShow()
{
    Timer->stop();
    if (!m_automated && m_env.showSplash)
        m_env.showSplash(this);
    Timer->start();
    TimerTimer();
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

bool TFormMain::FormClose()
{
    if (!AskSaveQuestions())
        return false;
    Timer->stop();
    return true;
}

bool TFormMain::AskSaveQuestions()
{
    return true;
}

QString TFormMain::GetAppName()
{
    return AppName;
}

void TFormMain::SetCaption(const QString &text)
{
    setWindowTitle(text);
    QApplication::setApplicationDisplayName(text);
    m_ribbon->SetCaption(text);
}

QString TFormMain::PanelText(int panel) const
{
    return m_panels.value(panel) ? m_panels.value(panel)->text() : QString();
}

void TFormMain::OutMessage(const QString &MessageText, const QString &TopicText)
{
    m_env.prompter->Message(this, MessageText, TopicText);
}

int TFormMain::OutDialog(const QString &MessageText, const QString &TopicText, int Buttons)
{
    return m_env.prompter->Dialog(this, MessageText, TopicText, Buttons);
}

void TFormMain::StoreWindowDimensions(QWidget *)
{
}

void TFormMain::RestoreWindowDimensions(QWidget *)
{
}

QString TFormMain::GetFileVersion(const QString &FName) const
{
    return RavoPlatform::GetFileVersion(FName);
}

int TFormMain::StyleIndex() const
{
    return m_styler_index;
}

void TFormMain::ApplyStyle(int style_index)
{
    if (RavoPlatform::IsStyleIndex(style_index))
        m_styler_index = style_index;
    const RavoPlatform::TRavoStyle &style = RavoPlatform::GetStyle(m_styler_index);
    setStyleSheet(RavoPlatform::StyleSheetFor(style));
    m_grid_color = style.dockEnd;
    m_grid_fixed_color = style.dockStart;
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, style.dockEnd);
    setPalette(windowPalette);
    QPalette gridPalette = m_results_area->palette();
    gridPalette.setColor(QPalette::Window, m_grid_color);
    m_results_area->setPalette(gridPalette);
    m_ribbon->AppMenu()->hide();
    update();
}

void TFormMain::OnMenuClick(QAction *item)
{
    ApplyStyle(item->data().toInt());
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
    RavoPlatform::ShowHelpTopic(RavoPlatform::HelpFolder(PathMain), topic, *m_env.urlOpener);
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

void TFormMain::ActResetSettWindowsExecute()
{
}

void TFormMain::ActResetTeamsBufferExecute()
{
}

void TFormMain::TimerTimer()
{
    TTimeRecord now;
    GetNowTimeRecord(now);
    m_panels[4]->setText(TimeRecordToTimeText(now));
}
