#pragma once

// The theme editor of a leader game: each theme's name, coefficient and minus flag; a theme is
// added by typing into the empty last row, moved to another number (its answers with it) and
// deleted. It works on a copy of its own, which the caller takes back when OK closed it; Cancel
// drops every change.
//
// From the registration, on its working game:
//     if (RunThemesEditor(this, services, *DataTemp)) ... the game now has the edited themes ...

#include "gui/dialogs/TEntryGridForm.h"

#include <memory>

class QComboBox;
class TFLGameData;

namespace Leader {

class TFormThemes : public TEntryGridForm
{
    Q_OBJECT

public:
    TFormThemes(QWidget *owner, IDialogServices &services);
    ~TFormThemes() override;

    // The editor keeps a deep copy of its own.
    void SetData(const TFLGameData &Data);
    std::unique_ptr<TFLGameData> DataTemp;

    QPushButton *DelThemeButton = nullptr;
    QPushButton *ChangeThemeButton = nullptr;
    QComboBox *ChooseYesNo = nullptr;

    void DelThemeButtonClick();
    void ChangeThemeButtonClick();

protected:
    int ItemCount() const override;
    QStringList RowTexts(int row) const override;
    void UpdateButtons(int row) override;
    bool AcceptsChar(int column, QChar c) const override;
    void CommitText(const QString &text) override;
    bool OpenOwnEditor(int column, int row) override;
    QString ItemName(int row) const override;
    bool SameNames(const QString &first, const QString &second) const override;
    QString SameNamesMessage(int first, int second) const override;
    void SameNamesRefused(int first, int second) override;

private:
    bool ChooseYesNoKey(int key);
    void ChooseYesNoChange(int index);
    // Both editors hidden and both row commands off, after the theme list changed its order.

    // Set while the editor fills the list itself, so that no choice is taken from it.
    bool m_filling = false;
};

// Edits the themes of game in the editor; on OK the game becomes a copy of the edited one and
// True comes back.
bool RunThemesEditor(QWidget *owner, IDialogServices &services, TFLGameData &game);

} // namespace Leader
