#pragma once

// The options of the full-screen board and of how shared places are written everywhere: the board
// switches, the rows per page and the place mode, all kept in the main window's settings.

#include "gui/dialogs/TFormTransmitter.h"

#include <QString>

class IDialogServices;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// What a program keeps beyond the four board switches every program has: the place-change and
// score-run switches (an empty key hides its box) and the help page (empty: none).
struct TResultOptionsKeys
{
    QString PlaceChange;
    QString ScoreRuns;
    QString HelpTopic;
};

class TFormResultOptions : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormResultOptions(QWidget *owner, IDialogServices &services, const TResultOptionsKeys &keys);

    QRadioButton *ChoosePlaceMin;
    QRadioButton *ChoosePlaceAvg;
    QRadioButton *ChoosePlaceRng;
    QCheckBox *ScrOptUseCursor;
    QCheckBox *ScrOptShowProgress;
    QCheckBox *ScrOptHighlightGroups;
    QCheckBox *ScrOptFixedPages;
    QCheckBox *ScrOptCity;
    QCheckBox *ScrOptCitySeparate;
    QLineEdit *EnterQTeams;

protected:
    void FormHelp() override;

private:
    void BuildControls();
    void FormShow();
    void OKButtonClick();
    // Refuses the rows-per-page text: the message, and the text selected for another try.
    void RefuseTeamsPerPage(const QString &message);

    IDialogServices &m_services;
    TResultOptionsKeys m_keys;
};
