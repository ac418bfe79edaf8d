#pragma once

// Game statistics of the current tour and view: the game's identity, team and question counts,
// questions nobody or everybody took, penalty questions under two limits, and the histogram of
// question ratings. It reads a copy of the game and changes nothing.

#include "ravo/entry/TEntryDialog.h"
#include "ravo/entry/rules/StatRules.h"
#include "ravo/shell/TRavoServices.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QSpinBox;
class TWWWGameData;

namespace Ravo {

class TPaintBox;

class TStatAllForm : public TEntryDialog
{
    Q_OBJECT

public:
    TStatAllForm(QWidget *owner, const TRavoServices &services);
    ~TStatAllForm() override;

    // The penalty limits: questions taken by at most QTMin teams, or by all teams but QTMax.
    int QTMin = 1;
    int QTMax = 1;

    QLineEdit *OutTourName = nullptr;
    QLineEdit *OutLeaderName = nullptr;
    QLineEdit *OutDate = nullptr;
    QLineEdit *OutQT = nullptr;
    QLineEdit *OutQQ = nullptr;
    QLineEdit *OutCoffin = nullptr;
    QLineEdit *OutChild = nullptr;
    QLineEdit *OutPenalty = nullptr;
    QSpinBox *EnterMin = nullptr;
    QSpinBox *EnterMax = nullptr;
    TPaintBox *Image = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *BuildQuestionFrame();
    void FormActivate();
    void OutAllStat();
    void OutQInfo();
    void OutPen();
    bool HasFigures() const;

    std::unique_ptr<TWWWGameData> m_data;
    StatRules::TQuestionFigures m_figures;
    StatRules::THistogram m_histogram;
};

} // namespace Ravo
