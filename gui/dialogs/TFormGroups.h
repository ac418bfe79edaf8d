#pragma once

// The group editor: names, adds and removes the team groups of a game of any kind, so that the
// leader program's registration opens it just as Ravo32's does.
//
// From a registration dialog, on its working game:
//     if (RunGroupsEditor(this, services, *DataTemp)) ... refill the group list and the grid ...
// or step by step: TFormGroups editor(this, services); editor.SetData(*DataTemp); editor.exec();
// when editor.OKButtonClicked, take a copy of editor.DataTemp. Cancel leaves the caller's game as
// it was.

#include "gui/dialogs/TEntryGridForm.h"

#include <memory>

class TGameData;

class TFormGroups : public TEntryGridForm
{
    Q_OBJECT

public:
    TFormGroups(QWidget *owner, IDialogServices &services);
    ~TFormGroups() override;

    // The editor keeps a deep copy of its own.
    void SetData(const TGameData &Data);

    std::unique_ptr<TGameData> DataTemp;
    QPushButton *DelGroupButton = nullptr;

    void DelGroupButtonClick();

protected:
    int ItemCount() const override;
    QStringList RowTexts(int row) const override;
    void UpdateButtons(int row) override;
    bool AcceptsChar(int column, QChar c) const override;
    void CommitText(const QString &text) override;
    QString ItemName(int row) const override;
    QString SameNamesMessage(int first, int second) const override;
    void showEvent(QShowEvent *event) override;
};

// Edits the groups of game in the editor; on OK the game becomes a copy of the edited one and
// True comes back.
bool RunGroupsEditor(QWidget *owner, IDialogServices &services, TGameData &game);
