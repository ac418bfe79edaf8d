#pragma once

// The common frame of the group and tour editors: a grid with one row per item and an empty last
// row for a new one, a one-line editor laid over the selected cell as on every entry grid
// (TCellOverlay; Enter or Tab commits, Esc drops the typed text), OK and Cancel. The editors work
// on their own copy of the game; OKButtonClicked tells the caller whether to take it back.

#include "gui/dialogs/TFormTransmitter.h"

#include <QString>

#include <functional>
#include <vector>

class IDialogServices;
class QLineEdit;
class QVBoxLayout;
class QPushButton;
class QTableWidget;
class TCellOverlay;

class TEntryGridForm : public TFormTransmitter
{
    Q_OBJECT

public:
    // The cell last opened for editing (SelRow follows every selection).
    int SelCol = -1;
    int SelRow = -1;
    // False when shown; True only when OK accepted the data.
    bool OKButtonClicked = false;

    QTableWidget *Table = nullptr;
    QLineEdit *EnterValue = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;


    // Makes the cell current and opens it, as a click on it does.
    void OpenCell(int column, int row);
    void OKButtonClick();
    void CancelButtonClick();

protected:
    TEntryGridForm(QWidget *owner, IDialogServices &services, const QStringList &headers,
                   std::vector<double> shares, QString helpTopic);

    // Lays out the frame holding the grid, with OK and Cancel below it; the editor adds its own
    // commands to the frame's layout that comes back.
    QVBoxLayout *LayOutFrame(const QString &caption);

    // The number of item rows (the empty row follows them).
    virtual int ItemCount() const = 0;
    virtual QStringList RowTexts(int row) const = 0;
    // Enables the editor's buttons for the row now selected.
    virtual void UpdateButtons(int row) = 0;
    virtual bool AcceptsChar(int column, QChar c) const = 0;
    virtual int EditorMaxLength(int column) const;
    // Enter or Tab with the editor's text in cell (SelCol, SelRow).
    virtual void CommitText(const QString &text) = 0;
    // OK refuses two items of one name (compared without regard to case), naming them in the
    // message; the editor stays open.
    virtual QString ItemName(int row) const = 0;
    virtual QString SameNamesMessage(int first, int second) const = 0;
    // Whether two item names count as one; by default without regard to case (CaseKey).
    virtual bool SameNames(const QString &first, const QString &second) const;
    // After the message about two items of one name.
    virtual void SameNamesRefused(int first, int second);
    // Opens an editor of the editor's own over the cell; False leaves the cell to the one-line
    // editor.
    virtual bool OpenOwnEditor(int column, int row);
    virtual void FormActivate();

    // Rewrites every row from the game, lays out the columns and the buttons of the current row.
    virtual void Refill();
    void HideEditor();
    // Where the editor's own cell editors are laid over the grid.
    TCellOverlay &Overlay() { return *m_overlay; }
    bool IsItemRow(int row) const { return row >= 0 && row < ItemCount(); }

    void showEvent(QShowEvent *event) override;
    void FormHelp() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    IDialogServices &m_services;

private:
    bool CheckData();
    void TableSelectCell(int column, int row);
    bool EnterValueKeyPress(QKeyEvent *event);
    void LayOut();

    TCellOverlay *m_overlay = nullptr;
    std::vector<double> m_shares;
    QString m_help_topic;
};

// Runs an editor on a copy of game; on OK the game becomes a copy of the edited one and True
// comes back, on Cancel the game stays as it was.
template <typename Editor, typename Game>
bool RunEntryEditor(QWidget *owner, IDialogServices &services, Game &game)
{
    Editor editor(owner, services);
    editor.SetData(game);
    editor.exec();
    if (!editor.OKButtonClicked)
        return false;
    game.Copy(*editor.DataTemp);
    return true;
}
