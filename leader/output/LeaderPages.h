#pragma once

// RavoLeader32's three result tables as printed pages: the game's results in rank order, and the
// check sheets of the team and the leader answers, teams against blocks of themes.

#include "gui/print/PageSource.h"
#include "gui/print/PageTable.h"
#include "leader/output/text/LeaderTextExport.h"

#include <vector>

class TFLGameData;
class TFLTeamData;

namespace Leader {

class TLeaderPages : public IPageSource
{
public:
    // The game counted as the printed outputs rank it; it outlives the pages.
    TLeaderPages(TLeaderOutputKind kind, const TFLGameData &game, quint8 placeMode);

    int CountPages(bool landscape) override;
    void DrawPage(IPageCanvas &canvas, const TPageMetrics &metrics, int page, int pageCount) override;

    static int RowsPerPage(bool landscape) { return landscape ? 30 : 47; }
    static int ThemeColumns(bool landscape) { return landscape ? 9 : 6; }

private:
    void DrawResults(TTablePage &page) const;
    void DrawCheckSheet(TTablePage &page) const;

    TLeaderOutputKind m_kind;
    const TFLGameData &m_game;
    quint8 m_place_mode;
    bool m_landscape = false;
    std::vector<const TFLTeamData *> m_place_order;
};

} // namespace Leader
