#pragma once

// A table drawn on a page of the page frame: its columns, the heading band, rows of cells, and
// the sign table that sets teams against numbered columns (questions or themes), a block of
// columns a page.

#include "gui/print/PageFrame.h"

#include <QString>

#include <vector>

// The page label and the headings the tables of every program share.
namespace PageTexts {
inline const QString PageLabel = QStringLiteral("  Страница %1  ");
inline const QString PlaceHeading = QStringLiteral("М");
inline const QString NumberHeading = QStringLiteral("#");
inline const QString TeamHeading = QStringLiteral("Команда");
inline const QString TownHeading = QStringLiteral("Город");
inline const QString CaptainHeading = QStringLiteral("Капитан");
} // namespace PageTexts

// How names and figures fit their cells.
inline constexpr TCellFit Names = TCellFit::Ellipsis;
inline constexpr TCellFit Figures = TCellFit::Shrink;

// One column of a table: its heading and text at TextX, its cell from Left to Right.
struct TPageColumn
{
    QString Heading;
    int Left = 0;
    int Right = 0;
    int TextX = 0;
    TCellFit Fit = TCellFit::Clip;
};

// One page of a table with RowsPerPage rows a page.
struct TTablePage
{
    IPageCanvas &Canvas;
    TPageFrame Frame;
    int Number;
    int RowsPerPage;

    // The first and one past the last row index of a table of count rows on this page.
    int First() const { return RowsPerPage * (Number - 1); }
    int End(int count) const { return std::min(RowsPerPage * Number, count); }

    void Band(int left, int right) { Frame.BeginBand(Canvas, left, right); }
    // The usual band, inside the frame.
    void Band();
    // Widens columns[wide] to the widest of texts in the rows' font (so after Band()), taking the
    // room from the name column columns[from], at most half of it, and moving the columns between.
    void Widen(std::vector<TPageColumn> &columns, size_t wide, size_t from, const std::vector<QString> &texts);
    // The headings in the band, each kept to its cell: smaller down to three quarters of the
    // font, on the band's base line, then shortened with "..."; then the rows' font and colours.
    void Headings(const std::vector<TPageColumn> &columns);
    void Row(int row, const std::vector<TPageColumn> &columns, const std::vector<QString> &texts);
    // The name shortened to the cell, so that the first two characters of the town in brackets
    // always show.
    QString TeamWithTown(const TPageColumn &cell, const QString &name, const QString &town);
};

// The pages of a sign table: every block of columns for each block of teams.
int SignTablePages(int rowsPerPage, int teams, int columns, int perPage);

class TSignTable
{
public:
    // Page page.Number of a table of columnCount numbered columns, perPage of them a page.
    TSignTable(const TTablePage &page, int perPage, int columnCount);

    // The team part takes the width the numbered columns leave: at hundredths of that.
    int Xf(int hundredths) const;
    // Numbered column j of the page, from 1.
    int Xc(int j) const;
    // Where the place cell ends: as far before the first numbered column as the team part's
    // cells end before the next, so that a place never runs into the first sign.
    int PlaceRight() const { return Xc(1) - (Xf(1) - Xf(0)); }
    // The page's numbered columns: from First() + 1, Shown() of them.
    int First() const { return m_first; }
    int Shown() const { return m_shown; }
    // The teams of the page: from TeamStart() to TeamEnd(teams) - 1.
    int TeamStart() const { return m_rows * (m_team_block - 1); }
    int TeamEnd(int teams) const { return std::min(m_rows * m_team_block, teams); }
    // The column numbers in the band: from 100 in a smaller font, each kept to its column.
    void DrawNumbers(TTablePage &page) const;

private:
    const TPageFrame &m_frame;
    int m_per_page;
    int m_rows;
    int m_first = 0;
    int m_shown = 0;
    int m_team_block = 1;
};
