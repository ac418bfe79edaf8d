#pragma once

// Team statistics: one team of the view at a time, stepped with two buttons or the arrow and
// page keys: its registration data, score, rating and place, rating averages and its lead over
// the average, and the graph of its place after each question of the tour. It reads a copy of
// the game counted as the main window shows it and changes nothing else.
//
//     TStatTeamForm form(&main, main);
//     form.CurTeam = 4;   // view position from 0; the first team otherwise
//     form.exec();

#include "ravo/entry/TEntryDialog.h"
#include "ravo/entry/rules/StatRules.h"
#include "ravo/shell/TRavoServices.h"

#include <memory>

class QLineEdit;
class QPushButton;
class TWWWGameData;

namespace Ravo {

class TPaintBox;

class TStatTeamForm : public TEntryDialog
{
    Q_OBJECT

public:
    TStatTeamForm(QWidget *owner, const TRavoServices &services);
    ~TStatTeamForm() override;

    int CurTeam = 0;
    StatRules::TPlaceHistory Res;
    bool IsCounted = false;

    QPushButton *PrevTeam = nullptr;
    QPushButton *NextTeam = nullptr;
    QLineEdit *OutStatTeam = nullptr;
    QLineEdit *OutStatNumb = nullptr;
    QLineEdit *OutStatTown = nullptr;
    QLineEdit *OutStatCapt = nullptr;
    QLineEdit *OutStatCoach = nullptr;
    QLineEdit *OutStatQ = nullptr;
    QLineEdit *OutStatRat = nullptr;
    QLineEdit *OutStatPlace = nullptr;
    QLineEdit *OutMaxRat = nullptr;
    QLineEdit *OutAvGRat = nullptr;
    QLineEdit *OutAvTRat = nullptr;
    QLineEdit *OutAvRat = nullptr;
    QLineEdit *OutDiff = nullptr;
    TPaintBox *Image = nullptr;
    QPushButton *OKButton = nullptr;

    void PrevTeamClick() { StepTeam(-1); }
    void NextTeamClick() { StepTeam(1); }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *BuildTeamFrame();
    void FormActivate();
    void StepTeam(int delta);
    void OutTeamStat();
    bool HasTeam() const;
    // The view has teams and the tour questions.
    bool HasFigures() const;

    std::unique_ptr<TWWWGameData> m_data;
    StatRules::TQuestionFigures m_figures;
    double m_game_average = 0;
    double m_taken_average = 0;
    bool m_activated = false;
};

} // namespace Ravo
