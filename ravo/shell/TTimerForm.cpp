/*
 * The timer settings dialog. Its three tabs hold number boxes: the general mode has a total, a
 * warning and a write time, and each blitz mode has a total and a warning. Three sound rows each
 * carry a checkbox, a read-only path, a browse button and a test button. The values load from the
 * settings on the first show only. On OK each mode is checked in turn, and the values are stored
 * only when all pass, with a sound whose file is missing switched off. The test sound is stopped
 * on every close and on destruction. The number boxes get their keys through eventFilter.
 */
#include "ravo/shell/TTimerForm.h"

#include "core/formats/TextLines.h"
#include "core/settings/TKelSettings.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/frame/IDialogServices.h"
#include "platform/SoundPlayer.h"
#include "platform/WavFile.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TTimerSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <optional>

namespace Ravo {

namespace {

const QString HelpTimerTopic = QStringLiteral("timer.html");

// The whole number a box holds, or nothing for any other text or one beyond an int.
std::optional<int> BoxNumber(const QLineEdit &box)
{
    // A value that does not fit in an int, such as 3000000000, gives nothing, just as unreadable
    // text does.
    const std::optional<qint64> value = ParseDecimal(box.text().trimmed());
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

const QString FormCaption = QStringLiteral("Настройка таймера");
const QString WarnAboveTotalText = QStringLiteral(
    "Время предупреждения больше общего времени.\n"
    "Уменьшите предупреждение или увеличьте общее время.");
const QString NegativeText = QStringLiteral("Время не может быть отрицательным.");
const QString NotNumberText = QStringLiteral("Введите время целым числом секунд.");
constexpr int kMostSeconds = RavoKeys::TimerSecondsRange.max;
// The limit comes from the settings key's range, so the refusal names the same number the check
// uses.
const QString TooLongText = QStringLiteral("Время не может быть больше %1 секунд.").arg(kMostSeconds);
const QString SoundFilter = QStringLiteral("Звуковые файлы (*.wav)");

QString DefaultSoundChooser(QWidget *parent, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, SoundFilter);
}

// What a number box lets through: digits, Backspace and Ctrl+C (to copy). Keys that type no
// character (arrows, Tab) and the dialog keys Enter and Esc keep their usual work.
bool IsNumberBoxKey(const QKeyEvent &key)
{
    // Keys such as the arrows and Tab carry no text and pass. Of the others, only digits,
    // Backspace, Ctrl+C (character 3), Enter, Return, Tab and Esc (27) pass, so letters, a minus
    // sign and Ctrl+V are dropped.
    const QString text = key.text();
    if (text.isEmpty())
        return true;
    const QChar c = text.front();
    return c.isDigit() || c == u'\b' || c == QChar(3) || c == u'\r' || c == u'\n' || c == u'\t'
        || c == QChar(27);
}

QToolButton *MakeButton(const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

TTimerForm::TTimerForm(QWidget *owner, TTimerFormEnv env)
    : TFormTransmitter(owner, env.services->TimerActions())
    , m_env(std::move(env))
{
    // An empty chooser in the environment falls back to the plain file dialog.
    if (!m_env.chooseSound)
        m_env.chooseSound = DefaultSoundChooser;
    // Only the widgets are built here; the values arrive in FormActivate on the first show.
    FormCreate();
}

TTimerForm::~TTimerForm()
{
    // A form destroyed without passing through done still stops its test sound.
    StopTestSound();
}

void TTimerForm::FormCreate()
{
    setObjectName(QStringLiteral("TimerForm"));
    setWindowTitle(FormCaption);
    auto *layout = new QVBoxLayout(this);
    auto *timeGroup = new QGroupBox(QStringLiteral(" Время "), this);
    auto *timeLayout = new QVBoxLayout(timeGroup);
    timeLayout->addWidget(BuildTimePages());
    layout->addWidget(timeGroup);
    layout->addWidget(BuildSoundGroup());
    layout->addStretch();
    // OK runs OKButtonClick, which closes the dialog only when every mode passes; Cancel rejects.
    layout->addWidget(OkCancelButtons(*this, [this] { OKButtonClick(); }, [this] { CancelButtonClick(); }));
    resize(394, 433);
}

QWidget *TTimerForm::BuildTimePages()
{
    TimerPages = new QTabWidget(this);
    TimerPages->setObjectName(QStringLiteral("TimerPages"));
    // Each page gets its own grid, and AddNumberBox finds the page again through the grid's
    // parentWidget.
    auto addPage = [this](const QString &caption) {
        auto *page = new QWidget(TimerPages);
        auto *grid = new QGridLayout(page);
        TimerPages->addTab(page, caption);
        return grid;
    };
    QGridLayout *general = addPage(QStringLiteral("Общий"));
    EnterAllTime = AddNumberBox(general, QStringLiteral("Общее время (сек)"));
    EnterWarTime = AddNumberBox(general, QStringLiteral("Предупреждение (сек)"));
    EnterWriteTime = AddNumberBox(general, QStringLiteral("Время на написание ответа (сек)"));
    // The note spans all four columns of a box row: caption, minus, box and plus.
    general->addWidget(new QLabel(QStringLiteral("(вводите \"0\", если не используется)")),
                       general->rowCount(), 0, 1, 4);
    QGridLayout *blitz2 = addPage(QStringLiteral("Блиц-2"));
    EnterAllTime2 = AddNumberBox(blitz2, QStringLiteral("Общее время (сек)"));
    EnterWarTime2 = AddNumberBox(blitz2, QStringLiteral("Предупреждение (сек)"));
    QGridLayout *blitz3 = addPage(QStringLiteral("Блиц-3"));
    EnterAllTime3 = AddNumberBox(blitz3, QStringLiteral("Общее время (сек)"));
    EnterWarTime3 = AddNumberBox(blitz3, QStringLiteral("Предупреждение (сек)"));
    // A stretching row below the last one keeps each page's rows at the top.
    for (QGridLayout *grid : {general, blitz2, blitz3})
        grid->setRowStretch(grid->rowCount(), 1);
    return TimerPages;
}

QLineEdit *TTimerForm::AddNumberBox(QGridLayout *grid, const QString &caption)
{
    // rowCount gives the row after the last one used, so the boxes stack in call order.
    const int row = grid->rowCount();
    QWidget *page = grid->parentWidget();
    auto *box = new QLineEdit(page);
    QToolButton *minus = MakeButton(QStringLiteral("-"), QString(), page);
    QToolButton *plus = MakeButton(QStringLiteral("+"), QString(), page);
    grid->addWidget(new QLabel(caption, page), row, 0);
    grid->addWidget(minus, row, 1);
    grid->addWidget(box, row, 2);
    grid->addWidget(plus, row, 3);
    // All seven boxes share these two handlers; each lambda captures its own box.
    connect(minus, &QToolButton::clicked, this, [this, box] { EnterAllTimeLeftButtonClick(box); });
    connect(plus, &QToolButton::clicked, this, [this, box] { EnterAllTimeRightButtonClick(box); });
    // The filter and m_number_boxes together let eventFilter pick out these boxes among the
    // watched objects.
    box->installEventFilter(this);
    m_number_boxes.push_back(box);
    return box;
}

QWidget *TTimerForm::BuildSoundGroup()
{
    auto *group = new QGroupBox(QStringLiteral(" Звуковые сигналы "), this);
    auto *grid = new QGridLayout(group);
    AddSoundRow(grid, TTimerSound::Warn, QStringLiteral("Сигнал предупреждения"));
    AddSoundRow(grid, TTimerSound::End, QStringLiteral("Сигнал конца времени"));
    AddSoundRow(grid, TTimerSound::Tick, QStringLiteral("Щелчок отсчета времени на запись"));
    // m_rows follows the call order Warn, End, Tick, and the named members point at the same
    // widgets as those rows.
    CheckWar = m_rows[0].check;
    EnterWar = m_rows[0].path;
    CheckEnd = m_rows[1].check;
    EnterEnd = m_rows[1].path;
    CheckTick = m_rows[2].check;
    EnterTick = m_rows[2].path;
    return group;
}

void TTimerForm::AddSoundRow(QGridLayout *grid, TTimerSound sound, const QString &caption)
{
    QWidget *group = grid->parentWidget();
    const int row = grid->rowCount();
    // A TSoundRow holds widget pointers, so the copies captured by the lambdas below reach the
    // same widgets.
    TSoundRow sound_row{sound, new QCheckBox(caption, group), new QLineEdit(group)};
    // Read-only, so the path changes only through browsing or on loading.
    sound_row.path->setReadOnly(true);
    QToolButton *browse = MakeButton(QStringLiteral("..."), QStringLiteral("Выбор сигнала"), group);
    QToolButton *test = MakeButton(QStringLiteral("♪"), QStringLiteral("Тест"), group);
    grid->addWidget(sound_row.check, row, 0, 1, 3);
    grid->addWidget(sound_row.path, row + 1, 0);
    grid->addWidget(browse, row + 1, 1);
    grid->addWidget(test, row + 1, 2);
    connect(browse, &QToolButton::clicked, this, [this, sound_row] { BrowseButtonClick(sound_row); });
    connect(test, &QToolButton::clicked, this, [this, sound_row] { TestButtonClick(sound_row); });
    m_rows.push_back(sound_row);
}

void TTimerForm::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    // Once only: after a refusal the values stay as typed, for correction.
    if (!m_activated)
        FormActivate();
    m_activated = true;
}

void TTimerForm::FormActivate()
{
    const TKelSettings &settings = m_env.services->Settings();
    for (const TSoundRow &row : m_rows) {
        // SoundKeys gives each sound its on key and file key, the same two that OKButtonClick
        // writes.
        row.check->setChecked(settings.GetBoolParameter(SoundKeys(row.sound).on));
        row.path->setText(settings.GetStrParameter(SoundKeys(row.sound).file));
    }
    const TTimerValues values = ReadTimerValues(settings);
    QLineEdit *const totals[] = {EnterAllTime, EnterAllTime2, EnterAllTime3};
    QLineEdit *const warnings[] = {EnterWarTime, EnterWarTime2, EnterWarTime3};
    for (int mode = 0; mode < 3; ++mode) {
        totals[mode]->setText(QString::number(values.Time[mode]));
        warnings[mode]->setText(QString::number(values.Warn[mode]));
    }
    EnterWriteTime->setText(QString::number(values.WriteTime));
    // Drops any sound loaded by an earlier test.
    m_snd_data.clear();
    // screen() can be null, and the form is then left where it is.
    if (const QScreen *desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

bool TTimerForm::CheckMode(int mode, QLineEdit *total, QLineEdit *warning, QLineEdit *write)
{
    const std::optional<int> totalNumber = BoxNumber(*total);
    const std::optional<int> warningNumber = BoxNumber(*warning);
    // A mode without a write box counts its write time as a valid 0.
    const std::optional<int> writeNumber = write ? BoxNumber(*write) : std::optional<int>(0);
    const bool totalOk = totalNumber.has_value();
    const bool warningOk = warningNumber.has_value();
    const bool writeOk = writeNumber.has_value();
    const int totalValue = totalNumber.value_or(0);
    const int warningValue = warningNumber.value_or(0);
    const int writeValue = writeNumber.value_or(0);
    QString refusal;
    // The first failing test decides. Total 10 with warning 20 gives the warning text. With total
    // "abc" and warning 5, the first test is skipped because the total is unreadable, the total
    // counts as 0 in the sign and size tests, and the not-a-number text follows.
    if (totalOk && warningOk && totalValue < warningValue)
        refusal = WarnAboveTotalText;
    else if ((totalOk && totalValue < 0) || (warningOk && warningValue < 0) || (writeOk && writeValue < 0))
        refusal = NegativeText;
    else if (totalValue > kMostSeconds || warningValue > kMostSeconds || writeValue > kMostSeconds)
        refusal = TooLongText;
    else if (!totalOk || !warningOk || !writeOk)
        refusal = NotNumberText;
    if (refusal.isEmpty())
        return true;
    m_env.services->OutMessage(refusal, FormCaption);
    // Modes are counted from 1 and tabs from 0, so the tab with the refused value is brought
    // forward.
    TimerPages->setCurrentIndex(mode - 1);
    return false;
}

void TTimerForm::OKButtonClick()
{
    // The modes are checked in order and the first refusal stops the rest, so only one message
    // appears.
    if (!CheckMode(1, EnterAllTime, EnterWarTime, EnterWriteTime) || !CheckMode(2, EnterAllTime2, EnterWarTime2, nullptr)
        || !CheckMode(3, EnterAllTime3, EnterWarTime3, nullptr))
        return;
    TKelSettings &settings = m_env.services->Settings();
    TTimerValues values;
    values.Time = {EnterAllTime->text().toInt(), EnterAllTime2->text().toInt(), EnterAllTime3->text().toInt()};
    values.Warn = {EnterWarTime->text().toInt(), EnterWarTime2->text().toInt(), EnterWarTime3->text().toInt()};
    values.WriteTime = EnterWriteTime->text().toInt();
    StoreTimerValues(settings, values);
    for (const TSoundRow &row : m_rows) {
        // A checked sound whose file does not exist is stored as off, and its path is still
        // stored.
        if (!QFileInfo(row.path->text()).isFile())
            row.check->setChecked(false);
        settings.SetStrParameter(SoundKeys(row.sound).file, row.path->text());
        settings.SetBoolParameter(SoundKeys(row.sound).on, row.check->isChecked());
    }
    accept();
}

void TTimerForm::CancelButtonClick()
{
    reject();
}

void TTimerForm::done(int result)
{
    // Every close, by OK, Cancel or Esc, goes through done, so no test sound outlives the dialog.
    StopTestSound();
    TFormTransmitter::done(result);
}

void TTimerForm::StopTestSound()
{
    if (m_env.player)
        m_env.player->Stop();
    m_snd_data.clear();
}

void TTimerForm::BrowseButtonClick(const TSoundRow &row)
{
    // The chooser opens in pathMain; an empty answer, as on cancel, keeps the old path.
    const QString chosen = m_env.chooseSound(this, m_env.pathMain);
    if (!chosen.isEmpty())
        row.path->setText(chosen);
}

void TTimerForm::TestButtonClick(const TSoundRow &row)
{
    if (row.path->text().isEmpty())
        return;
    // A new test stops the previous one before m_snd_data is loaded again.
    StopTestSound();
    if (!RavoPlatform::LoadWavFile(row.path->text(), m_snd_data)) {
        m_env.services->OutMessage(SoundUnreadableMessage({row.path->text()}), FormCaption);
        return;
    }
    // Without a player the test only checks that the file loads.
    if (m_env.player)
        m_env.player->Play(m_snd_data);
}

void TTimerForm::EnterAllTimeLeftButtonClick(QLineEdit *box)
{
    // Unreadable text becomes 0, and 0 stays 0, so the minus never goes below 0; "7" becomes "6".
    const std::optional<int> value = BoxNumber(*box);
    if (!value)
        box->setText(QStringLiteral("0"));
    else if (*value > 0)
        box->setText(QString::number(*value - 1));
}

void TTimerForm::EnterAllTimeRightButtonClick(QLineEdit *box)
{
    const std::optional<int> value = BoxNumber(*box);
    // Unreadable text becomes 1, and the value stops at the int maximum, so the increment cannot
    // overflow; the seconds limit is checked only on OK.
    if (!value)
        box->setText(QStringLiteral("1"));
    else if (*value < std::numeric_limits<int>::max())
        box->setText(QString::number(*value + 1));
}

bool TTimerForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && std::find(m_number_boxes.begin(), m_number_boxes.end(), watched)
                                                 != m_number_boxes.end())
        return !IsNumberBoxKey(*static_cast<QKeyEvent *>(event));
    return TFormTransmitter::eventFilter(watched, event);
}

void TTimerForm::FormHelp()
{
    // Opens the timer page of the help.
    m_env.services->ShowHelpTopic(HelpTimerTopic);
}

} // namespace Ravo
