#pragma once

// The five result tables of Ravo32 as printed pages: how the rows are split among the pages and
// how one page is drawn. The split and every figure the pages share (places, question ratings,
// the taken-question lists) are worked out once per count.

#include "gui/print/PageSource.h"
#include "gui/print/PageTable.h"
#include "ravo/output/text/TResultTableType.h"
#include "ravo/output/text/TextExport.h"

#include <vector>

class TWWWTeamData;

namespace Ravo {

class TResultPages : public IPageSource
{
public:
    // The tables come from what the text export reads; champGames is the championship's number
    // of counted games, which its table shows against the games played.
    TResultPages(TResultTableType type, const TTextExportSource &source, int champGames);

    int CountPages(bool landscape) override;
    void DrawPage(IPageCanvas &canvas, const TPageMetrics &metrics, int page, int pageCount) override;

    // Rows per page and questions per page of the sign table, by orientation.
    static int RowsPerPage(bool landscape) { return landscape ? 30 : 47; }
    static int SignColumns(bool landscape) { return landscape ? 30 : 18; }
    // The row below the last that the frame still has room for on A4 in either orientation: the
    // last team of a taken-questions page may run into it.
    static constexpr int SpareRows = 1;

private:
    using TPage = TTablePage;

    void DrawTourResults(TPage &page) const;
    void DrawPlusMinus(TPage &page) const;
    void DrawTakenQuestions(TPage &page) const;
    QStringList TakenList(const TWWWTeamData &team, int taken) const;
    void DrawLines(TPage &page, int x, const std::vector<std::pair<int, QString>> &lines) const;
    void DrawQuestionRatings(TPage &page) const;
    void DrawChampionship(TPage &page) const;
    int TeamCount() const;
    const TWWWTeamData *Team(int index) const;
    int NumbersPerLine() const;
    int TakenLines(int team) const;
    void SplitTakenLists();

    TResultTableType m_type;
    TTextExportSource m_in;
    int m_champ_games;
    bool m_landscape = false;
    std::vector<const TWWWTeamData *> m_place_order;
    std::vector<int> m_ratings;
    // The entry "q(rating), " of every question.
    std::vector<QString> m_entries;
    std::vector<int> m_taken;
    // Where every page of the taken-question lists begins: a team and its first line there.
    struct TTakenStart
    {
        int Team = 0;
        int Line = 0;
    };
    std::vector<TTakenStart> m_page_starts;
};

} // namespace Ravo
