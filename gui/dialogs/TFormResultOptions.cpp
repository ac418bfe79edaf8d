/*
 * Edits the result-output settings: how tied places are written, the full-screen board switches
 * and the teams per page. The constructor builds the controls, hides each switch whose key the
 * program leaves empty, and loads the stored values through FormShow. Switches pairs each check
 * box with its key and drops the keyless pairs, so FormShow and OKButtonClick read and write the
 * same set. OK checks the number first and only then stores everything and accepts.
 */
#include "gui/dialogs/TFormResultOptions.h"

#include "core/settings/TKelSettings.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/frame/IDialogServices.h"
#include "gui/frame/SharedSettingsKeys.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {

const QString ResultOptionsCaption = QStringLiteral("Настройки вывода результатов");
const QString ErrorCaption = QStringLiteral("Ошибка");
const QString NotANumber = QStringLiteral("Количество команд на страницу должно быть целым числом.");
// Built once, with the range bounds filled into the message.
const QString OutOfRange = QStringLiteral("Количество команд на страницу должно быть от %1 до %2.")
                              .arg(RavoKeys::ResultsPerPageRange.min)
                              .arg(RavoKeys::ResultsPerPageRange.max);
const QString OutOfRangeHint = QStringLiteral("Введите другое число.");

QRadioButton *AddPlaceChoice(QGridLayout *grid, int row, const QString &caption, const QString &example)
{
    // Created without a parent; the grid installed on the group box gives it one when it is added.
    auto *button = new QRadioButton(caption);
    grid->addWidget(button, row, 0);
    grid->addWidget(new QLabel(example), row, 1);
    return button;
}

} // namespace

TFormResultOptions::TFormResultOptions(QWidget *owner, IDialogServices &services, const TResultOptionsKeys &keys)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services), m_keys(keys)
{
    setWindowTitle(ResultOptionsCaption);
    BuildControls();
    // An empty key hides its switch, and the same empty key drops that box from Switches, so it is
    // neither loaded nor saved.
    ScrOptShowProgress->setVisible(!keys.PlaceChange.isEmpty());
    ScrOptHighlightGroups->setVisible(!keys.ScoreRuns.isEmpty());
    // At least 428 wide and 310 high, or 357 high when the place-change switch shows, and larger
    // if the layout asks for more.
    setFixedSize(sizeHint().expandedTo(QSize(428, keys.PlaceChange.isEmpty() ? 310 : 357)));
    // Loading in the constructor makes the form open with the stored values.
    FormShow();
}

void TFormResultOptions::BuildControls()
{
    auto *places = new QGroupBox(QStringLiteral(" Отображение одинаковых мест команд "));
    auto *placeGrid = new QGridLayout(places);
    ChoosePlaceMin = AddPlaceChoice(placeGrid, 0, QStringLiteral("Минимальное место"),
                                    QStringLiteral("Например: \"2\" для диапазона мест 2 - 5"));
    ChoosePlaceAvg = AddPlaceChoice(placeGrid, 1, QStringLiteral("Среднее значение мест"),
                                    QStringLiteral("Например: \"3.5\" для диапазона мест 2 - 5"));
    ChoosePlaceRng = AddPlaceChoice(placeGrid, 2, QStringLiteral("Весь диапазон"),
                                    QStringLiteral("Например: \"2-5\" для диапазона мест 2 - 5"));
    ChoosePlaceMin->setChecked(true);

    auto *board = new QGroupBox(QStringLiteral(" Вывод результатов на весь экран "));
    auto *boardBox = new QVBoxLayout(board);
    ScrOptUseCursor = new QCheckBox(QStringLiteral("Использовать курсор для перемещения по списку"));
    ScrOptShowProgress = new QCheckBox(QStringLiteral("Показывать изменение места команды"));
    ScrOptHighlightGroups = new QCheckBox(QStringLiteral("Выделять группы команд с одинаковым количеством очков"));
    ScrOptFixedPages = new QCheckBox(QStringLiteral("Перемещаться по фиксированным страницам"));
    ScrOptCity = new QCheckBox(QStringLiteral("Показывать город команды"));
    ScrOptCitySeparate = new QCheckBox(QStringLiteral("Город в отдельной колонке"));
    for (QCheckBox *box : {ScrOptUseCursor, ScrOptShowProgress, ScrOptHighlightGroups, ScrOptFixedPages, ScrOptCity})
        boardBox->addWidget(box);
    auto *indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addWidget(ScrOptCitySeparate);
    boardBox->addLayout(indented);
    auto *perPage = new QHBoxLayout;
    EnterQTeams = new QLineEdit;
    EnterQTeams->setFixedWidth(41);
    perPage->addWidget(EnterQTeams);
    perPage->addWidget(new QLabel(QStringLiteral("Количество команд на страницу (%1 .. %2)")
                                         .arg(RavoKeys::ResultsPerPageRange.min)
                                         .arg(RavoKeys::ResultsPerPageRange.max)));
    perPage->addStretch();
    boardBox->addLayout(perPage);
    // The city switch enables the separate-column option live as it is toggled.
    connect(ScrOptCity, &QCheckBox::toggled, ScrOptCitySeparate, &QWidget::setEnabled);

    // No cancel callback is given, so Cancel rejects and stores nothing.
    QDialogButtonBox *buttons = OkCancelButtons(*this, [this] { OKButtonClick(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(places);
    layout->addWidget(board);
    layout->addStretch();
    layout->addWidget(buttons);
}

namespace {

// Each board switch the program keeps with its settings key.
std::vector<std::pair<QCheckBox *, QString>> Switches(const TFormResultOptions &form, const TResultOptionsKeys &keys)
{
    std::vector<std::pair<QCheckBox *, QString>> switches = {
        {form.ScrOptUseCursor, RavoKeys::FSUseCursor},   {form.ScrOptShowProgress, keys.PlaceChange},
        {form.ScrOptHighlightGroups, keys.ScoreRuns},    {form.ScrOptFixedPages, RavoKeys::FSMoveByPage},
        {form.ScrOptCity, RavoKeys::FSOutputCity},       {form.ScrOptCitySeparate, RavoKeys::FSSeparateCity}};
    // With an empty PlaceChange key, for example, five pairs remain.
    std::erase_if(switches, [](const auto &entry) { return entry.second.isEmpty(); });
    return switches;
}

} // namespace

void TFormResultOptions::FormShow()
{
    TKelSettings &settings = m_services.Settings();
    for (const auto &[box, key] : Switches(*this, m_keys))
        box->setChecked(settings.GetBoolParameter(key));
    // toggled fires only on a change, so a city box loaded unchecked would not disable the
    // dependent box; it is set here directly.
    ScrOptCitySeparate->setEnabled(ScrOptCity->isChecked());
    EnterQTeams->setText(QString::number(settings.GetIntParameter(RavoKeys::ResultsPerPage)));
    // Mode 0 or any unknown value keeps the minimum choice checked in BuildControls.
    const int mode = settings.GetIntParameter(RavoKeys::PlaceMode);
    if (mode == 1)
        ChoosePlaceAvg->setChecked(true);
    else if (mode == 2)
        ChoosePlaceRng->setChecked(true);
}

void TFormResultOptions::OKButtonClick()
{
    // The number is checked before anything is stored: a refused number leaves every option as
    // it was.
    bool isNumber = false;
    // toInt fails on empty or non-digit text such as "12a", and on overflow, leaving isNumber
    // false.
    const int teams = EnterQTeams->text().trimmed().toInt(&isNumber);
    if (!isNumber) {
        RefuseTeamsPerPage(NotANumber);
        return;
    }
    // Holds checks the number against ResultsPerPageRange, the same bounds shown in the label and
    // the message.
    if (!RavoKeys::ResultsPerPageRange.Holds(teams)) {
        RefuseTeamsPerPage(OutOfRange + QLatin1Char('\n') + OutOfRangeHint);
        return;
    }
    TKelSettings &settings = m_services.Settings();
    for (const auto &[box, key] : Switches(*this, m_keys))
        settings.SetBoolParameter(key, box->isChecked());
    settings.SetIntParameter(RavoKeys::ResultsPerPage, teams);
    // The mode numbers match FormShow: 0 for the minimum place, 1 for the average, 2 for the whole
    // range.
    if (ChoosePlaceMin->isChecked())
        settings.SetIntParameter(RavoKeys::PlaceMode, 0);
    else if (ChoosePlaceAvg->isChecked())
        settings.SetIntParameter(RavoKeys::PlaceMode, 1);
    else if (ChoosePlaceRng->isChecked())
        settings.SetIntParameter(RavoKeys::PlaceMode, 2);
    accept();
}

void TFormResultOptions::RefuseTeamsPerPage(const QString &message)
{
    // The dialog stays open with the number selected and focused, so it can be retyped at once.
    EnterQTeams->selectAll();
    EnterQTeams->setFocus();
    m_services.OutMessage(message, ErrorCaption);
}

void TFormResultOptions::FormHelp()
{
    // Without a help topic, the help request does nothing.
    if (!m_keys.HelpTopic.isEmpty())
        m_services.ShowHelpTopic(m_keys.HelpTopic);
}
