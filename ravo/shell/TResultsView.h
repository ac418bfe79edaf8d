#pragma once

// The results grid with the controls round it: the last-question box, the tour, group and
// rating boxes. It rebuilds the grid from the document whenever the document changes (OutTable,
// which only reads) and turns the user's clicks into the document's edits and choices: one
// answer, a whole question, the count, the tour, the group and the rating kind. What belongs to
// the main window (the settings, the messages, the caption) it reaches through IResultsHost.

#include "gui/frame/TGroupChooser.h"
#include "ravo/shell/TResultsCells.h"

#include "ravo/entry/rules/QuestionActions.h"

#include <QObject>
#include <QString>

class QComboBox;
class QSpinBox;
class QToolButton;
class TKelSettings;
class TWWWGameData;

namespace Ravo {

class TRavoDocument;
class TResultsGrid;

class IResultsHost
{
public:
    virtual ~IResultsHost() = default;
    virtual TKelSettings &Settings() = 0;
    virtual void OutMessage(const QString &MessageText, const QString &TopicText) = 0;
    // After every rebuild: the window caption names the program, and the game and its file when
    // the grid shows one.
    virtual void ShowGameCaption(bool gameShown) = 0;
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
        // The last-question box's own buttons.
        QToolButton *EnterQMinus = nullptr;
        QToolButton *EnterQPlus = nullptr;
    };

    TResultsView(TRavoDocument &document, IResultsHost &host, const TControls &controls, QObject *parent = nullptr);

    void OutTable();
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
    // After the tie-break or the sort-by-rating key changed: the document takes them from the
    // settings and recounts.
    void CountSettingsChanged();
    void AutoCountChanged(bool on);
    void OfficialOnlyChanged(bool on);
    void WideHilightChanged();

    void EnterQChange(int value);
    void EnterQDblClick();
    // One question less, down to the first; 0 would count the whole tour.
    void EnterQMinusMouseDown();
    // One question more, up to the tour's last.
    void EnterQPlusMouseDown();
    void RatingComboBoxChange(int index);
    void ToursBoxChange(int index);
    void GroupsBoxChange(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TGridSettings ReadGridSettings();
    void FillToursBox(const TWWWGameData &game);
    void SetEnterQ(quint16 value, quint16 maximum);

    TRavoDocument &m_document;
    IResultsHost &m_host;
    TControls m_controls;
    TGroupChooser m_groups;
};

} // namespace Ravo
