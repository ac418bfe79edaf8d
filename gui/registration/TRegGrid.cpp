/*
 * Keeps a QTableWidget and three overlay editors in step with a game the caller owns. Selecting a
 * cell, by the table or by the overlay, runs TableSelectCell: it records SelCol/SelRow, emits
 * CellSelected and opens the editor that the column map and the game choose for that cell. The
 * editors' key handlers commit through the Reg helpers, rewrite the touched row with OutRow (or
 * the whole table when the row count changed) and move on with MoveTo/OpenCell. Grid rows count
 * the header as row 0 while table rows start at the first team, so every crossing goes through
 * TableRow or adds one. Fills done by the grid itself set m_filling, so no change they cause is
 * taken as the user's choice.
 */
#include "gui/registration/TRegGrid.h"

#include "core/model/RavoBaseUnit.h"
#include "gui/grid/EntryGrid.h"
#include "gui/grid/TCellOverlay.h"
#include "gui/registration/RegEditing.h"
#include "platform/StyleTable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>


namespace {

// The table shows the header in its own frozen header; its rows are the grid's team rows.
int TableRow(int grid_row)
{
    // Grid row 1, the first team, is table row 0; grid row 0 is the header and has no table row.
    return grid_row - 1;
}

// In the text editor Tab commits like Enter; the lists treat Tab and Enter each in their own way.
bool IsCommitKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The editors are children of the table's viewport, where the overlay lays them over cells. The
// overlay's callback and currentCellChanged both give table rows, so both add one to reach grid
// rows.
TRegGrid::TRegGrid(QWidget *parent, const TRegColumns &map, TSuggestRavoData &stored)
    : QObject(parent), m_map(map), m_stored(stored)
{
    Table = new QTableWidget(parent);
    SetUpEntryTable(*Table);
    Table->setColumnCount(m_map.Count());
    m_overlay = new TCellOverlay(*Table, [this](int column, int row) { TableSelectCell(column, row + 1); });

    EnterValue = new QLineEdit(Table->viewport());
    EnterValue->setObjectName(QStringLiteral("EnterValue"));
    ChooseValue = new QComboBox(Table->viewport());
    ChooseValue->setObjectName(QStringLiteral("ChooseValue"));
    ChooseYesNo = new QComboBox(Table->viewport());
    ChooseYesNo->setObjectName(QStringLiteral("ChooseYesNo"));
    // Index 0 is Yes and index 1 is No; OpenYesNoList and ChooseYesNoChange rely on that order.
    ChooseYesNo->addItems({RegTexts::Yes, RegTexts::No});
    // Each key handler returns true when it took the key; the text editor's handler also gets the
    // typed text for completion.
    m_overlay->AddEditor(EnterValue, [this](QKeyEvent &key) { return EnterValueKey(key.key(), key.text()); });
    m_overlay->AddEditor(ChooseValue, [this](QKeyEvent &key) { return ChooseValueKey(key.key()); });
    m_overlay->AddEditor(ChooseYesNo, [this](QKeyEvent &key) { return ChooseYesNoKey(key.key()); });

    connect(Table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { TableSelectCell(column, row + 1); });
    // These signals also fire when the grid fills or sets the lists itself; m_filling makes the
    // handlers ignore those changes.
    connect(ChooseValue, &QComboBox::currentIndexChanged, this, &TRegGrid::ChooseValueChange);
    connect(ChooseYesNo, &QComboBox::currentIndexChanged, this, &TRegGrid::ChooseYesNoChange);
}

void TRegGrid::SetGame(TGameData *game)
{
    m_game = game;
}

void TRegGrid::OutTable()
{
    if (!m_game)
        return;
    {
        // The flag and the signal blocker keep the refill from reopening an editor through
        // currentCellChanged or from being read as a choice; both end with the block, before
        // LayoutColumns.
        const QScopedValueRollback filling(m_filling, true);
        const QSignalBlocker blocker(Table);
        Table->clearContents();
        Table->setColumnCount(m_map.Count());
        // The header lives in the table's own header, so the table gets one row fewer than the
        // grid; the loop from grid row 1 fills every team row and the empty last row alike.
        Table->setRowCount(RegRowCount(*m_game) - 1);
        for (int column = 0; column < m_map.Count(); ++column) {
            Table->setHorizontalHeaderItem(column, new QTableWidgetItem(m_map.At(column).header));
            for (int row = 1; row < RegRowCount(*m_game); ++row)
                Table->setItem(TableRow(row), column,
                               new QTableWidgetItem(RegCellText(*m_game, m_map, QPoint(column, row))));
        }
    }
    LayoutColumns();
}

void TRegGrid::OutRow(int row)
{
    // The header row and rows past the end are ignored.
    if (!m_game || row < 1 || row >= RegRowCount(*m_game))
        return;
    // A commit on the empty last row adds a team and changes the row count; then the whole table
    // is written, which also lays out the columns.
    if (Table->rowCount() != RegRowCount(*m_game) - 1) {
        OutTable();
        return;
    }
    const QScopedValueRollback filling(m_filling, true);
    const QSignalBlocker blocker(Table);
    for (int column = 0; column < m_map.Count(); ++column)
        Table->setItem(TableRow(row), column, new QTableWidgetItem(RegCellText(*m_game, m_map, QPoint(column, row))));
}

void TRegGrid::FillGroupList()
{
    if (!m_game)
        return;
    const QScopedValueRollback filling(m_filling, true);
    // Clearing and refilling moves the list's current index, which must not assign a group, hence
    // m_filling.
    ChooseValue->clear();
    for (quint16 i = 0; i < m_game->GetGroupsCount(); ++i)
        ChooseValue->addItem(m_game->GetGroup(i)->GetName());
}

void TRegGrid::LayoutColumns()
{
    std::vector<double> shares;
    for (const TRegColumn &column : m_map.columns)
        shares.push_back(column.share);
    // Each column's share from the map goes to LayOutColumns; then the overlay moves a shown
    // editor onto its cell's new place.
    LayOutColumns(*Table, shares);
    m_overlay->FollowCell();
}

void TRegGrid::OpenCell(QPoint cell)
{
    // Selecting the cell that is already current emits no currentCellChanged, so the editor is
    // opened directly; otherwise setCurrentCell reaches TableSelectCell through that signal.
    if (Table->currentRow() == TableRow(cell.y()) && Table->currentColumn() == cell.x())
        TableSelectCell(cell.x(), cell.y());
    else
        Table->setCurrentCell(TableRow(cell.y()), cell.x());
}

void TRegGrid::HideEditors()
{
    m_overlay->HideAll();
}

void TRegGrid::SetColors(const QColor &window, const QColor &fixed)
{
    // The editors lie on the window colour, which is dark in some styles.
    const QColor text = RavoPlatform::TextColourOn(window, window);
    for (QWidget *editor : {static_cast<QWidget *>(EnterValue), static_cast<QWidget *>(ChooseValue),
                            static_cast<QWidget *>(ChooseYesNo)}) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, window);
        palette.setColor(QPalette::Button, window);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
        editor->setPalette(palette);
    }
    // The header gets the fixed colour, with a text colour picked to read on it.
    QPalette header = Table->horizontalHeader()->palette();
    header.setColor(QPalette::Button, fixed);
    header.setColor(QPalette::Window, fixed);
    header.setColor(QPalette::ButtonText, RavoPlatform::TextColourOn(fixed, fixed));
    Table->horizontalHeader()->setPalette(header);
}

void TRegGrid::TableSelectCell(int column, int row)
{
    // The header row and columns the map lacks open nothing and leave the selection as it was.
    if (!m_game || row < 1 || !m_map.Contains(column))
        return;
    // The selection is stored before the signal and the editor, because every key and change
    // handler writes to the cell SelCol/SelRow name.
    SelCol = column;
    SelRow = row;
    emit CellSelected(QPoint(column, row));
    const QPoint cell(column, row);
    switch (RegEditorOf(*m_game, m_map, cell)) {
    case TRegEditor::Text:
        OpenTextEditor(cell);
        break;
    case TRegEditor::Group:
        OpenGroupList(cell);
        break;
    case TRegEditor::Official:
        OpenYesNoList(cell);
        break;
    case TRegEditor::None:
        HideEditors();
        break;
    }
}

void TRegGrid::OpenTextEditor(QPoint cell)
{
    EnterValue->setText(RegEditorText(*m_game, m_map, m_stored, cell));
    ShowEditor(EnterValue, cell);
    EnterValue->selectAll();
}

void TRegGrid::OpenGroupList(QPoint cell)
{
    // When this cell's list is already shown with its popup open, it is left as it is rather than
    // reset and shown again.
    if (IsDroppedOn(ChooseValue, cell))
        return;
    // The cell's group text sets the proposed index when it names a group; otherwise the group
    // last chosen stays the proposal.
    if (std::optional<int> index = RegGroupIndexOfText(*m_game, RegCellText(*m_game, m_map, cell)))
        LastGroup = *index;
    {
        const QScopedValueRollback filling(m_filling, true);
        // An index past the list's end leaves no item current (-1); m_filling keeps this setting
        // from assigning a group.
        ChooseValue->setCurrentIndex(LastGroup < ChooseValue->count() ? LastGroup : -1);
    }
    ShowEditor(ChooseValue, cell);
}

void TRegGrid::OpenYesNoList(QPoint cell)
{
    if (IsDroppedOn(ChooseYesNo, cell))
        return;
    {
        const QScopedValueRollback filling(m_filling, true);
        // Only the Yes text shows Yes; any other text, the empty one included, shows No.
        ChooseYesNo->setCurrentIndex(RegCellText(*m_game, m_map, cell) == RegTexts::Yes ? 0 : 1);
    }
    ShowEditor(ChooseYesNo, cell);
}

bool TRegGrid::IsDroppedOn(const QComboBox *list, QPoint cell) const
{
    // True only while this list is visible, its popup is open, and the cell is the one already
    // selected.
    return list->isVisible() && list->view()->isVisible() && SelCol == cell.x() && SelRow == cell.y();
}

void TRegGrid::ShowEditor(QWidget *editor, QPoint cell)
{
    m_overlay->Show(editor, cell.x(), TableRow(cell.y()));
}

bool TRegGrid::EnterValueKey(int key, const QString &text)
{
    // The key is consumed even when the commit does not take the text.
    if (IsCommitKey(key)) {
        CommitText();
        return true;
    }
    if (key == Qt::Key_Escape) {
        DropEditor(EnterValue);
        return true;
    }
    // Only a single typed character may complete; returning false lets the line edit insert it as
    // usual.
    return text.size() == 1 && Complete(text);
}

bool TRegGrid::ChooseValueKey(int key)
{
    // Tab moves past the group column without choosing anything; Enter, through ListKey, chooses
    // and moves to the same row's official column.
    if (key == Qt::Key_Tab) {
        MoveTo(RegNextCell(*m_game, m_map, QPoint(m_map.group, SelRow)));
        return true;
    }
    return ListKey(ChooseValue, key, QPoint(m_map.official, SelRow));
}

bool TRegGrid::ChooseYesNoKey(int key)
{
    return ListKey(ChooseYesNo, key, RegNextRowCell(m_map, QPoint(SelCol, SelRow)));
}

bool TRegGrid::ListKey(QComboBox *list, int key, QPoint after_enter)
{
    if (IsEnter(key)) {
        // Enter applies the shown index explicitly: the index set on opening was set under
        // m_filling, and choosing the item that is already current emits no currentIndexChanged.
        if (list == ChooseValue)
            ChooseValueChange(list->currentIndex());
        else
            ChooseYesNoChange(list->currentIndex());
        MoveTo(after_enter);
        return true;
    }
    if (key == Qt::Key_Escape) {
        DropEditor(list);
        // After Esc the whole table is written again from the game.
        OutTable();
        return true;
    }
    return false;
}

void TRegGrid::DropEditor(QWidget *editor)
{
    m_overlay->Drop(editor);
}

void TRegGrid::CommitText()
{
    if (!m_game)
        return;
    // RegCommitText gives the cell to move to, or nothing when it did not take the text; then
    // nothing is written and the editor keeps its text.
    const std::optional<QPoint> next = RegCommitText(*m_game, m_map, m_stored, QPoint(SelCol, SelRow), EnterValue->text());
    if (!next)
        return;
    // OutRow writes the whole table when this commit added a team.
    OutRow(SelRow);
    MoveTo(*next);
}

bool TRegGrid::Complete(const QString &typed)
{
    // Only characters that RegStartsLookup accepts start a completion.
    if (!m_game || !RegStartsLookup(typed.at(0)))
        return false;
    const QString prefix = RegTypedPrefix(EnterValue->text(), EnterValue->selectionStart(),
                                          int(EnterValue->selectedText().size()), typed.at(0));
    const QString found = RegCompletion(m_map, m_stored, SelCol, prefix);
    if (found.isEmpty())
        return false;
    EnterValue->setText(found);
    // The completed part is left selected so the next key replaces it: prefix "Ab" (2) and found
    // "Abend" (5) put the cursor at 5, then select back 3 characters, "end".
    EnterValue->setCursorPosition(int(found.size()));
    EnterValue->cursorBackward(true, int(found.size() - prefix.size()));
    return true;
}

void TRegGrid::MoveTo(QPoint cell)
{
    // Cells past the last grid row or in columns the map lacks are ignored.
    if (cell.y() >= RegRowCount(*m_game) || !m_map.Contains(cell.x()))
        return;
    OpenCell(cell);
}

void TRegGrid::ChooseValueChange(int index)
{
    // A choice that RegChooseGroup refuses leaves LastGroup and the row unchanged.
    if (m_filling || !m_game || !RegChooseGroup(*m_game, SelRow, index))
        return;
    LastGroup = index;
    OutRow(SelRow);
}

void TRegGrid::ChooseYesNoChange(int index)
{
    // An index of -1, with no item current, sets nothing.
    if (m_filling || !m_game || index < 0)
        return;
    RegSetOfficial(*m_game, SelRow, index == 0);
    OutRow(SelRow);
}
