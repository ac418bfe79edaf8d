#pragma once

// RavoLeader32's full-screen results board: the leader game counted by the tab the main window
// shows, one points column, no place changes and no runs of equal score.

#include "gui/board/TBoardWindow.h"

#include <memory>

class TFLGameData;

namespace Leader {

struct TLeaderServices;

class TFormLeaderResults : public TBoardWindow
{
    Q_OBJECT

public:
    // tab: the main window's counting tab (0 teams, 1 leaders, 2 both).
    TFormLeaderResults(QWidget *owner, const TLeaderServices &services, int tab);
    ~TFormLeaderResults() override;

    BoardTitle Title() const override;

protected:
    std::vector<ProgrType> CountRows() override;
    BoardColumns Columns() const override;
    QString Footer() const override;
    void ReleaseGame() override;

private:
    std::unique_ptr<TFLGameData> m_data;
    int m_kind;
};

} // namespace Leader
