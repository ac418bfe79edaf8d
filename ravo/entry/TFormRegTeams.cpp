#include "TFormRegTeams.h"

#include "EntryTexts.h"
#include "IRavoMainServices.h"
#include "MessagePrompter.h"
#include "NumberPrompt.h"
#include "RavoWWWUnit.h"
#include "RegChecks.h"
#include "RegEditing.h"
#include "StyleTable.h"
#include "TeamIdRequest.h"
#include "TFormGroups.h"
#include "TFormTours.h"
#include "TRegGrid.h"
#include "TWideDateEdit.h"
#include "TextLines.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Регистрация команд");
const QString HelpRegisterTopic = QStringLiteral("register.html");
const QString UndoCaption = QStringLiteral("Регистрация команд");
const QString DeleteQuestion = QStringLiteral("Удалить из турнира команду ");
const QString NumberTitle = QStringLiteral("Новый номер команды");
const QString UniteQuestion =
    QStringLiteral("Все туры игры будут объединены в один.\nОбъединить туры?");

QToolButton *MakeToolButton(const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

QPushButton *MakeButton(const QString &text, const QString &note, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(note);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFormRegTeams::TFormRegTeams(QWidget *owner, IRavoMainServices &services)
    : TFormTransmitter(owner, &services), m_services(services)
{
    setObjectName(QStringLiteral("FormRegTeams"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(810, 420);
    resize(1003, 587);

    Grid = new TRegGrid(this, ClassicRegColumns(), services.Suggestions());
    connect(Grid, &TRegGrid::CellSelected, this, &TFormRegTeams::EnableRowButtons);

    auto *tools = new QHBoxLayout;
    tools->addWidget(MakeGameInfoGroup());
    tools->addWidget(MakeQuestionsGroup());
    tools->addWidget(MakeTeamsGroup());

    OKButton = MakeButton(QStringLiteral("ОК"), QString(), this);
    CancelButton = MakeButton(QStringLiteral("Отмена"), QString(), this);
    connect(OKButton, &QPushButton::clicked, this, &TFormRegTeams::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("* Поля, обязательные для заполнения"), this));
    bottom->addStretch();
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(tools);
    layout->addWidget(Grid->Table, 1);
    layout->addLayout(bottom);

    EnableRowButtons(QPoint(0, 0));
    ApplyColors();
    m_services.RestoreWindowDimensions(this);
}

TFormRegTeams::~TFormRegTeams() = default;

QGroupBox *TFormRegTeams::MakeGameInfoGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Информация об игре"), this);
    auto *form = new QFormLayout(group);
    EnterGameName = new QLineEdit(group);
    EnterGameGroupName = new QLineEdit(group);
    EnterPresenter = new QLineEdit(group);
    EnterCity = new QLineEdit(group);
    EnterDate = new TWideDateEdit(group);
    // The window speaks Russian whatever the desktop's language, and so does its date.
    EnterDate->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    EnterDate->setDisplayFormat(EnterDate->locale().dateFormat(QLocale::LongFormat));
    EnterDate->setCalendarPopup(true);
    form->addRow(QStringLiteral("Название игры:"), EnterGameName);
    form->addRow(QStringLiteral("Название турнира:"), EnterGameGroupName);
    form->addRow(QStringLiteral("Ведущий:"), EnterPresenter);
    form->addRow(QStringLiteral("Город:"), EnterCity);
    form->addRow(QStringLiteral("Дата:"), EnterDate);
    return group;
}

QGroupBox *TFormRegTeams::MakeQuestionsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Вопросы"), this);
    EnterQQ = new QLineEdit(group);
    EnterQQ->setObjectName(QStringLiteral("EnterQQ"));
    EnterQQ->setToolTip(QStringLiteral("Последний вопрос"));
    EnterQMinus = MakeToolButton(QStringLiteral("-"), QStringLiteral("Уменьшить значение"), group);
    EnterQPlus = MakeToolButton(QStringLiteral("+"), QStringLiteral("Увеличить значение"), group);
    SevToursCheck = MakeToolButton(QStringLiteral("Несколько туров"),
                                   QStringLiteral("Включить/выключить разбиение вопросов на туры"), group);
    SevToursCheck->setCheckable(true);
    ToursButton = MakeButton(QStringLiteral("Туры..."),
                             QStringLiteral("Редактировать названия туров игры и количество вопросов."), group);
    connect(EnterQMinus, &QToolButton::pressed, this, [this] { StepQuestionCount(-1); });
    connect(EnterQPlus, &QToolButton::pressed, this, [this] { StepQuestionCount(+1); });
    connect(SevToursCheck, &QToolButton::clicked, this, &TFormRegTeams::SevToursCheckClick);
    connect(ToursButton, &QPushButton::clicked, this, &TFormRegTeams::ToursButtonClick);

    auto *count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Всего:"), group));
    count->addWidget(EnterQQ);
    count->addWidget(EnterQMinus);
    count->addWidget(EnterQPlus);
    auto *layout = new QVBoxLayout(group);
    layout->addLayout(count);
    layout->addWidget(SevToursCheck);
    layout->addWidget(ToursButton);
    layout->addStretch();
    return group;
}

QGroupBox *TFormRegTeams::MakeTeamsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Команды"), this);
    const QString idNote = QStringLiteral("Редактировать список ID команды.");
    DelTeamButton = MakeButton(QStringLiteral("Удалить команду"), QStringLiteral("Удалить команду из турнира."), group);
    ChangeTeamButton = MakeButton(QStringLiteral("Изменить номер"), QStringLiteral("Изменить номер команды."), group);
    UpdateIdButton = MakeButton(QStringLiteral("Найти ID команды"), idNote, group);
    UpdateAllIdButton = MakeButton(QStringLiteral("Найти ID всех команд"), idNote, group);
    GroupsButton = MakeButton(QStringLiteral("Группы..."), QStringLiteral("Редактировать список групп."), group);
    connect(DelTeamButton, &QPushButton::clicked, this, &TFormRegTeams::DelTeamButtonClick);
    connect(ChangeTeamButton, &QPushButton::clicked, this, &TFormRegTeams::ChangeTeamButtonClick);
    connect(UpdateIdButton, &QPushButton::clicked, this, &TFormRegTeams::UpdateIdButtonClick);
    connect(UpdateAllIdButton, &QPushButton::clicked, this, &TFormRegTeams::UpdateAllIdButtonClick);
    connect(GroupsButton, &QPushButton::clicked, this, &TFormRegTeams::GroupsButtonClick);
    auto *layout = new QGridLayout(group);
    layout->addWidget(DelTeamButton, 0, 0);
    layout->addWidget(ChangeTeamButton, 1, 0);
    layout->addWidget(UpdateIdButton, 0, 1);
    layout->addWidget(UpdateAllIdButton, 1, 1);
    layout->addWidget(GroupsButton, 2, 0);
    return group;
}

void TFormRegTeams::ApplyColors()
{
    if (!RavoPlatform::IsStyleIndex(m_services.StyleIndex()))
        return;
    const RavoPlatform::TRavoStyle &style = RavoPlatform::GetStyle(m_services.StyleIndex());
    Grid->SetColors(style.dockEnd, style.dockStart);
}

void TFormRegTeams::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    // Qt shows the dialog again after every message box and sub-dialog; the copy is taken once,
    // or those edits would be lost.
    if (!DataTemp)
        FormActivate();
}

void TFormRegTeams::FormActivate()
{
    DataTemp = m_services.GetDataCopy();
    EnterQQ->setText(QString::number(DataTemp->GetQQAll()));
    EnterGameName->setText(DataTemp->GetGameName());
    EnterGameGroupName->setText(DataTemp->GetGameGroupName());
    EnterPresenter->setText(DataTemp->GetGamePresenter());
    EnterCity->setText(DataTemp->GetGameCity());
    EnterDate->setDate(DataTemp->GetDate() == 0 ? QDate::currentDate() : OleDayToDate(DataTemp->GetDate()));
    SevToursCheck->setChecked(DataTemp->GetToursCount() > 1);
    ApplyToursState();
    Grid->LastGroup = 0;
    Grid->SetGame(DataTemp.get());
    Grid->FillGroupList();
    Grid->OutTable();
    Grid->OpenCell(QPoint(ClassicRegColumns().name, 1));
}

void TFormRegTeams::ApplyToursState()
{
    const bool several = SevToursCheck->isChecked();
    ToursButton->setEnabled(several);
    EnterQQ->setEnabled(!several);
    // The count field looks like the window when it counts, like a button face when the tours do.
    QPalette countPalette = EnterQQ->palette();
    const QColor face = palette().color(several ? QPalette::Button : QPalette::Window);
    countPalette.setColor(QPalette::Base, face);
    countPalette.setColor(QPalette::Text, RavoPlatform::TextColourOn(face, face));
    EnterQQ->setPalette(countPalette);
    EnterQMinus->setEnabled(!several);
    EnterQPlus->setEnabled(!several);
}

void TFormRegTeams::EnableRowButtons(QPoint cell)
{
    const bool teamRow = DataTemp && RegTeamOfRow(*DataTemp, cell.y()) != nullptr;
    DelTeamButton->setEnabled(teamRow);
    ChangeTeamButton->setEnabled(teamRow);
    UpdateIdButton->setEnabled(teamRow);
}

void TFormRegTeams::StepQuestionCount(int step)
{
    if (const std::optional<qint64> count = ParseDecimal(EnterQQ->text().trimmed()))
        EnterQQ->setText(QString::number(std::max<qint64>(1, *count + step)));
}

int TFormRegTeams::CurrentTeamIndex() const
{
    return DataTemp && RegTeamOfRow(*DataTemp, Grid->SelRow) ? Grid->SelRow - 1 : -1;
}

void TFormRegTeams::resizeEvent(QResizeEvent *event)
{
    TFormTransmitter::resizeEvent(event);
    Grid->LayoutColumns();
}

void TFormRegTeams::keyPressEvent(QKeyEvent *event)
{
    // Esc belongs to the cell editors; a stray one must not throw the registration away.
    if (event->key() == Qt::Key_Escape)
        return;
    TFormTransmitter::keyPressEvent(event);
}

void TFormRegTeams::FormHelp()
{
    m_services.ShowHelpTopic(HelpRegisterTopic);
}

void TFormRegTeams::done(int result)
{
    m_services.StoreWindowDimensions(this);
    TFormTransmitter::done(result);
}

void TFormRegTeams::DelTeamButtonClick()
{
    const int index = CurrentTeamIndex();
    if (index < 0)
        return;
    const QString name = DataTemp->GetTeamDataAll(quint16(index))->Team;
    if (m_services.OutDialog(DeleteQuestion + name + QStringLiteral(" ?"), Caption, RavoPlatform::ButtonsYesNo) != RavoPlatform::AnswerYes)
        return;
    Grid->HideEditors();
    EnableRowButtons(QPoint(0, 0));
    DataTemp->RemoveTeam(quint16(index));
    Grid->OutTable();
}

void TFormRegTeams::ChangeTeamButtonClick()
{
    const int index = CurrentTeamIndex();
    if (index < 0)
        return;
    const qint32 number = DataTemp->GetTeamDataAll(quint16(index))->NTeam;
    const std::optional<qint64> value = AskWholeNumber(this, m_services, NumberTitle, number);
    if (!value)
        return;
    if (*value < 1 || *value > DataTemp->GetQTAll()) {
        m_services.OutMessage(EntryTexts::NumberOutOfRange, EntryTexts::ErrorCaption);
        return;
    }
    if (*value == number)
        return;
    if (!DataTemp->ChangeTeamNumber(quint16(number), quint16(*value))) {
        m_services.OutMessage(EntryTexts::NumberNotChanged, EntryTexts::ErrorCaption);
        return;
    }
    Grid->HideEditors();
    Grid->OutTable();
}

void TFormRegTeams::SevToursCheckClick()
{
    if (!SevToursCheck->isChecked() && DataTemp && DataTemp->GetToursCount() > 1) {
        if (m_services.OutDialog(UniteQuestion, Caption, RavoPlatform::ButtonsYesNo) != RavoPlatform::AnswerYes) {
            SevToursCheck->setChecked(true);
            return;
        }
        DataTemp->UniteTours(0, DataTemp->GetToursCount());
        EnterQQ->setText(QString::number(DataTemp->GetQQAll()));
    }
    ApplyToursState();
}

void TFormRegTeams::ToursButtonClick()
{
    if (!DataTemp || !RunToursEditor(this, m_services, *DataTemp))
        return;
    Grid->OutTable();
    EnterQQ->setText(QString::number(DataTemp->GetQQAll()));
}

void TFormRegTeams::GroupsButtonClick()
{
    if (!DataTemp || !RunGroupsEditor(this, m_services, *DataTemp))
        return;
    Grid->FillGroupList();
    Grid->OutTable();
}

void TFormRegTeams::UpdateIdButtonClick()
{
    const int index = CurrentTeamIndex();
    if (index < 0)
        return;
    Grid->HideEditors();
    if (LookupTeamId(this, m_services, *DataTemp, index))
        Grid->OutTable();
}

void TFormRegTeams::UpdateAllIdButtonClick()
{
    if (!DataTemp || DataTemp->GetQTAll() == 0)
        return;
    Grid->HideEditors();
    if (LookupAllTeamIds(this, m_services, *DataTemp))
        Grid->OutTable();
}

void TFormRegTeams::OKButtonClick()
{
    ResultIsOK = false;
    if (!DataTemp)
        return;
    std::optional<TRegCheckFailure> failure = RegApplyQuestionCount(*DataTemp, EnterQQ->text(), EnterGameName->text());
    if (!failure)
        failure = RegCheckTeams(*DataTemp, ClassicRegColumns());
    if (failure) {
        ShowFailure(*failure);
        return;
    }
    Commit();
}

void TFormRegTeams::ShowFailure(const TRegCheckFailure &failure)
{
    Grid->OutTable();
    m_services.OutMessage(failure.message, EntryTexts::ErrorCaption);
    if (failure.focus == TRegFocus::QuestionCount && EnterQQ->isEnabled())
        EnterQQ->setFocus(Qt::OtherFocusReason);
    else if (failure.focus == TRegFocus::Cell)
        Grid->OpenCell(failure.cell);
}

void TFormRegTeams::Commit()
{
    m_services.SaveDataInBuffer(*DataTemp);
    DataTemp->SetGameName(EnterGameName->text());
    DataTemp->SetGamePresenter(EnterPresenter->text());
    DataTemp->SetGameGroupName(EnterGameGroupName->text());
    DataTemp->SetDate(DateToOleDay(EnterDate->date()));
    DataTemp->SetGameCity(EnterCity->text());
    m_services.ChangeData(DataTemp.get(), UndoCaption, false, false);
    m_services.CountResult();
    ResultIsOK = true;
    accept();
}
