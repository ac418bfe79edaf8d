#pragma once

// The championship over several classic game files: the games added one by one (or several at
// once), the table of every team that played, by score or by points, its settings and its name.
// The games are read into games of the window's own; nothing is kept after it closes. While it is
// open, the output chooser reads its table, name and mode.

#include "ravo/entry/TEntryDialog.h"
#include "ravo/entry/rules/ChampCounting.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "ravo/shell/TRavoServices.h"

#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace Ravo {

class TFormChamp : public TEntryDialog, public IChampionshipResults
{
    Q_OBJECT

public:
    TFormChamp(QWidget *owner, const TRavoServices &services);

    QString ChampName() const override;
    const std::vector<TeamResType> &Results() const override { return m_res; }
    bool CountByScore() const override { return m_rules.CountByScore; }

    QToolButton *AddGameButton = nullptr;
    QToolButton *DelGameButton = nullptr;
    QToolButton *ScoreCountButton = nullptr;
    QToolButton *PointsCountButton = nullptr;
    QToolButton *SettingsButton = nullptr;
    QToolButton *PrintButton = nullptr;
    QLineEdit *EnterChampName = nullptr;
    QTableWidget *GamesTable = nullptr;
    QTableWidget *ResTable = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildToolBar();
    void AddGameButtonClick();
    void AddGame(const QString &fileName);
    void DelGameButtonClick();
    void SetCountByScore(bool byScore);
    void SettingsButtonClick();
    void PrintButtonClick();
    // The table anew from every game, with the settings as they are now.
    void CountChamp();
    void OutGames();
    void OutResults();

    // The printing of the table and the file dialogs of its games.
    TRavoServices m_ravo;
    TChampionship m_champ;
    TChampRules m_rules;
    std::vector<TeamResType> m_res;
};

} // namespace Ravo
