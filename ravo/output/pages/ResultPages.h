#pragma once

// The five result tables of Ravo32 as printed pages: how the rows are split among the pages and
// how one page is drawn. The split and every figure the pages share (places, question ratings,
// the taken-question lists) are worked out once per count.

#include "PageSource.h"
#include "TResultTableType.h"

#include <vector>

class IChampionshipResults;
class TTeamData;
class TWWWGameData;

struct TResultPagesInput
{
    // Tables 0 to 3: a counted game and the counting settings.
    const TWWWGameData *Game = nullptr;
    quint8 PlaceMode = 0;
    quint8 RatingType = 0;
    // Table 4.
    const IChampionshipResults *Championship = nullptr;
    int ChampGames = 0;
};

class TResultPages : public IPageSource
{
public:
    TResultPages(TResultTableType type, const TResultPagesInput &input);

    int CountPages(bool landscape) override;
    void DrawPage(IPageCanvas &canvas, const TPageMetrics &metrics, int page, int pageCount) override;

    // Rows per page and questions per page of the sign table, by orientation.
    static int RowsPerPage(bool landscape) { return landscape ? 30 : 47; }
    static int SignColumns(bool landscape) { return landscape ? 30 : 18; }

private:
    struct TPage;

    void DrawTourResults(TPage &page) const;
    void DrawPlusMinus(TPage &page) const;
    void DrawTakenQuestions(TPage &page) const;
    void DrawLines(TPage &page, int x, const std::vector<std::pair<int, QString>> &lines) const;
    void DrawQuestionRatings(TPage &page) const;
    void DrawChampionship(TPage &page) const;
    int TeamCount() const;
    const TTeamData *Team(int index) const;
    int NumbersPerLine() const;
    int TakenLines(int team) const;
    void SplitTakenLists();

    TResultTableType m_type;
    TResultPagesInput m_in;
    bool m_landscape = false;
    std::vector<const TTeamData *> m_place_order;
    std::vector<int> m_ratings;
    // The entry "q(rating), " of every question.
    std::vector<QString> m_entries;
    std::vector<int> m_taken;
    // The first team of every page of the taken-question lists.
    std::vector<int> m_page_starts;
};
