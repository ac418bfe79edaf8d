#pragma once

// The options of the full-screen board and of how shared places are written everywhere: six
// board switches, the rows per page and the place mode, all kept in the main window's settings.

#include "TFormTransmitter.h"

class IRavoMainServices;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class TFormResultOptions : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormResultOptions(QWidget *owner, IRavoMainServices &services);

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

    IRavoMainServices &m_services;
};
