/*
 * Runs the entry grid shared by the group and tour editors. The constructor builds the table, a
 * line editor inside the table's viewport and the two buttons, and subclasses place them with
 * LayOutFrame. Each show clears OKButtonClicked and refills every row from ItemCount and RowTexts,
 * plus one empty row. Every cell choice goes through TableSelectCell, which either only selects
 * the row, lets the subclass open its own editor, or lays the line editor over the cell. Enter or
 * Tab then hands the text to CommitText. OK refuses duplicate names before it accepts.
 */
#include "gui/dialogs/TEntryGridForm.h"

#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/frame/IDialogServices.h"
#include "gui/frame/StyleColours.h"
#include "gui/grid/EntryGrid.h"
#include "gui/grid/TCellOverlay.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

TEntryGridForm::TEntryGridForm(QWidget *owner, IDialogServices &services, const QStringList &headers,
                               std::vector<double> shares, QString helpTopic)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services),
      m_shares(std::move(shares)), m_help_topic(std::move(helpTopic))
{
    Table = new QTableWidget(this);
    SetUpEntryTable(*Table);
    Table->setColumnCount(int(headers.size()));
    Table->setHorizontalHeaderLabels(headers);
    // Viewport resizes reach eventFilter, which lays the columns out again and moves the open
    // editor with its cell.
    Table->viewport()->installEventFilter(this);
    m_overlay = new TCellOverlay(*Table, [this](int column, int row) { TableSelectCell(column, row); });
    // currentCellChanged gives (row, column) while TableSelectCell takes (column, row), hence the
    // swap.
    connect(Table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { TableSelectCell(column, row); });

    EnterValue = new QLineEdit(Table->viewport());
    EnterValue->setObjectName(QStringLiteral("EnterValue"));
    EnterValue->setFrame(false);
    m_overlay->AddEditor(EnterValue, [this](QKeyEvent &key) { return EnterValueKeyPress(&key); });

    OKButton = MakeOkButton(this);
    CancelButton = MakeCancelButton(this);
    connect(OKButton, &QPushButton::clicked, this, &TEntryGridForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TEntryGridForm::CancelButtonClick);
}

QVBoxLayout *TEntryGridForm::LayOutFrame(const QString &caption)
{
    auto *frame = new QGroupBox(caption, this);
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(Table, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    return inner;
}

int TEntryGridForm::EditorMaxLength(int) const
{
    // 32767 is QLineEdit's own default length, so the base form sets no limit; subclasses lower it
    // per column.
    return 32767;
}

void TEntryGridForm::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    FormActivate();
}

void TEntryGridForm::FormActivate()
{
    OKButtonClicked = false;
    Refill();
    // Focus on the grid would select its first cell, which counts as a choice of row.
    OKButton->setFocus();
}

void TEntryGridForm::Refill()
{
    {
        // With signals blocked, rewriting rows fires no currentCellChanged, so a refill opens no
        // editor and leaves SelRow alone until the end.
        const QSignalBlocker blocker(Table);
        // One row more than items: 3 groups give 4 rows, rows 0 to 2 filled and row 3 blank for a
        // new name.
        const int rows = ItemCount() + 1;
        Table->setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            const QStringList texts = r < ItemCount() ? RowTexts(r) : QStringList();
            for (int c = 0; c < Table->columnCount(); ++c) {
                const QString text = c < texts.size() ? texts[c] : QString();
                // Existing items are reused and only retexted, so the current cell survives the
                // refill; columns past the row's texts get an empty string.
                if (QTableWidgetItem *item = Table->item(r, c))
                    item->setText(text);
                else
                    Table->setItem(r, c, new QTableWidgetItem(text));
            }
        }
    }
    LayOut();
    // A current row of -1 (none) leaves the buttons as they were.
    SelRow = Table->currentRow();
    if (SelRow >= 0)
        UpdateButtons(SelRow);
}

void TEntryGridForm::LayOut()
{
    LayOutColumns(*Table, m_shares);
    m_overlay->FollowCell();
}

void TEntryGridForm::OpenCell(int column, int row)
{
    if (row < 0 || row >= Table->rowCount())
        return;
    // Setting the cell that is already current emits no currentCellChanged, so the editor is
    // reopened by a direct call.
    if (Table->currentRow() == row && Table->currentColumn() == column)
        TableSelectCell(column, row);
    else
        Table->setCurrentCell(row, column);
}

void TEntryGridForm::TableSelectCell(int column, int row)
{
    // Negative coordinates arrive when the table loses its current cell.
    if (row < 0 || column < 0)
        return;
    SelRow = row;
    UpdateButtons(row);
    // The first column is never edited in place; choosing it only selects the row and closes any
    // editor.
    if (column == 0) {
        HideEditor();
        return;
    }
    // SelCol is set only past that return, so it can lag behind SelRow.
    SelCol = column;
    if (OpenOwnEditor(column, row))
        return;
    EnterValue->setMaxLength(EditorMaxLength(column));
    EnterValue->setText(Table->item(row, column) ? Table->item(row, column)->text() : QString());
    m_overlay->Show(EnterValue, column, row);
    // With the whole text selected, typing replaces the cell's value instead of adding to it.
    EnterValue->selectAll();
}

void TEntryGridForm::HideEditor()
{
    m_overlay->HideAll();
}

bool TEntryGridForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Table->viewport() && event->type() == QEvent::Resize)
        LayOut();
    return TFormTransmitter::eventFilter(watched, event);
}

// True when the key is consumed.
bool TEntryGridForm::EnterValueKeyPress(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // Tab is consumed like Enter, so it commits instead of moving the focus out of the grid.
        CommitText(EnterValue->text());
        return true;
    case Qt::Key_Escape:
        // Consumed here, so Esc drops only the typed text and does not go on to close the dialog.
        m_overlay->Drop(EnterValue);
        return true;
    default:
        break;
    }
    // Control characters (erasing, clipboard keys) always reach the editor.
    const QString text = event->text();
    // One refused printable character swallows the whole key event, even when its text holds
    // several characters.
    for (QChar c : text)
        if (c.category() != QChar::Other_Control && !AcceptsChar(SelCol, c))
            return true;
    return false;
}

void TEntryGridForm::FormHelp()
{
    m_services.ShowHelpTopic(m_help_topic);
}

void TEntryGridForm::OKButtonClick()
{
    if (!CheckData())
        return;
    OKButtonClicked = true;
    accept();
}

bool TEntryGridForm::CheckData()
{
    // Only item rows are collected; the empty last row holds no name.
    std::vector<QString> names;
    for (int row = 0; row < ItemCount(); ++row)
        names.push_back(ItemName(row));
    const auto [first, second] =
        FindSameNames(names, [this](const QString &a, const QString &b) { return SameNames(a, b); });
    // A negative first index means no two names matched.
    if (first < 0)
        return true;
    m_services.OutMessage(SameNamesMessage(first, second), EntryTexts::ErrorCaption);
    // Both rows are handed to the subclass after the message; the base hook does nothing.
    SameNamesRefused(first, second);
    return false;
}

bool TEntryGridForm::SameNames(const QString &first, const QString &second) const
{
    return CaseKey(first) == CaseKey(second);
}

void TEntryGridForm::SameNamesRefused(int, int)
{
}

bool TEntryGridForm::OpenOwnEditor(int, int)
{
    return false;
}

void TEntryGridForm::CancelButtonClick()
{
    reject();
}
