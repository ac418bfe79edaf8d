#pragma once

// The result-entry dialog of the leader programs: for one team, or that team's leader, the grid
// of themes by questions in which each answer is set to "+", "-" or "0" with the mouse. It works
// on its own copy of the game and hands the copy back as one undo step on OK.

#include "leader/entry/TLeaderServices.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;
class QRadioButton;
class TFLGameData;

namespace Leader {

class TFillDataGrid;

class TFormData : public QDialog
{
    Q_OBJECT

public:
    TFormData(const TLeaderServices &services, QWidget *owner);
    ~TFormData() override;

    // The dialog works on a deep copy; the caller keeps Data.
    void SetData(const TFLGameData &Data);

    QComboBox *SelectTeam = nullptr;
    QRadioButton *ChooseTeam = nullptr;
    QRadioButton *ChooseLeader = nullptr;
    TFillDataGrid *Table = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    // The dialog was closed with OK (and has handed its game back).
    bool OKButtonClicked = false;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void BuildControls();
    void FillTeamList();
    void SetTableSize();
    void TableMouseDown(QPoint cell, int third);
    void OKButtonClick();

    TLeaderServices m_services;
    std::unique_ptr<TFLGameData> DataTemp;
};

// The result-entry command of the leader main windows: the dialog on a copy of game with the team
// at position team among all teams chosen (none: the first), the leader's answers when the leader
// tab is shown and the game is played with leaders. True when the dialog handed its game back.
bool RunFormData(const TLeaderServices &services, QWidget *owner, const TFLGameData &game, int team, bool leaderTab);

} // namespace Leader
