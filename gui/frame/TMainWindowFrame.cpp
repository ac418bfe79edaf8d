/*
 * The main window that the Ravo programs build on. It owns the dialog services, the command
 * binder, the status panels and clock, the settings switches, the style, the undo controls, the
 * save questions, the stop handling and the leftover games. OpenConfiguration must come first,
 * since settings, geometry, suggestions and recovery files all hang on PathConfig. BuildStatusBar
 * must come before FillPanels, RunFirstShow and the clock, and CreateHistory before undo, save
 * questions or leftovers. A close goes through closeEvent, which is guarded against re-entry. A
 * stop goes through CloseOnStop, which waits for any dialog holding work, or through
 * CloseUnattended, which puts every modal away and writes an unsaved game to a recovery file.
 */
#include "gui/frame/TMainWindowFrame.h"

#include "core/document/TGameDocument.h"
#include "core/document/TUndoRedo.h"
#include "core/formats/FileWriter.h"
#include "core/formats/RegularFile.h"
#include "core/model/RavoBaseUnit.h"
#include "core/settings/TKelSettings.h"
#include "core/settings/TSuggestRavoData.h"
#include "core/text/TimeUnit.h"
#include "core/xml/K_XMLParser.h"
#include "gui/frame/GameFileTexts.h"
#include "gui/frame/LeftoverGames.h"
#include "gui/frame/MainWindowParts.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/frame/StyleColours.h"
#include "gui/frame/TAboutForm.h"
#include "gui/frame/TQActionCheck.h"
#include "gui/frame/TRibbonFrame.h"
#include "gui/frame/WindowGeometry.h"
#include "gui/grid/TFrozenGrid.h"
#include "platform/ConfigFolder.h"
#include "platform/FileVersion.h"
#include "platform/MessagePrompter.h"
#include "platform/RangeErrorText.h"
#include "platform/StyleTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <utility>

namespace {

using GameFileTexts::OpenCaption;
using GameFileTexts::SaveCaption;

// Panels 0 to 3 are filled by FillPanels and panel 4 holds the clock, so BuildStatusBar needs at
// least five widths.
const int ClockPanel = 4;

const QString SettingsNotSavedText = QStringLiteral("Не удалось сохранить настройки в папку:");
const QString SettingsCaption = QStringLiteral("Настройки");
const QString WindowsResetText = QStringLiteral("Настройки окон сброшены: окна откроются с размерами по умолчанию.");
const QString TeamsBufferQuestion = QStringLiteral(
    "Удалить все запомненные команды (названия, города, капитанов, тренеров, ID)?\n"
    "Подсказки при регистрации команд начнутся заново.");
const QString TeamsBufferCaption = QStringLiteral("Очистка буфера команд");
const QString TeamsBufferClearedText = QStringLiteral("Буфер команд очищен.");
const QString FileSaveQuestionText = QStringLiteral("Игра не сохранена в файл. Сохранить ее?");
const QString SaveQuestionCancelLine = QStringLiteral("«Отмена» — вернуться к игре.");
const QString GroupGoneText = QStringLiteral("В группе \"%1\" этого состояния игры нет ни одной команды.\n"
                                             "Показаны все команды.");
const QString GroupGoneCaption = QStringLiteral("Группа");
const QString VersionPrefix = QStringLiteral("Версия: ");
const QString FileMissingText = QStringLiteral("Файл не существует:");
const QString StopNoticeCaption = QStringLiteral("Завершение работы");
const QString StopNoticeText = QStringLiteral("Программу попросили закрыться.\n"
                                              "Закончите работу в этом окне («ОК» или «Отмена»): "
                                              "после этого программа закроется.");
const QString LeftoverCaption = QStringLiteral("Несохраненная игра");
const QString LeftoverQuestion = QStringLiteral(
    "После прошлого завершения осталась несохраненная игра (%1, %2). Открыть ее?");
const QString DeleteLeftoverQuestion = QStringLiteral("Удалить несохраненную игру (%1, %2)?\n"
                                                      "«Нет» — оставить ее до следующего запуска программы.");
const QString UnreadableLeftoverText = QStringLiteral("После прошлого завершения остался файл несохраненной игры, "
                                                      "но прочитать его не удалось:\n%1%2\n\nУдалить этот файл?");
const QString DeleteFailedText = QStringLiteral("Не удалось удалить файл:");
const QString UnnamedGame = QStringLiteral("без названия");

// Runs done once no modal window is left: looked at now and whenever a window is hidden, from the
// event loop, so that a dialog the caller opens right after another is seen first.
class TModalsEndWatch : public QObject
{
public:
    // Takes a look once right away, through the event loop, and another each time any top-level
    // window is hidden.
    TModalsEndWatch(QObject *parent, std::function<void()> done)
        : QObject(parent)
        , m_done(std::move(done))
    {
        qApp->installEventFilter(this);
        LookLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the hiding of top-level windows matters, since only those can be modal dialogs.
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            LookLater();
        // Returning false lets every event go on to its receiver.
        return false;
    }

private:
    void LookLater()
    {
        // The zero timer runs the look after the hidden dialog's own loop has returned, so a
        // dialog opened right after it is already the active modal.
        QTimer::singleShot(0, this, [this] { Look(); });
    }
    void Look()
    {
        // Once done has run, m_done is empty, so looks still queued do nothing.
        if (!m_done || QApplication::activeModalWidget() != nullptr)
            return;
        qApp->removeEventFilter(this);
        // Clearing m_done before the call keeps a hide during done from running it a second time.
        const std::function<void()> done = std::exchange(m_done, nullptr);
        // Not before the loop that runs this is back: done may run a loop of its own.
        deleteLater();
        done();
    }

    std::function<void()> m_done;
};

// A message box asks or tells, and the About window only shows: none holds typed work.
bool HoldsNoWork(const QWidget &window)
{
    // Only message boxes and the About window count as holding no work; every other modal window
    // does.
    return qobject_cast<const QMessageBox *>(&window) != nullptr
           || qobject_cast<const TAboutForm *>(&window) != nullptr;
}

// A dialog that may hold typed work is open, under a box or not.
bool DialogWithWorkOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        // Windows that are hidden or not modal are ignored, so a modeless tool window never delays
        // a stop.
        return window->isVisible() && window->isModal() && !HoldsNoWork(*window);
    });
}

// The window and its owner come out of the task bar and to the front.
void BringToFront(QWidget &window, QWidget &owner)
{
    // The owner is restored first so that the dialog, restored after it, does not end up behind
    // it.
    for (QWidget *shown : {&owner, &window}) {
        if (shown->isMinimized())
            shown->showNormal();
    }
    window.raise();
    window.activateWindow();
}

// Removes the file; false, with the system's reason, when it is still there.
bool RemoveFile(const QString &fileName, QString *reason)
{
    // A file that is already gone counts as removed. Errno is read straight after unlink, before
    // anything can change it.
    if (::unlink(QFile::encodeName(fileName).constData()) == 0 || errno == ENOENT)
        return true;
    *reason = FileErrorReason(errno);
    return false;
}

} // namespace

TMainWindowFrame::TMainWindowFrame(RavoPlatform::IMessagePrompter *prompter, QString geometryFileName,
                                   QString appName)
    : m_dialogs(std::make_unique<TDialogServices>(*this, prompter))
    , m_geometry_file_name(std::move(geometryFileName))
    , m_app_name(std::move(appName))
{
    // Every bound command that ends in a range error is told to the user over the main window,
    // with the program's name as the caption.
    m_commands.SetErrorReport([this](const RangeError &error) {
        m_dialogs->OutMessage(RavoPlatform::OperationEndedText(error), m_app_name);
    });
}

TMainWindowFrame::~TMainWindowFrame() = default;

void TMainWindowFrame::SaveDataInBuffer(const TGameData &data)
{
    MainWindowParts::FeedSuggestions(*SuggestData, data);
}

void TMainWindowFrame::SetActionOn(QAction *action, bool on)
{
    m_commands.SetActionOn(action, on);
}

void TMainWindowFrame::BindCommand(QAction *action, std::function<void()> handler)
{
    // This window is the context, so the connection ends with it.
    m_commands.Bind(this, action, std::move(handler));
}

void TMainWindowFrame::OfferOnly(const QList<QAction *> &offered)
{
    m_commands.OfferOnly(offered);
}

void TMainWindowFrame::PrepareCommands(const QList<QAction *> &all, const QList<QAction *> &switches)
{
    // Switches have no handler of their own, so they are marked built to let them be enabled.
    for (const QAction *action : switches)
        m_commands.MarkBuilt(action);
    // Each action's current enabled state is recorded as the wanted one. Actions with no handler
    // are disabled here until they are bound.
    for (QAction *action : all)
        SetActionOn(action, action->isEnabled());
}

void TMainWindowFrame::BindFrameCommands(const TFrameActions &actions)
{
    BindCommand(actions.undo, [this] { ActUndoExecute(); });
    BindCommand(actions.redo, [this] { ActRedoExecute(); });
    BindCommand(actions.resetWindows, [this] { ActResetSettWindowsExecute(); });
    BindCommand(actions.resetTeamsBuffer, [this] { ActResetTeamsBufferExecute(); });
}

QString TMainWindowFrame::PanelText(int panel) const
{
    // value() gives null for a panel that does not exist, which yields empty text.
    return m_panels.value(panel) ? m_panels.value(panel)->text() : QString();
}

void TMainWindowFrame::InstallRibbon(TRibbonFrame *ribbon)
{
    m_ribbon_frame = ribbon;
    setMenuWidget(ribbon);
}

void TMainWindowFrame::SetCaption(const QString &text)
{
    // Not the application's display name as well: the desktop appends that to every window's
    // title, the dialogs' included.
    setWindowTitle(text);
    if (m_ribbon_frame)
        m_ribbon_frame->SetCaption(text);
}

void TMainWindowFrame::ShowCaption(const QString &gameName, const QString &fileName)
{
    SetCaption(MainWindowParts::GameCaption(m_app_name, gameName, fileName));
}

void TMainWindowFrame::ShowProgramCaption()
{
    SetCaption(m_app_name);
}

void TMainWindowFrame::FillPanels(const QString &programText, const QString &programFile, const QString &thirdText)
{
    // The panels are indexed without a check, so BuildStatusBar must have made them.
    m_panels[0]->setText(programText);
    m_panels[1]->setText(VersionPrefix + m_dialogs->GetFileVersion(programFile));
    m_panels[2]->setText(thirdText);
    TTimeRecord now;
    GetNowTimeRecord(now);
    m_panels[3]->setText(TimeRecordToDateText(now));
}

void TMainWindowFrame::RunFirstShow(const TFirstShow &show)
{
    // The clock is stopped while the splash is up and restarted below only when the show asks for
    // it.
    Timer->stop();
    if (show.splash)
        show.splash(this);
    // The program may have been closed while the splash was up.
    if (m_closed)
        return;
    if (show.clock) {
        Timer->start();
        // Ticking once at once fills the clock panel without waiting 500 ms.
        TimerTimer();
    }
    // Whatever is there, or cannot be reached, goes to the reader, which says why it is no game
    // it can open.
    if (!show.file.isEmpty()) {
        if (NoSuchFile(show.file))
            m_dialogs->OutMessage(FileMissingText + QLatin1Char('\n') + show.file, OpenCaption);
        else
            show.open(show.file);
    }
    // The table is put out whether or not a file was opened.
    OutTable();
    // After the game the user asked for: that one lies safe in its file, and a leftover takes its
    // place only at the user's word.
    if (show.offerLeftovers)
        OfferLeftovers();
}

// m_closed is set last. After that, closeEvent accepts without asking, RunFirstShow stops after
// its splash, and the leftover offers stop.
void TMainWindowFrame::CloseDown(bool storeGeometry)
{
    Timer->stop();
    if (storeGeometry)
        m_dialogs->StoreWindowDimensions(this);
    SaveSettings();
    m_closed = true;
}

void TMainWindowFrame::TimerTimer()
{
    TTimeRecord now;
    GetNowTimeRecord(now);
    // Uses the Timer and the panels made by BuildStatusBar.
    m_panels[ClockPanel]->setText(TimeRecordToTimeText(now));
}

void TMainWindowFrame::BuildStatusBar(std::span<const int> widths, bool centred)
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StBar"));
    m_panels = MainWindowParts::AddStatusPanels(*bar, widths, centred);
    // The timer is created but not started; RunFirstShow starts it when the show asks for a clock.
    Timer = new QTimer(this);
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, &TMainWindowFrame::TimerTimer);
}

void TMainWindowFrame::EnableCommands(const QList<QAction *> &commands)
{
    for (QAction *action : commands)
        SetActionOn(action, true);
}

void TMainWindowFrame::OpenConfiguration(const QString &programFile, const QString &programLevel,
                                         const QString &sysRoot, const QString &settingsFileName)
{
    // PathMain keeps a trailing slash so that file names can be appended to it.
    PathMain = QFileInfo(programFile).absolutePath() + QLatin1Char('/');
    PathConfig = RavoPlatform::GetConfigFolder(programFile, programLevel, sysRoot);
    // The steps below depend on PathConfig, which is why the config folder is resolved before
    // them.
    SetKeptCopiesFolder(PathConfig);
    m_dialogs->LoadWindowGeometry(GeometryFileName());
    m_dialogs->Settings().SetFileName(PathConfig + settingsFileName);
    m_dialogs->Settings().ReadParametersList();
}

void TMainWindowFrame::TakeProgramKeys(std::vector<RavoKeys::TSwitchKey> switches,
                                       const std::vector<RavoKeys::TDefaultKey> &defaults)
{
    // Switch keys and the other defaults are merged into one list, so any key missing from the
    // settings file gets its default.
    std::vector<RavoKeys::TDefaultKey> keys;
    for (const RavoKeys::TSwitchKey &bound : switches)
        keys.push_back({bound.key, bound.defaultValue});
    keys.insert(keys.end(), defaults.begin(), defaults.end());
    RavoKeys::AddMissingKeys(m_dialogs->Settings(), keys);
    m_switches = std::move(switches);
    for (const RavoKeys::TSwitchKey &bound : m_switches) {
        // m_checks grows in step with m_switches, so index i of each refers to the same switch;
        // StoreSwitches relies on that.
        m_checks.push_back(std::make_unique<TQActionCheck>(bound.action));
        m_dialogs->Settings().AssignActionCheck(bound.key, m_checks.back().get(), bound.defaultValue);
    }
}

void TMainWindowFrame::StoreSwitches()
{
    // Bounded by both sizes, so a switch without a check object is skipped.
    for (size_t i = 0; i < m_switches.size() && i < m_checks.size(); ++i)
        m_dialogs->Settings().SetBoolParameter(m_switches[i].key, m_checks[i]->GetChecked());
}

void TMainWindowFrame::OnSwitch(QAction *action, std::function<void()> then)
{
    // Every switch is stored before the caller's follow-up runs, so that code reads the settings
    // as they now stand.
    connect(action, &QAction::triggered, this, [this, then = std::move(then)] {
        StoreSwitches();
        then();
    });
}

void TMainWindowFrame::TakeStoredStyle(TRibbonFrame &ribbon)
{
    const int styleIndex = m_dialogs->Settings().GetIntParameter(RavoKeys::StyleIndex);
    ApplyStyle(styleIndex);
    for (QAction *item : ribbon.StyleItems()) {
        // The first item whose data equals the stored index is checked; if none matches, no item
        // is checked.
        if (item->data().toInt() == styleIndex) {
            item->setChecked(true);
            break;
        }
    }
    connect(ribbon.StyleMenu(), &QMenu::triggered, this, [this, &ribbon](QAction *item) {
        // The style menu may hold other items; only style items change the style.
        if (!ribbon.StyleItems().contains(item))
            return;
        m_dialogs->Settings().SetIntParameter(RavoKeys::StyleIndex, item->data().toInt());
        // The index is read back from the settings, so the style applied is the value the settings
        // keep.
        ApplyStyle(m_dialogs->Settings().GetIntParameter(RavoKeys::StyleIndex));
    });
}

const RavoPlatform::TRavoStyle &TMainWindowFrame::PaintWithStyle(int style_index, TFrozenGrid &grid)
{
    // An index that is not a style keeps the one shown before, which at start is the default set
    // by the dialog services.
    if (RavoPlatform::IsStyleIndex(style_index))
        m_dialogs->SetStyleIndex(style_index);
    const int shown = m_dialogs->StyleIndex();
    const RavoPlatform::TRavoStyle &style = RavoPlatform::GetStyle(shown);
    setStyleSheet(RavoPlatform::StyleSheetFor(style));
    QPalette windowPalette = palette();
    // The window colour and the grid's window colour both come from the style's dockEnd, so the
    // dialogs that take the main window's colours match the grid.
    windowPalette.setColor(QPalette::Window, style.dockEnd);
    windowPalette.setColor(QPalette::WindowText, RavoPlatform::WindowText(style));
    setPalette(windowPalette);
    QPalette gridPalette = grid.palette();
    gridPalette.setColor(QPalette::Window, style.dockEnd);
    grid.setPalette(gridPalette);
    // The grid gets both the style index shown and that style's gradient.
    grid.SetStyler(shown, StyleGradient(shown));
    return style;
}

void TMainWindowFrame::RefitRibbon(TRibbonFrame &ribbon)
{
    ribbon.FitPagesHeight();
    ribbon.AppMenu()->hide();
    update();
}

void TMainWindowFrame::OpenSuggestions()
{
    // Needs PathConfig, so it must come after OpenConfiguration. SaveDataInBuffer dereferences
    // SuggestData, so it needs this call.
    SuggestData = std::make_unique<TSuggestRavoData>(PathConfig + RavoKeys::SuggestFileName);
}

void TMainWindowFrame::SaveSettings()
{
    // Both writes are attempted even when the first fails, and a single message covers either
    // failure. WindowGeometry() is dereferenced, so LoadWindowGeometry must have run.
    const bool settingsSaved = m_dialogs->Settings().WriteParametersList();
    const bool geometrySaved = m_dialogs->WindowGeometry()->save_to_file(GeometryFileName(), true);
    // The suggestions are released here; after SaveSettings, SaveDataInBuffer needs
    // OpenSuggestions again.
    SuggestData.reset();
    if (!settingsSaved || !geometrySaved)
        m_dialogs->OutMessage(SettingsNotSavedText + QLatin1Char('\n') + PathConfig, SettingsCaption);
}

QString TMainWindowFrame::GeometryFileName() const
{
    return PathConfig + m_geometry_file_name;
}

void TMainWindowFrame::ActResetSettWindowsExecute()
{
    MainWindowParts::ForgetGeometry(*m_dialogs->WindowGeometry(), GeometryFileName());
    m_dialogs->OutMessage(WindowsResetText, SettingsCaption);
}

void TMainWindowFrame::ActResetTeamsBufferExecute()
{
    // Only a Yes clears anything; No or a closed box leaves the buffer as it is.
    if (m_dialogs->OutDialog(TeamsBufferQuestion, TeamsBufferCaption, RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes)
        return;
    // When suggestions were never opened there is nothing to clear.
    if (SuggestData)
        MainWindowParts::ClearSuggestions(*SuggestData, PathConfig + RavoKeys::SuggestFileName);
    m_dialogs->OutMessage(TeamsBufferClearedText, SettingsCaption);
}

void TMainWindowFrame::CreateHistory(const TUndoMenuControls::TActions &actions, QMenu *undoMenu,
                                     TGameDocument &document)
{
    m_document = &document;
    // The undo controls may pass a null action for a command a program lacks, and such calls are
    // ignored.
    m_undo_controls = std::make_unique<TUndoMenuControls>(actions, undoMenu, [this](QAction *action, bool on) {
        if (action)
            SetActionOn(action, on);
    });
    m_history = &document.History();
    // The document gets the controls before the controls get the history, the order the calls are
    // made in here.
    document.SetHistoryControls(m_undo_controls.get());
    m_undo_controls->SetHistory(m_history);
    // Save starts off and stays off until something turns it on.
    SetActionOn(actions.save, false);
    connect(&document, &TGameDocument::GroupGone, this, &TMainWindowFrame::ShowGroupGone);
    // Every change of the document checks whether the game opened from a leftover is now saved to
    // its file.
    connect(&document, &TGameDocument::Changed, this, &TMainWindowFrame::ForgetSavedLeftover);
}

void TMainWindowFrame::CloseGameCommandsForNewGame(const QList<QAction *> &gameCommands, QAction *saveAs)
{
    // Only Save As stays on for a new game; every other game command is turned off.
    for (QAction *action : gameCommands)
        SetActionOn(action, action == saveAs);
}

void TMainWindowFrame::ActUndoExecute()
{
    // m_document is set by CreateHistory, which must have run.
    m_document->Undo();
}

void TMainWindowFrame::ActRedoExecute()
{
    m_document->Redo();
}

void TMainWindowFrame::ShowGroupGone(const QString &groupName)
{
    m_dialogs->OutMessage(GroupGoneText.arg(groupName), GroupGoneCaption);
}

TMainWindowFrame::TSaveQuestion TMainWindowFrame::FileSaveQuestion(QAction *save)
{
    return SaveQuestion(FileSaveQuestionText, save, &TUndoRedo::IsLastStepSaved);
}

TMainWindowFrame::TSaveQuestion TMainWindowFrame::SaveQuestion(const QString &text, QAction *save,
                                                               bool (TUndoRedo::*saved)() const)
{
    // The saved member is used twice: once to skip a question whose target is already saved, and
    // once to see whether the save asked for really happened.
    return {text + QLatin1Char('\n') + SaveQuestionCancelLine, save, saved};
}

bool TMainWindowFrame::AskSaveQuestions(std::span<const TSaveQuestion> questions, bool hasTeams)
{
    using namespace RavoPlatform;
    // Worked out once, before any question, so a stop during the questions writes the game as it
    // stood when the first was asked.
    const bool gameUnsaved = hasTeams && !m_history->IsLastStepSaved();
    for (const TSaveQuestion &question : questions) {
        // A game without teams asks nothing and lets the close go on.
        if (!hasTeams || (m_history->*question.saved)())
            continue;
        if (m_unattended)
            return AnswerUnattended(gameUnsaved);
        const TAnswer answer = m_dialogs->OutDialog(question.text, SaveCaption, TButtons::YesNoCancel);
        // The stop came while the question was up, and put it away.
        if (m_unattended)
            return AnswerUnattended(gameUnsaved);
        // Cancel stops everything. No goes on to the next question without saving.
        if (answer == TAnswer::Cancel)
            return false;
        if (answer == TAnswer::Yes) {
            // trigger() runs the save handler at once, so the check that follows sees its result.
            question.save->trigger();
            // A cancelled Save As or a failed write keeps the game open.
            if (!(m_history->*question.saved)())
                return false;
        }
    }
    return true;
}

void TMainWindowFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show the program asks for counts; a spontaneous show, such as coming back
    // from the task bar, does not.
    if (m_shown_once || event->spontaneous())
        return;
    m_shown_once = true;
    // Let the window appear before the splash takes the focus.
    QTimer::singleShot(0, this, &TMainWindowFrame::FormShow);
}

bool TMainWindowFrame::AnswerUnattended(bool gameUnsaved)
{
    // Outside a close the answer is no, so the action that asked does not go on. Inside a close an
    // unsaved game is written to a recovery file and the close goes on.
    if (!m_closing)
        return false;
    if (gameUnsaved)
        WriteRecovery();
    return true;
}

QString TMainWindowFrame::RecoveryTarget() const
{
    // The leftover this game was opened from is reused while it is still listed, so the game does
    // not end up in a second recovery file.
    if (!m_recovered_from.isEmpty()
        && LeftoverGames::RecoveryFiles(PathConfig, RecoveryFileName()).contains(m_recovered_from))
        return m_recovered_from;
    return LeftoverGames::FreeRecoveryFile(PathConfig, RecoveryFileName());
}

// The log is all a stopped program has to tell where the game went.
void TMainWindowFrame::WriteRecovery()
{
    const QString path = RecoveryTarget();
    QString reason;
    if (WriteRecoveryFile(path, &reason))
        qWarning("%s", qPrintable(QStringLiteral("%1: несохранённая игра записана в файл %2").arg(m_app_name, path)));
    else
        qWarning("%s", qPrintable(QStringLiteral("%1: несохранённую игру не удалось записать в файл %2: %3")
                                      .arg(m_app_name, path, reason)));
}

void TMainWindowFrame::CloseOnStop(std::function<void()> closeNow)
{
    QWidget *modal = QApplication::activeModalWidget();
    // A window kept hidden for an automation client has nobody to tell; boxes alone go as before.
    if (modal == nullptr || !isVisible() || !DialogWithWorkOpen()) {
        closeNow();
        return;
    }
    BringToFront(*modal, *this);
    // The notice runs its own loop over the dialog. By the time it returns, CloseUnattended may
    // already have run.
    m_dialogs->OutMessageOver(modal, StopNoticeText, StopNoticeCaption);
    // A second stop while the notice was up has put everything away already.
    if (m_unattended)
        return;
    // The watch is kept so that CloseUnattended can delete it, and it clears the pointer itself
    // before closing.
    m_dialogs_end_watch = new TModalsEndWatch(this, [this, closeNow = std::move(closeNow)] {
        m_dialogs_end_watch = nullptr;
        closeNow();
    });
}

void TMainWindowFrame::NoteDroppedWork(const QWidget &modal) const
{
    if (HoldsNoWork(modal))
        return;
    qWarning("%s", qPrintable(QStringLiteral("%1: окно «%2» закрыто при остановке, не принятая в нем работа отброшена")
                                  .arg(m_app_name, modal.windowTitle())));
}

void TMainWindowFrame::CloseUnattended()
{
    // Set first, so any question still waiting in a nested loop sees the stop when its loop
    // returns.
    m_unattended = true;
    // A watch that is still waiting would otherwise run closeNow again later; deleting a null one
    // does nothing.
    delete m_dialogs_end_watch;
    // Each dialog put away ends its own event loop; the close comes once they have unwound.
    QWidget *last = nullptr;
    while (QWidget *modal = QApplication::activeModalWidget()) {
        // A modal still active after being put away would repeat for ever, so the loop stops when
        // the same one comes back.
        if (modal == last)
            break;
        last = modal;
        NoteDroppedWork(*modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
    // Posted, so the close runs only after the event loops of the dialogs put away have unwound.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TMainWindowFrame::closeEvent(QCloseEvent *event)
{
    // A close that comes while FormClose's questions are up is ignored. m_closing is also what
    // lets AnswerUnattended accept the close.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    // After CloseDown, m_closed accepts the close without asking again.
    const bool closes = m_closed || FormClose();
    m_closing = false;
    event->setAccepted(closes);
    // The user answered the close's questions: a game opened from a leftover and not saved was
    // let go at the user's word.
    if (closes && !m_unattended)
        ForgetLeftoverOpened();
    // A window kept hidden (for an automation client) is no last window whose close ends the
    // program.
    if (closes && m_unattended)
        QCoreApplication::quit();
}

QStringList TMainWindowFrame::LeftoverFiles() const
{
    // The stops' games first, then the old games that saves in place cut short kept aside.
    return LeftoverGames::RecoveryFiles(PathConfig, RecoveryFileName())
           + KeptCopiesLeft(PathConfig, QFileInfo(RecoveryFileName()).suffix());
}

void TMainWindowFrame::OfferLeftovers()
{
    // Each leftover is offered in turn, stop games first.
    for (const QString &file : LeftoverFiles()) {
        // A stop while a question was up: the rest waits for the next start.
        if (m_closed || m_unattended)
            return;
        OfferLeftover(file);
    }
}

void TMainWindowFrame::OfferLeftover(const QString &fileName)
{
    using RavoPlatform::TAnswer;
    using RavoPlatform::TButtons;
    QString reason;
    std::unique_ptr<TGameData> game = ReadRecoveryFile(fileName, &reason);
    if (!game) {
        const QString text = UnreadableLeftoverText.arg(fileName, ReasonLine(reason));
        // Deleting happens only on Yes, and only if no close or stop came while the question was
        // up.
        if (m_dialogs->OutDialog(text, LeftoverCaption, TButtons::YesNo) == TAnswer::Yes && !m_closed && !m_unattended)
            DeleteLeftover(fileName);
        return;
    }
    const QString name = game->GetGameName().isEmpty() ? UnnamedGame : game->GetGameName();
    const QString writtenAt = LeftoverGames::WrittenAt(QFileInfo(fileName));
    const TAnswer open = m_dialogs->OutDialog(LeftoverQuestion.arg(name, writtenAt), LeftoverCaption, TButtons::YesNo);
    // A close or stop during the question drops its answer.
    if (m_closed || m_unattended)
        return;
    if (open == TAnswer::Yes) {
        // Refused (Cancel, or a save that did not happen): the leftover waits for the next start.
        if (!MayReplaceGame())
            return;
        OpenRecoveredGame(std::move(game));
        // Remembered so that the game's recovery reuses this file and its save or release removes
        // it.
        m_recovered_from = fileName;
        return;
    }
    const QString question = DeleteLeftoverQuestion.arg(name, writtenAt);
    // Answering No here keeps the file, and it is offered again at the next start.
    if (m_dialogs->OutDialog(question, LeftoverCaption, TButtons::YesNo) == TAnswer::Yes && !m_closed && !m_unattended)
        DeleteLeftover(fileName);
}

void TMainWindowFrame::DeleteLeftover(const QString &fileName)
{
    QString reason;
    // A failure is shown with the file name and the system's reason.
    if (!RemoveFile(fileName, &reason))
        m_dialogs->OutMessage(DeleteFailedText + QLatin1Char('\n') + fileName + ReasonLine(reason), LeftoverCaption);
}

void TMainWindowFrame::ForgetSavedLeftover()
{
    // Runs on each change of the document, but only while a leftover is open and the game is saved
    // to its file.
    if (!m_recovered_from.isEmpty() && m_document->IsSaved(TGameDocument::TSaveTarget::File))
        ForgetLeftoverOpened();
}

// Said in the log only: the game is safe or was let go, and a leftover still there is offered
// again at the next start.
void TMainWindowFrame::ForgetLeftoverOpened()
{
    if (m_recovered_from.isEmpty())
        return;
    // The name is cleared before the removal, so a failed removal is not tried again in this run
    // and the file waits for the next start.
    const QString fileName = std::exchange(m_recovered_from, QString());
    QString reason;
    if (!RemoveFile(fileName, &reason))
        qWarning("%s",
                 qPrintable(QStringLiteral("%1: не удалось удалить файл %2: %3").arg(m_app_name, fileName, reason)));
}
