#pragma once

// The tour editor of a classic game: each tour's question count and name, adding tours by typing
// in the empty last row, splitting, joining, renumbering and removing tours. The buttons act on
// the row selected now.
//
// From a registration dialog, on its working game:
//     if (RunToursEditor(this, services, *DataTemp)) ... refill the grid, show GetQQAll ...
// or step by step: TFormTours editor(this, services); editor.SetData(*DataTemp); editor.exec();
// when editor.OKButtonClicked, take a copy of editor.DataTemp. Cancel leaves the caller's game as
// it was.

#include "gui/dialogs/TEntryGridForm.h"

#include <memory>

class QLineEdit;
class TWWWGameData;

class TFormTours : public TEntryGridForm
{
    Q_OBJECT

public:
    // The count column takes at most this many digits.
    static constexpr int CountDigits = 5;

    TFormTours(QWidget *owner, IDialogServices &services);
    ~TFormTours() override;

    // The editor keeps a deep copy of its own.
    void SetData(const TWWWGameData &Data);

    std::unique_ptr<TWWWGameData> DataTemp;
    QLineEdit *OutQQ = nullptr;
    QPushButton *UniteNextButton = nullptr;
    QPushButton *SplitButton = nullptr;
    QPushButton *ChangeTourButton = nullptr;
    QPushButton *DelTourButton = nullptr;

    void DelTourButtonClick();
    void SplitButtonClick();
    void UniteNextButtonClick();
    void ChangeTourButtonClick();

protected:
    int ItemCount() const override;
    QStringList RowTexts(int row) const override;
    void UpdateButtons(int row) override;
    bool AcceptsChar(int column, QChar c) const override;
    int EditorMaxLength(int column) const override;
    void CommitText(const QString &text) override;
    QString ItemName(int row) const override;
    QString SameNamesMessage(int first, int second) const override;
    void FormActivate() override;
    void Refill() override;

private:
    // Stores the typed count or name; False when the text changes nothing.
    bool StoreText(const QString &text);
    // Runs a tour operation that might pass the question limit; a refusal is shown.
    template <typename Operation>
    bool WithinLimits(Operation operation);
};

// Edits the tours of game in the editor; on OK the game becomes a copy of the edited one and
// True comes back.
bool RunToursEditor(QWidget *owner, IDialogServices &services, TWWWGameData &game);
