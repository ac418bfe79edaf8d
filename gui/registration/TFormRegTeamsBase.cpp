/*
 * The registration window shared by the scoring programs: the game's fields and the team buttons
 * above the team grid, OK and Cancel below. On its first showing it takes a working copy of the
 * game from MakeWorkingCopy, and every edit (grid, team buttons, groups, id lookups) changes only
 * that copy. OK runs the checks; on a failure it redraws the grid, shows the message and opens the
 * cell at fault. Otherwise it feeds the suggestions, writes the game's fields into the copy and
 * commits the copy to the document as one edit, counted by CommitCount, then accepts. Cancel drops
 * the copy and leaves the document unchanged.
 */
#include "gui/registration/TFormRegTeamsBase.h"

#include "core/document/TGameDocument.h"
#include "core/model/RavoBaseUnit.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/dialogs/NumberPrompt.h"
#include "gui/dialogs/TFormGroups.h"
#include "gui/frame/IDialogServices.h"
#include "gui/frame/MainWindowParts.h"
#include "gui/frame/StyleColours.h"
#include "gui/registration/RegChecks.h"
#include "gui/registration/RegEditing.h"
#include "gui/registration/TRegGrid.h"
#include "gui/registration/TWideDateEdit.h"
#include "gui/registration/TeamIdRequest.h"
#include "platform/MessagePrompter.h"
#include "platform/StyleTable.h"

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
#include <QVBoxLayout>

namespace {

const QString RegistrationCaption = QStringLiteral("Регистрация команд");
const QString RegistrationUndoCaption = QStringLiteral("Регистрация команд");
const QString RegistrationDeleteQuestion = QStringLiteral("Удалить из турнира команду ");

} // namespace

TFormRegTeamsBase::TFormRegTeamsBase(QWidget *owner, const TGameEditServices &services, const TRegColumns &map,
                                     QSize startSize, QSize minimumSize, QString helpTopic)
    : TFormTransmitter(owner, services.dialogs.TimerActions())
    , m_edit(services)
    , m_services(services.dialogs)
    , m_map(map)
    , m_help_topic(std::move(helpTopic))
{
    setObjectName(QStringLiteral("FormRegTeams"));
    setWindowTitle(RegistrationCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(minimumSize);
    // The start size is set first, and the stored window dimensions are restored at the end of the
    // constructor.
    resize(startSize);

    Grid = new TRegGrid(this, map, services.suggestions);
    // Each cell selection turns the buttons that need a team row on or off.
    connect(Grid, &TRegGrid::CellSelected, this, &TFormRegTeamsBase::EnableRowButtons);

    m_tools = new QHBoxLayout;
    // The middle group from AddMiddleGroup is inserted between these two groups.
    m_tools->addWidget(MakeGameInfoGroup());
    m_tools->addWidget(MakeTeamsGroup());

    // Enter in the game's fields finishes the registration; the cell editors keep Enter to themselves.
    OKButton = MakeOkButton(this);
    CancelButton = MakeCancelButton(this);
    connect(OKButton, &QPushButton::clicked, this, &TFormRegTeamsBase::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("* Поля, обязательные для заполнения"), this));
    bottom->addStretch();
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(m_tools);
    layout->addWidget(Grid->Table, 1);
    layout->addLayout(bottom);

    // Row 0 is the header, so the row buttons start off; no copy exists yet either.
    EnableRowButtons(QPoint(0, 0));
    ApplyColors();
    m_services.RestoreWindowDimensions(this);
}

TFormRegTeamsBase::~TFormRegTeamsBase() = default;

void TFormRegTeamsBase::AddMiddleGroup(QGroupBox *group)
{
    // Index 1 places the group after the game's fields and before the team buttons.
    m_tools->insertWidget(1, group);
}

QPushButton *TFormRegTeamsBase::MakeButton(const QString &text, const QString &note, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(note);
    // Not auto-default, so Enter pressed in the window does not press these buttons.
    button->setAutoDefault(false);
    return button;
}

QGroupBox *TFormRegTeamsBase::MakeGameInfoGroup()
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
    // The long date format of that Russian locale.
    EnterDate->setDisplayFormat(EnterDate->locale().dateFormat(QLocale::LongFormat));
    EnterDate->setCalendarPopup(true);
    form->addRow(QStringLiteral("Название игры:"), EnterGameName);
    form->addRow(QStringLiteral("Название турнира:"), EnterGameGroupName);
    form->addRow(QStringLiteral("Ведущий:"), EnterPresenter);
    form->addRow(QStringLiteral("Город:"), EnterCity);
    form->addRow(QStringLiteral("Дата:"), EnterDate);
    return group;
}

QGroupBox *TFormRegTeamsBase::MakeTeamsGroup()
{
    auto *group = new QGroupBox(QStringLiteral("Команды"), this);
    const QString idNote = QStringLiteral("Редактировать список ID команды.");
    DelTeamButton = MakeButton(QStringLiteral("Удалить команду"), QStringLiteral("Удалить команду из турнира."), group);
    ChangeTeamButton = MakeButton(QStringLiteral("Изменить номер"), QStringLiteral("Изменить номер команды."), group);
    UpdateIdButton = MakeButton(QStringLiteral("Найти ID команды"), idNote, group);
    // Both id buttons share the same tooltip.
    UpdateAllIdButton = MakeButton(QStringLiteral("Найти ID всех команд"), idNote, group);
    GroupsButton = MakeButton(QStringLiteral("Группы..."), QStringLiteral("Редактировать список групп."), group);
    connect(DelTeamButton, &QPushButton::clicked, this, &TFormRegTeamsBase::DelTeamButtonClick);
    connect(ChangeTeamButton, &QPushButton::clicked, this, &TFormRegTeamsBase::ChangeTeamButtonClick);
    connect(UpdateIdButton, &QPushButton::clicked, this, &TFormRegTeamsBase::UpdateIdButtonClick);
    connect(UpdateAllIdButton, &QPushButton::clicked, this, &TFormRegTeamsBase::UpdateAllIdButtonClick);
    connect(GroupsButton, &QPushButton::clicked, this, &TFormRegTeamsBase::GroupsButtonClick);
    auto *layout = new QGridLayout(group);
    layout->addWidget(DelTeamButton, 0, 0);
    layout->addWidget(ChangeTeamButton, 1, 0);
    layout->addWidget(UpdateIdButton, 0, 1);
    layout->addWidget(UpdateAllIdButton, 1, 1);
    layout->addWidget(GroupsButton, 2, 0);
    return group;
}

void TFormRegTeamsBase::ApplyColors()
{
    // An unknown style index leaves the grid's colours as they are.
    if (!RavoPlatform::IsStyleIndex(m_services.StyleIndex()))
        return;
    const RavoPlatform::TRavoStyle &style = RavoPlatform::GetStyle(m_services.StyleIndex());
    Grid->SetColors(style.dockEnd, style.dockStart);
}

void TFormRegTeamsBase::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    // Qt shows the dialog again after every message box and sub-dialog; the copy is taken once,
    // or those edits would be lost.
    if (!DataTemp)
        FormActivate();
}

void TFormRegTeamsBase::FormActivate()
{
    // The fields are filled from the copy, and the grid is given the game and its group list
    // before the table is drawn. Then the editor opens on the name of row 1, which is the empty
    // row when there are no teams.
    DataTemp = MakeWorkingCopy();
    EnterGameName->setText(DataTemp->GetGameName());
    EnterGameGroupName->setText(DataTemp->GetGameGroupName());
    EnterPresenter->setText(DataTemp->GetGamePresenter());
    EnterCity->setText(DataTemp->GetGameCity());
    // A date of 0 means none was set, and the field shows today.
    EnterDate->setDate(DataTemp->GetDate() == 0 ? QDate::currentDate() : OleDayToDate(DataTemp->GetDate()));
    ShowGameState();
    Grid->LastGroup = 0;
    Grid->SetGame(DataTemp.get());
    Grid->FillGroupList();
    Grid->OutTable();
    Grid->OpenCell(QPoint(m_map.name, 1));
}

void TFormRegTeamsBase::EnableRowButtons(QPoint cell)
{
    // False until the copy exists, which is before the first showing.
    const bool teamRow = DataTemp && RegTeamOfRow(*DataTemp, cell.y()) != nullptr;
    DelTeamButton->setEnabled(teamRow);
    ChangeTeamButton->setEnabled(teamRow);
    UpdateIdButton->setEnabled(teamRow);
}

int TFormRegTeamsBase::CurrentTeamIndex() const
{
    // SelRow is a grid row; the team index is one less, and -1 means the header or the empty row.
    return DataTemp && RegTeamOfRow(*DataTemp, Grid->SelRow) ? Grid->SelRow - 1 : -1;
}

void TFormRegTeamsBase::resizeEvent(QResizeEvent *event)
{
    TFormTransmitter::resizeEvent(event);
    // The columns are laid out again by their shares at each resize.
    Grid->LayoutColumns();
}

void TFormRegTeamsBase::keyPressEvent(QKeyEvent *event)
{
    // Esc belongs to the cell editors; a stray one must not throw the registration away.
    if (event->key() == Qt::Key_Escape)
        return;
    TFormTransmitter::keyPressEvent(event);
}

void TFormRegTeamsBase::FormHelp()
{
    // With no help topic nothing is shown.
    if (!m_help_topic.isEmpty())
        m_services.ShowHelpTopic(m_help_topic);
}

void TFormRegTeamsBase::done(int result)
{
    // The dimensions are stored on every close: OK, Cancel or the close button.
    m_services.StoreWindowDimensions(this);
    TFormTransmitter::done(result);
}

void TFormRegTeamsBase::DelTeamButtonClick()
{
    const int index = CurrentTeamIndex();
    if (index < 0)
        return;
    // The team's name is read for the question before anything changes.
    const QString name = DataTemp->GetTeamDataAll(quint16(index))->Team;
    if (m_services.OutDialog(RegistrationDeleteQuestion + name + QStringLiteral(" ?"), RegistrationCaption, RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes)
        return;
    // Editors are hidden and the row buttons turned off before removal, since the rows below move
    // up and the selected row may no longer be a team.
    Grid->HideEditors();
    EnableRowButtons(QPoint(0, 0));
    DataTemp->RemoveTeam(quint16(index));
    Grid->OutTable();
}

void TFormRegTeamsBase::ChangeTeamButtonClick()
{
    const int index = CurrentTeamIndex();
    if (index < 0)
        return;
    const qint32 number = DataTemp->GetTeamDataAll(quint16(index))->NTeam;
    // The current number and the team count bound the new number that is asked for.
    const std::optional<int> target = AskNewNumber(this, m_services, EntryTexts::NewNumberTitle, number, DataTemp->GetQTAll());
    if (!target)
        return;
    // When the number cannot be changed a message says so, and the grid is left as it was.
    if (!DataTemp->ChangeTeamNumber(quint16(number), quint16(*target))) {
        m_services.OutMessage(EntryTexts::NumberNotChanged, EntryTexts::ErrorCaption);
        return;
    }
    Grid->HideEditors();
    Grid->OutTable();
}

void TFormRegTeamsBase::GroupsButtonClick()
{
    // The groups editor works on the copy; the grid is refreshed only when the editor reports a
    // change, with the group list refilled before the table.
    if (!DataTemp || !RunGroupsEditor(this, m_services, *DataTemp))
        return;
    Grid->FillGroupList();
    Grid->OutTable();
}

void TFormRegTeamsBase::UpdateIdButtonClick()
{
    const int index = CurrentTeamIndex();
    if (index < 0)
        return;
    // Open editors are hidden before the lookup's dialogs appear.
    Grid->HideEditors();
    if (LookupTeamId(this, m_services, *DataTemp, index))
        Grid->OutTable();
}

void TFormRegTeamsBase::UpdateAllIdButtonClick()
{
    // With no teams there is nothing to look up.
    if (!DataTemp || DataTemp->GetQTAll() == 0)
        return;
    Grid->HideEditors();
    if (LookupAllTeamIds(this, m_services, *DataTemp))
        Grid->OutTable();
}

void TFormRegTeamsBase::OKButtonClick()
{
    // Reset first, so an OK that fails leaves the result false.
    ResultIsOK = false;
    if (!DataTemp)
        return;
    if (const std::optional<TRegCheckFailure> failure = CheckData()) {
        ShowFailure(*failure);
        return;
    }
    Commit();
}

std::optional<TRegCheckFailure> TFormRegTeamsBase::CheckData()
{
    return RegCheckTeams(*DataTemp, m_map);
}

void TFormRegTeamsBase::ShowFailure(const TRegCheckFailure &failure)
{
    // The checks trimmed the texts: the grid shows them as they now are.
    Grid->OutTable();
    m_services.OutMessage(failure.message, EntryTexts::ErrorCaption);
    // Focus kinds other than Cell open no cell here.
    if (failure.focus == TRegFocus::Cell)
        Grid->OpenCell(failure.cell);
}

void TFormRegTeamsBase::Commit()
{
    // The suggestions are fed from the checked copy before it is committed.
    MainWindowParts::FeedSuggestions(m_edit.suggestions, *DataTemp);
    DataTemp->SetGameName(EnterGameName->text());
    DataTemp->SetGamePresenter(EnterPresenter->text());
    DataTemp->SetGameGroupName(EnterGameGroupName->text());
    DataTemp->SetDate(DateToOleDay(EnterDate->date()));
    DataTemp->SetGameCity(EnterCity->text());
    // The copy goes into the document as one edit under the undo caption, with the count from
    // CommitCount.
    m_edit.document.CommitEdit(*DataTemp, RegistrationUndoCaption, CommitCount());
    ResultIsOK = true;
    // ResultIsOK is set before accept, so it is already true when the dialog closes.
    accept();
}
