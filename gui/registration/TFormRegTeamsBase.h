#pragma once

// What the registration windows of the two scoring programs share: the identity texts of the
// game, the team grid with its overlay editors (TRegGrid), the row commands (delete, number,
// team ids, groups), the OK checks and the commit. Each program adds its middle tool group, its
// own checks and what follows the commit; the game kind stays the program's.
//
// The window works on its own copy of the game, taken when it is first shown (message boxes and
// sub-dialogs show it again, and their edits must stay); OK checks the copy and hands it back as
// one undo step, Cancel drops every change. The caller shows it modally and reads ResultIsOK.

#include "core/document/TGameDocument.h"
#include "gui/dialogs/TFormTransmitter.h"
#include "gui/registration/TGameEditServices.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class IDialogServices;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TGameData;
class TRegGrid;
struct TRegCheckFailure;
struct TRegColumns;

class TFormRegTeamsBase : public TFormTransmitter
{
    Q_OBJECT

public:
    ~TFormRegTeamsBase() override;

    // True only after OK committed the game.
    bool ResultIsOK = false;

    QLineEdit *EnterGameName = nullptr;
    QLineEdit *EnterGameGroupName = nullptr;
    QLineEdit *EnterPresenter = nullptr;
    QLineEdit *EnterCity = nullptr;
    QDateEdit *EnterDate = nullptr;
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
    void GroupsButtonClick();
    void UpdateIdButtonClick();
    void UpdateAllIdButtonClick();
    void OKButtonClick();

protected:
    // The window opens at its stored size and place, or at startSize; a help topic of none: F1
    // does nothing.
    TFormRegTeamsBase(QWidget *owner, const TGameEditServices &services, const TRegColumns &map, QSize startSize,
                      QSize minimumSize, QString helpTopic);

    // The program's own tool group, between the game's texts and the team commands.
    void AddMiddleGroup(QGroupBox *group);
    // A button of the tool groups: never the default one, its note as the hint.
    static QPushButton *MakeButton(const QString &text, const QString &note, QWidget *parent);

    // Shows what the program's own tool group says of the working copy just taken.
    virtual void ShowGameState() {}
    // The checks of OK in their order; the base gives the team checks.
    virtual std::optional<TRegCheckFailure> CheckData();
    // Shows a failed check: its message, then where it points.
    virtual void ShowFailure(const TRegCheckFailure &failure);
    // How the game handed back is counted: the program may show its figures at once.
    virtual TGameDocument::TEditCount CommitCount() const { return TGameDocument::TEditCount::AsSettingsSay; }
    // A copy of the document's game to work on: the program keeps it as its kind, the base works
    // on it as any game.
    virtual std::unique_ptr<TGameData> MakeWorkingCopy() = 0;

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void FormHelp() override;
    void done(int result) override;

    TGameEditServices m_edit;
    IDialogServices &m_services;
    const TRegColumns &m_map;

private:
    QGroupBox *MakeGameInfoGroup();
    QGroupBox *MakeTeamsGroup();
    void ApplyColors();
    void FormActivate();
    void EnableRowButtons(QPoint cell);
    void Commit();
    // The team of the grid's current row, or none on the empty last row.
    int CurrentTeamIndex() const;

    std::unique_ptr<TGameData> DataTemp;
    QHBoxLayout *m_tools = nullptr;
    QString m_help_topic;
};
