#pragma once

// The leader programs' open game without any window: the document of every game with the
// leader count's settings beside it. "Только в зачет" is the rule for every game that arrives;
// the count follows the tab shown (teams, leaders or their sum) and the tie-break, after every
// change when the program counts automatically.

#include "core/document/TKindDocument.h"
#include "core/model/RavoFLUnit.h"

#include <memory>

namespace Leader {

class TLeaderDocument : public TKindDocument<TFLGameData>
{
    Q_OBJECT

public:
    // Starts with a new, empty game.
    explicit TLeaderDocument(QObject *parent = nullptr);

    // A new, empty game with no history and no file.
    void StartNewGame();

    bool OfficialOnly() const { return m_official_only; }
    // Counted at once, as the tab and the tie-break are.
    void SetOfficialOnly(bool on);
    // The tab shown: 0 teams, 1 leaders, 2 their sum.
    int Tab() const { return m_tab; }
    void SetTab(int tab);
    // What the count ranks by: the team tab while the leaders are off.
    int CountKind() const;
    // Ties broken by the harder questions.
    void SetHardFirst(bool on);
    // Every change is counted; off, only the count command and the count settings count.
    void SetCountAfterChange(bool on);
    // The group the user chose (it holds teams); counted when every change is.
    void SetGroup(quint16 group);
    void Recount();
    // The count command: there is nothing to count without a team in view.
    void RunCount();

protected:
    void AdoptKindGame(TFLGameData &game) override;
    void GameArrived(TArrival arrival) override;

private:
    void Count();

    bool m_official_only = false;
    int m_tab = 0;
    bool m_hard_first = false;
    bool m_count_after_change = false;
};

} // namespace Leader
