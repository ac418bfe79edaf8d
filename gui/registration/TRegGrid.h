#pragma once

// The team grid of a registration window with its overlay editors (TCellOverlay): the selected
// cell gets a one-line editor, a group list or a yes/no list laid over it; Enter or Tab commits
// and moves on, Esc drops what was typed. Typing completes stored team data. The column map says which cell gets which editor,
// so the leader registration uses the same grid with its own columns.

#include "gui/registration/RegColumns.h"

#include <QObject>
#include <QPoint>

class QComboBox;
class TCellOverlay;
class QLineEdit;
class QTableWidget;
class QWidget;
class TGameData;
class TSuggestRavoData;

class TRegGrid : public QObject
{
    Q_OBJECT

public:
    TRegGrid(QWidget *parent, const TRegColumns &map, TSuggestRavoData &stored);

    // The game shown and edited; the caller keeps it and sets it again when it replaces it.
    void SetGame(TGameData *game);
    // Writes every row anew (teams + header + the empty row for a new team), then lays out.
    void OutTable();
    // After an edit of one team: only its row, unless the edit added a team.
    void OutRow(int row);
    // The group list offered for the group column.
    void FillGroupList();
    // Column widths from the grid's width; the visible editor follows its cell.
    void LayoutColumns();
    // Makes cell current and opens its editor, also when it already was current.
    void OpenCell(QPoint cell);
    void HideEditors();
    void SetColors(const QColor &window, const QColor &fixed);

    int SelCol = 0;
    int SelRow = 0;
    int LastGroup = 0;

    QTableWidget *Table = nullptr;
    QLineEdit *EnterValue = nullptr;
    QComboBox *ChooseValue = nullptr;
    QComboBox *ChooseYesNo = nullptr;

signals:
    // A cell was selected (the header excluded); row as in the grid, the first team in row 1.
    void CellSelected(QPoint cell);

private:
    void TableSelectCell(int column, int row);
    void OpenTextEditor(QPoint cell);
    void OpenGroupList(QPoint cell);
    void OpenYesNoList(QPoint cell);
    bool IsDroppedOn(const QComboBox *list, QPoint cell) const;
    void ShowEditor(QWidget *editor, QPoint cell);

    bool EnterValueKey(int key, const QString &text);
    bool ChooseValueKey(int key);
    bool ChooseYesNoKey(int key);
    // Enter chooses and moves on to after_enter; Esc drops the list.
    bool ListKey(QComboBox *list, int key, QPoint after_enter);
    void DropEditor(QWidget *editor);
    void CommitText();
    bool Complete(const QString &typed);
    void MoveTo(QPoint cell);
    void ChooseValueChange(int index);
    void ChooseYesNoChange(int index);

    const TRegColumns &m_map;
    TSuggestRavoData &m_stored;
    TGameData *m_game = nullptr;
    TCellOverlay *m_overlay = nullptr;
    // Set while the grid fills its own lists and cells, so that no choice is taken from it.
    bool m_filling = false;
};
