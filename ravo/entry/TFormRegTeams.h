#pragma once

// Team registration: the identity texts of the game, its question count or tours, its groups
// and its teams. The dialog works on its own copy of the game, taken when it is first shown;
// OK checks the copy and commits it as one undo step, Cancel drops every change. The caller
// shows it modally and reads ResultIsOK.

#include "TFormTransmitter.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

class IRavoMainServices;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TRegGrid;
struct TRegCheckFailure;
class TWWWGameData;

class TFormRegTeams : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormRegTeams(QWidget *owner, IRavoMainServices &services);
    ~TFormRegTeams() override;

    // True only after OK committed the game.
    bool ResultIsOK = false;

    // The working copy; none before the dialog was first shown.
    TWWWGameData *Data() const { return DataTemp.get(); }

    QLineEdit *EnterGameName = nullptr;
    QLineEdit *EnterGameGroupName = nullptr;
    QLineEdit *EnterPresenter = nullptr;
    QLineEdit *EnterCity = nullptr;
    QDateEdit *EnterDate = nullptr;
    QLineEdit *EnterQQ = nullptr;
    QToolButton *EnterQMinus = nullptr;
    QToolButton *EnterQPlus = nullptr;
    QToolButton *SevToursCheck = nullptr;
    QPushButton *ToursButton = nullptr;
    QPushButton *DelTeamButton = nullptr;
    QPushButton *ChangeTeamButton = nullptr;
    QPushButton *UpdateIdButton = nullptr;
    QPushButton *UpdateAllIdButton = nullptr;
    QPushButton *GroupsButton = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    TRegGrid *Grid = nullptr;

    void DelTeamButtonClick();
    void ChangeTeamButtonClick();
    void SevToursCheckClick();
    void ToursButtonClick();
    void GroupsButtonClick();
    void UpdateIdButtonClick();
    void UpdateAllIdButtonClick();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormHelp() override;
    void done(int result) override;

private:
    QGroupBox *MakeGameInfoGroup();
    QGroupBox *MakeQuestionsGroup();
    QGroupBox *MakeTeamsGroup();
    void ApplyColors();
    void FormActivate();
    void ApplyToursState();
    void EnableRowButtons(QPoint cell);
    void StepQuestionCount(int step);
    void ShowFailure(const TRegCheckFailure &failure);
    void Commit();
    // The team of the grid's current row, or none on the empty last row.
    int CurrentTeamIndex() const;

    IRavoMainServices &m_services;
    std::unique_ptr<TWWWGameData> DataTemp;
};
