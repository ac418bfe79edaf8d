/*
 * Edits a game's groups on a private copy. SetData takes the copy, and the grid shows one numbered
 * row per group. A name committed on a group row renames that group, and one committed on the
 * empty last row adds a group. Delete asks first, then removes the current row's group.
 * RunGroupsEditor runs the whole cycle through RunEntryEditor.
 */
#include "gui/dialogs/TFormGroups.h"

#include "core/model/RavoBaseUnit.h"
#include "gui/frame/IDialogServices.h"
#include "gui/grid/EntryGrid.h"
#include "platform/MessagePrompter.h"

#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString GroupsCaption = QStringLiteral("Группы");
const QString GroupsFrameCaption = QStringLiteral(" Информация о группах ");
const QString GroupsNameHeader = QStringLiteral("Название группы");
const QString GroupsDeleteQuestion = QStringLiteral("Удалить группу \"");
const QString GroupsSameNamesText = QStringLiteral("Две группы называются одинаково: ");
const QString GroupsHelpTopic = QStringLiteral("groups.html");

} // namespace

TFormGroups::TFormGroups(QWidget *owner, IDialogServices &services)
    : TEntryGridForm(owner, services, {QStringLiteral("№"), GroupsNameHeader}, {0.08, 0.92}, GroupsHelpTopic)
{
    setObjectName(QStringLiteral("FormGroups"));
    setWindowTitle(GroupsCaption);
    DelGroupButton = new QPushButton(QStringLiteral("Удалить"), this);
    DelGroupButton->setEnabled(false);
    connect(DelGroupButton, &QPushButton::clicked, this, &TFormGroups::DelGroupButtonClick);

    LayOutFrame(GroupsFrameCaption)->addWidget(DelGroupButton, 0, Qt::AlignLeft);
    setFixedSize(282, 364);
}

TFormGroups::~TFormGroups() = default;

void TFormGroups::SetData(const TGameData &Data)
{
    DataTemp = Data.GetCopy();
}

void TFormGroups::showEvent(QShowEvent *event)
{
    TEntryGridForm::showEvent(event);
    // The form is centred on the available area of the screen it opens on, and stays put when it
    // has no screen.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
}

int TFormGroups::ItemCount() const
{
    // Before SetData there is no game, so the grid shows only its empty row.
    return DataTemp ? DataTemp->GetGroupsCount() : 0;
}

QStringList TFormGroups::RowTexts(int row) const
{
    // Rows are numbered from 1 while group indexes start at 0.
    return {QString::number(row + 1), DataTemp->GetGroup(quint16(row))->GetName()};
}

void TFormGroups::UpdateButtons(int row)
{
    // Delete is enabled only on a group row, never on the empty last row.
    DelGroupButton->setEnabled(IsItemRow(row));
}

bool TFormGroups::AcceptsChar(int, QChar c) const
{
    return IsNameChar(c);
}

void TFormGroups::CommitText(const QString &text)
{
    // An empty text changes nothing: no group is renamed to nothing, and Enter on the blank row
    // adds none.
    if (text.isEmpty() || !DataTemp)
        return;
    if (IsItemRow(SelRow)) {
        DataTemp->GetGroup(quint16(SelRow))->SetName(text);
        DataTemp->RebuildGroupTeams();
    } else {
        DataTemp->AddGroup(std::make_unique<TGroupData>(text));
    }
    // The row is saved because Refill may reset SelRow. The next row's name cell then opens, so
    // after a group is added on row 2, the new blank row 3 opens for the next name.
    const int row = SelRow;
    Refill();
    OpenCell(1, row + 1);
}

void TFormGroups::DelGroupButtonClick()
{
    const int row = Table->currentRow();
    if (!DataTemp || DataTemp->GetGroupsCount() == 0 || !IsItemRow(row))
        return;
    const QString name = DataTemp->GetGroup(quint16(row))->GetName();
    if (m_services.OutDialog(GroupsDeleteQuestion + name + QStringLiteral("\" ?"), GroupsCaption, RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes)
        return;
    HideEditor();
    // The editor is hidden first so it does not stay over a row that the removal shifts.
    DataTemp->RemoveGroup(quint16(row));
    Refill();
}

QString TFormGroups::ItemName(int row) const
{
    return DataTemp->GetGroup(quint16(row))->GetName();
}

QString TFormGroups::SameNamesMessage(int first, int second) const
{
    return GroupsSameNamesText + ItemName(first) + QStringLiteral(" и ") + ItemName(second);
}

bool RunGroupsEditor(QWidget *owner, IDialogServices &services, TGameData &game)
{
    return RunEntryEditor<TFormGroups>(owner, services, game);
}
