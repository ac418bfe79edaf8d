#pragma once

// The results grid with the controls round it: the last-question box, the tour, group and
// rating boxes. It rebuilds the grid from the current game (OutTable), recounts it
// (CountResult) and makes the grid's own edits (one answer, a whole question), each of them an
// undo step. What belongs to the main window (the game, the settings, the undo history, the
// messages) it reaches through IResultsHost.

#include "TGridLayout.h"

#include <QObject>
#include <QString>

class QComboBox;
class QSpinBox;
class TResultsGrid;
class TWWWGameData;

class IResultsHost
{
public:
    virtual ~IResultsHost() = default;
    // The current game; none before the first one is made.
    virtual TWWWGameData *Game() const = 0;
    virtual bool GetBoolSetting(const QString &key) const = 0;
    virtual void SetBoolSetting(const QString &key, bool value) = 0;
    virtual int GetIntSetting(const QString &key) const = 0;
    virtual void SetIntSetting(const QString &key, int value) = 0;
    // Pushes the current game as an undo step with the caption.
    virtual void AddUndoStep(const QString &caption) = 0;
    virtual void OutMessage(const QString &text, const QString &caption) = 0;
};

enum class TQuestionAction
{
    AllPlus,  // every view team took the question
    AllMinus, // none did
    Inverse,  // every answer turned over
};

class TResultsView : public QObject
{
    Q_OBJECT

public:
    struct TControls
    {
        TResultsGrid *TableGr = nullptr;
        QSpinBox *EnterQ = nullptr;
        QComboBox *ToursBox = nullptr;
        QComboBox *GroupsBox = nullptr;
        QComboBox *RatingComboBox = nullptr;
    };

    TResultsView(IResultsHost &host, const TControls &controls, QObject *parent = nullptr);

    void OutTable();
    void CountResult();
    // The data row of a view team, counted from the first data row; 0 for a missing team.
    quint16 GetTeamRow(quint16 t) const;

    void TableGrDblClick(QPoint cell);
    void ApplyToQuestion(TQuestionAction action);
    void ActAllPlusExecute() { ApplyToQuestion(TQuestionAction::AllPlus); }
    void ActAllMinusExecute() { ApplyToQuestion(TQuestionAction::AllMinus); }
    void ActInverseExecute() { ApplyToQuestion(TQuestionAction::Inverse); }
    void ActCountExecute();

    // After a column, row-order or header key changed: rebuild without a recount.
    void ViewSettingsChanged();
    // After the tie-break or the sort-by-rating key changed: recount and rebuild.
    void CountSettingsChanged();
    void AutoCountChanged(bool on);
    void OfficialOnlyChanged(bool on);
    void WideHilightChanged();

    void EnterQChange(int value);
    void EnterQDblClick();
    void RatingComboBoxChange(int index);
    void ToursBoxChange(int index);
    void GroupsBoxChange(int index);

    quint16 QRes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TGridSettings ReadGridSettings();
    void RecountWhenAuto();
    void AfterEdit(const QString &undo_caption);
    void FillToursBox(const TWWWGameData &game);
    void FillGroupsBox(const TWWWGameData &game);
    void SetEnterQ(quint16 value, quint16 maximum);

    IResultsHost &m_host;
    TControls m_controls;
};
